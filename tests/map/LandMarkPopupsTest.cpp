/*
 * Checks the popups a traveller meets around landmarks: the good news with its share box, the list
 * of a finished city's landmarks, and the gift boxes that hand out a reward. A test arranges
 * progress on the server, arrives on the map, opens a popup and taps it, then compares the popup's
 * answer in `result` with the client's data and the server's record. Scripted faults and a host
 * that goes offline take the reward down its other paths. The last test needs no map and feeds
 * fixed rolls to the draw of the tier.
 */
#include "TravelTest.h"
#include "data/GameConfig.h"
#include "map/AllLandMark.h"
#include "map/Departure.h"
#include "map/LandMarkAchieved.h"
#include "map/LandMarkGift.h"
#include "map/LandMarkReward.h"

using namespace velmora;

namespace {

constexpr char kCommand[] = "postLandmarkReward";

using GoodNews = TravelTest;

TEST_F(GoodNews, IsSharedOnlyByTheOkButtonWithTheBoxChecked)
{
    arrangeProgress(20, 3);
    arrive();
    // Either host call counts as sharing, so the test doesn't depend on which of them a popup
    // uses.
    const auto shares = [&] {
        return host.calls("facebookShareDialog").size() + host.calls("sharedImageAndURL").size();
    };
    // Factories rather than popups, since each popup is built three times: once to close it, once
    // to press OK with the box cleared, once to press OK with it ticked.
    const std::function<BasePopup*()> popups[] = {[] { return LandMarkAchieved::create(3); }, Departure::create};
    for (const auto& create : popups) {
        host.forgetCalls();
        open(create());
        player.tapClose();
        open(create());
        // The box starts out ticked, so this tap clears it and the OK below shares nothing.
        player.tapPicture("images/common/icon/checkbg_green.png");
        player.tapText("common_button_ohyeah");
        EXPECT_TRUE(result);
        EXPECT_EQ(shares(), 0u);

        open(create());
        player.tapText("common_button_ohyeah");
        EXPECT_TRUE(result);
        EXPECT_EQ(shares(), 1u);
    }
}

TEST_F(GoodNews, AllLandmarksOfACityAreNamedAndOnlyTheGoButtonLeadsOn)
{
    setLanguage("de");
    arrangeProgress(40, 8);
    arrive();
    // With German chosen, landmark 7 has an English name alone and must fall back to it, while
    // landmark 8 has no text and must show the general word "Landmark".
    GameConfig::getInstance()->m_LandmarkInfoList[7].text = R"({"en":"Old Gate"})";
    GameConfig::getInstance()->m_LandmarkInfoList[8].text = "";

    open(AllLandMark::create(2));
    EXPECT_TRUE(player.seesPicture("images/landmark/5.png"));
    EXPECT_TRUE(player.sees(GameConfig::getInstance()->getLandmarkName(6, "de")));
    EXPECT_TRUE(player.sees("Old Gate"));
    EXPECT_TRUE(player.sees("Landmark"));
    // Going back still answers, but with `ok` false, so the caller can tell it from the button,
    // which answers with the city's number.
    player.pressBack();
    EXPECT_TRUE(result && !result->ok);

    open(AllLandMark::create(2));
    player.tapText("popup_button_goandchoose");
    EXPECT_TRUE(result && result->ok && result->value == 2);
}

class Reward : public TravelTest {
protected:
    Reward()
    {
        // The first city is complete with 20 stages and 4 landmarks, and its reward has not been
        // taken yet.
        arrangeProgress(20, 4);
        arrive();
        open(LandMarkReward::create(1));
    }

    // Searches by kind, so the tests don't depend on the order of the boxes. Null means that no
    // box of that kind is on the screen.
    LandMarkGift* boxWith(ItemType kind) const
    {
        for (LandMarkGift* box : player.findAll<LandMarkGift>())
            if (box->getItemType() == kind)
                return box;
        return nullptr;
    }

    static int shields() { return user().getItemInfo(ITEM_SHIELD)->count; }
    static int tierTaken() { return user().getUserEpisode(1)->m_RewardType; }
};

TEST_F(Reward, TheChosenBoxGivesWhatTheServerGrantsAndOnlyOnce)
{
    const int before = shields();
    player.tapText("common_button_ohyeah");
    // Without a chosen box the OK button must not answer, or the player would lose the choice.
    ASSERT_FALSE(result);

    player.tap(boxWith(ITEM_SHIELD));
    // A copy of what the server granted. The amount and tier are compared with it instead of fixed
    // numbers, because the server settles them.
    const PlayerRecord::Episode granted = server.player().episodes[1];
    EXPECT_EQ(granted.rewardItem, ITEM_SHIELD);
    EXPECT_EQ(shields(), before + granted.rewardAmount);
    EXPECT_EQ(tierTaken(), granted.rewardTier);
    EXPECT_TRUE(player.sees("popup_msg_landmark_reward_cong"));
    // The prize's picture sits two levels below its box, so the grandparent tells which box shows
    // it.
    EXPECT_EQ(player.findPicture("images/common/item/shield.png")->parent()->parent(), boxWith(ITEM_SHIELD));
    EXPECT_TRUE(player.seesPicture("images/common/item/combo.png"));
    EXPECT_TRUE(player.seesPicture("images/common/item/hint.png"));

    // A second box after the first is opened must bring nothing more; the request count at the end
    // proves it.
    player.tap(boxWith(ITEM_HINT));
    player.tapText("common_button_ohyeah");
    EXPECT_TRUE(result);

    // Even a popup built anew for the same city must not send the command a second time.
    open(LandMarkReward::create(1));
    player.tap(boxWith(ITEM_HINT));
    player.tapText("common_button_ohyeah");
    EXPECT_TRUE(result);
    EXPECT_EQ(server.requests(kCommand).size(), 1u);
}

TEST_F(Reward, OneTakenOnlineIsNotOfferedAgainOffline)
{
    player.tap(boxWith(ITEM_SHIELD));
    host.setOnline(false);
    // Loads the city again without a network, so the tier can come only from what the client kept.
    manager().episodeLoading(1);
    player.settle();

    EXPECT_EQ(tierTaken(), server.player().episodes[1].rewardTier);
}

TEST_F(Reward, OfflineItIsTwoOfTheChosenKind)
{
    const int before = shields();
    host.setOnline(false);
    player.tap(boxWith(ITEM_SHIELD));

    // No server is there to name an amount, so the client gives a fixed two and marks the reward
    // as taken.
    EXPECT_EQ(shields(), before + 2);
    EXPECT_GT(tierTaken(), 0);
    EXPECT_TRUE(player.sees("popup_msg_landmark_reward_cong"));
}

TEST_F(Reward, ARefusalClosesThePopupWithoutItems)
{
    const int before = shields();
    server.script(Fault::packetStatus(PACKET_REFUSED), kCommand);
    player.tap(boxWith(ITEM_SHIELD));

    EXPECT_TRUE(result);
    EXPECT_EQ(shields(), before);
    // The tier is set although no item came, so a refused reward counts as taken on the client.
    EXPECT_GT(tierTaken(), 0);
}

TEST_F(Reward, AnAnswerThatNamesNoPrizeShowsTheBoxsOwnKind)
{
    // A successful status with no prize fields: the picture then has to come from the box that was
    // tapped.
    server.script(Fault::json(R"({"packet_status":0})"), kCommand);
    player.tap(boxWith(ITEM_HINT));
    EXPECT_EQ(player.findPicture("images/common/item/hint.png")->parent()->parent(), boxWith(ITEM_HINT));
}

TEST_F(Reward, ALateAnswerStillReachesThePlayer)
{
    const int before = shields();
    // The box is touched and the map is left before the answer comes, so the items must be booked
    // without the popup.
    leaveWhileWaiting(kCommand, [&] { player.touch(Player::middleOf(boxWith(ITEM_SHIELD))); });

    EXPECT_GT(shields(), before);
    EXPECT_GT(tierTaken(), 0);
}

TEST(RewardTier, EachRollMustStayBelowItsWeightAndTheBudgetShrinks)
{
    // The weights that follow from these rolls are 37, 33, 15, 10 and 4. A roll equal to its
    // weight fails: 36 gives tier 1, but 37 moves on, where 32 is below 33 and gives tier 2. When
    // all five fail, tier 6 is left.
    const std::pair<std::vector<int>, int> cases[] = {{{36}, 1},
                                                      {{37, 32}, 2},
                                                      {{37, 33, 14}, 3},
                                                      {{37, 33, 15, 9}, 4},
                                                      {{37, 33, 15, 10, 3}, 5},
                                                      {{37, 33, 15, 10, 4}, 6}};
    // What remains after each failed weight: 100 - 37 = 63, 63 - 33 = 30, 30 - 15 = 15, 15 - 10 =
    // 5.
    constexpr int kBudgets[] = {100, 63, 30, 15, 5};
    for (const auto& [rolls, tier] : cases) {
        std::size_t next = 0;
        EXPECT_EQ(LandMarkReward::drawTier([&, &rolls = rolls](int budget) {
                      EXPECT_EQ(budget, kBudgets[next]);
                      // `at` throws when the draw asks for more rolls than the case lists, so a
                      // draw that goes on too long fails as well.
                      return rolls.at(next++);
                  }),
                  tier);
    }
}

} // namespace
