/*
 * Opens the popup that comes before a stage, works its boosters, ranking and free offer, and
 * checks what it hands over. A test arranges the player's record, enters the game, sets up the
 * server, host or user data it needs, and then opens the popup, whose close callback stores the
 * outcome for the checks. That outcome carries the stage number in value, the landmark flag in ok
 * and the selected boosters as digits in text.
 */
#include "stage/StageStart.h"

#include "data/PaymentConfig.h"
#include "data/ProductKeys.h"
#include "data/UserInfo.h"
#include "popups/ItemBuyPopup.h"
#include "stage/BoosterItem.h"
#include "stage/RankItem.h"
#include "stage/StageRewardBooster.h"
#include "support/GameTest.h"
#include "ui/GameTutorial.h"
#include "ui/LanguageManager.h"
#include "ui/ListScrollView.h"

using namespace velmora;
using desktop::AdEnding;
using desktop::Fault;
using desktop::PlayerRecord;
using testing::ElementsAre;

namespace {

constexpr const char* kCombo = "images/common/item/combo.png";
constexpr const char* kShield = "images/common/item/shield.png";
constexpr const char* kCheck = "images/common/icon/item_check.png";
constexpr const char* kOwnRow = "images/popup/stage/rank_item_cbg_me.png";

class StartPopup : public GameTest {
protected:
    // Below eleven stages no free booster is offered.
    void enterWith(
        int clearedStages, const std::function<void(PlayerRecord&)>& change = [](PlayerRecord&) {})
    {
        server.arrange([&](PlayerRecord& record) {
            // The general progress is written first and the test's own change second, so that a
            // test can overwrite one detail, such as the best score of a single stage.
            record.clearStages(clearedStages, 2);
            change(record);
        });
        player.pressPlay();
    }

    void open(int stage, bool landmark = false, bool boosterTutorial = false)
    {
        // Several tests open the popup more than once. Without the reset, the outcome of the
        // previous popup would pass for that of a new one that never closed.
        result.reset();
        StageStart* popup = StageStart::create(stage, landmark, boosterTutorial);
        popup->m_CloseCallback = [this](const Result& outcome) { result = outcome; };
        show(popup);
    }

    std::string boostersOnPlay()
    {
        player.tapText("common_button_play");
        // A popup that did not close gives a text that matches no flags, so the comparison fails
        // with a readable message instead of reading an empty optional.
        return result ? result->text : "still open";
    }

    void answerRankingWith(const std::string& friends)
    {
        // The argument is pasted in as raw JSON, so a test can send an array, an object or odd
        // entries. Call this before open(), since the popup asks for its ranking when it opens.
        server.script(Fault::json(R"({"packet_status":0,"friends":)" + friends + "}"), "stage/getStageInfo");
    }

    std::optional<Result> result;
};

using StartScreens = StartPopup;

TEST_F(StartPopup, PlayHandsOverTheStageAndTheSelectedBoosters)
{
    enterWith(8);
    // The first digit stands for the combo and the second for the shield; the third stays 0 here.
    // A second tap on the same booster takes it back, so two taps on the combo give "000".
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "000"}, {{kCombo}, "100"}, {{kShield}, "010"}, {{kCombo, kShield}, "110"}, {{kCombo, kCombo}, "000"},
    };
    for (const auto& [taps, flags] : cases) {
        open(9);
        for (const char* booster : taps)
            player.tapPicture(booster);
        // This has to be an ASSERT: it ends the test when the popup is still open, before the next
        // lines read through an empty result.
        ASSERT_EQ(boostersOnPlay(), flags);
        EXPECT_EQ(result->value, 9);
        EXPECT_FALSE(result->ok);
    }
}

TEST_F(StartPopup, TheCloseButtonAndTheBackKeyStartNothing)
{
    enterWith(8);
    open(9);
    player.tapClose();
    // value() throws if the popup closed without reporting, so a missing outcome cannot pass for
    // the 0 that means no stage was chosen.
    EXPECT_EQ(result.value().value, 0);

    open(9);
    player.pressBack();
    EXPECT_EQ(result.value().value, 0);
}

TEST_F(StartPopup, ALandmarkShowsItsBadgeAndAsksForItsOwnRanking)
{
    // Landmark 1 is collected and landmark 2 is not, so the two popups below must show different
    // badge pictures.
    enterWith(10, [](PlayerRecord& record) { record.collectLandmarks(1); });
    open(1, true);
    EXPECT_TRUE(player.seesPicture("images/popup/stage/landmark_badge.png"));
    EXPECT_FALSE(player.seesPicture("images/popup/stage/star_bg.png"));
    EXPECT_TRUE(player.seesPicture(kOwnRow));
    EXPECT_FALSE(player.seesPicture("images/popup/stage/icon_star.png"));
    player.tapClose();

    open(2, true);
    EXPECT_TRUE(player.seesPicture("images/popup/stage/landmark_badge_bg.png"));
    // Each opened popup may ask for a ranking, so the last request is the one that belongs to
    // landmark 2.
    const desktop::Command asked = server.requests("stage/getStageInfo").back();
    EXPECT_THAT((std::array{asked.text("stage"), asked.text("episode"), asked.text("gametype")}),
                ElementsAre("2", "1", "2"));
    player.tapText("common_button_play");
    EXPECT_EQ(result.value().value, 2);
    EXPECT_TRUE(result->ok);
}

TEST_F(StartPopup, ALockedBoosterIgnoresTaps)
{
    enterWith(1, [](PlayerRecord& record) { record.itemsUnlocked = false; });
    open(3);
    player.screenshot("stage-start-locked");
    player.tapPicture("images/common/icon/item_lock.png");
    player.tapPicture(kCombo);
    EXPECT_EQ(boostersOnPlay(), "000");
}

TEST_F(StartPopup, AnEmptySlotOpensItsShopAndAPurchaseSelectsIt)
{
    // With no shields left, a tap on the slot leads to the shop instead of selecting, and the gems
    // are there to pay for the pack.
    enterWith(8, [](PlayerRecord& record) {
        record.items[PlayerRecord::Shield] = 0;
        record.gems = 1000;
    });
    open(9);
    player.tapPicture(kShield);
    ASSERT_TRUE(player.find<ItemBuyPopup>());
    player.tapClose();
    EXPECT_FALSE(player.seesPicture(kCheck));

    player.tapPicture(kShield);
    // The price comes from the payment list, so the test finds its button even if prices change.
    // It buys the last pack of that list.
    const auto packs = PaymentConfig::getPaymentList(CATEGORY_ITEM, ITEM_SHIELD, product::kFilterShop);
    player.tapText(std::to_string(packs.back()->gemPrice));
    EXPECT_TRUE(player.seesPicture(kCheck));

    // The purchase has already selected the shield, so this tap takes it back and the slot shows
    // the 10 now owned. The tap after it selects the shield again, which gives "010".
    player.tapPicture(kShield);
    EXPECT_TRUE(player.sees("10"));
    player.tapPicture(kShield);
    EXPECT_EQ(boostersOnPlay(), "010");
}

TEST_F(StartPopup, TheFirstStageShowsItsOwnTutorialInPlaceOfTheBoosters)
{
    server.arrange([](PlayerRecord& record) { record.getsNews = false; });
    player.pressPlay();
    // Takes away a tutorial left from the launch, so that the lesson seen later can only come from
    // the popup under test.
    GameManager::getInstance()->removeTutorial();
    open(1, false, true);
    player.wait(1);
    player.screenshot("stage-start-tutorial");
    EXPECT_TRUE(player.sees("tutorial_msg_002"));
    EXPECT_EQ(boostersOnPlay(), "000");
    EXPECT_FALSE(player.sees("tutorial_msg_002"));

    open(2, false, true);
    player.wait(1);
    player.screenshot("stage-start-booster-tutorial");
    EXPECT_TRUE(player.sees("tutorial_msg_005_1"));
}

TEST_F(StartPopup, TheBackKeyTakesTheLessonAwayWithThePopup)
{
    server.arrange([](PlayerRecord& record) { record.getsNews = false; });
    player.pressPlay();
    GameManager::getInstance()->removeTutorial();
    const std::pair<int, const char*> lessons[] = {{1, "tutorial_msg_002"}, {2, "tutorial_msg_005_1"}};
    for (const auto& [stage, lesson] : lessons) {
        open(stage, false, true);
        player.wait(1);
        ASSERT_TRUE(player.sees(lesson));
        // One press has to close both the lesson and the popup under it: the outcome is 0 and no
        // tutorial may remain once things have settled.
        player.pressBack();
        player.settle();
        EXPECT_EQ(result.value().value, 0);
        EXPECT_FALSE(player.find<GameTutorial>()) << lesson;
    }
}

TEST_F(StartPopup, TheRankingKeepsTheAnswersOrderAndCopesWithOddEntries)
{
    enterWith(8, [](PlayerRecord& record) { record.social = true; });
    // The first entry of the answer matches this friend by index, and the long name is expected in
    // the short form "Red.H". Entry 8 has no match in the list and is shown as "Friend".
    UserInfo::getInstance()->m_FriendList = {{.userIdx = "7", .socialId = "s", .name = "Red Fox Hill"}};
    answerRankingWith(R"([{"A":"7","B":2000000000,"C":10},{"A":"8","B":1,"C":1234567},5])");
    open(3);

    ASSERT_EQ(player.findAll<RankItem>().size(), 3);
    // Design coordinates grow upwards, so the greater y is the higher row. The friend with 10
    // stays above the one with 1,234,567 because the answer lists them that way, and the bare 5
    // still gets a row.
    EXPECT_GT(Player::middleOf(player.findText("Red.H")).y, Player::middleOf(player.findText("1,234,567")).y);
    EXPECT_TRUE(player.sees("Friend"));
    EXPECT_FALSE(player.seesPicture(kOwnRow));
    player.tapClose();

    std::string crowd = "[";
    for (int entry = 0; entry < 100'000; ++entry)
        crowd += R"({"A":"8","B":1,"C":1},)";
    // The loop leaves a comma after its last entry, and the closing 5 turns the text into valid
    // JSON. Of these 100,001 entries the list may keep 100.
    answerRankingWith(crowd + "5]");
    open(3);
    EXPECT_EQ(player.find<ListScrollView>()->getTotalCount(), 100);
    player.tapClose();

    answerRankingWith("[]");
    open(3);
    EXPECT_TRUE(player.sees("popup_msg_no_friends_ranking"));
    player.tapText("common_button_invite");
    EXPECT_EQ(host.calls("sharedInvite").size(), 1);
    player.tapClose();

    // An object where an array belongs is not the same as an empty array: no invitation is
    // offered, yet the popup must still play.
    answerRankingWith("{}");
    open(3);
    EXPECT_FALSE(player.sees("common_button_invite"));
    EXPECT_EQ(boostersOnPlay(), "000");
}

TEST_F(StartPopup, OfflineTheRankingIsThePlayersOwnRecordWhateverTheUserIndexHolds)
{
    enterWith(8, [](PlayerRecord& record) { record.stages[3].bestScore = 5120; });
    // The quotes, braces and backslash have a meaning in JSON. Pasted unescaped into a text that
    // is parsed again, they would end the entry early and begin another, so exactly one row is
    // expected below.
    UserInfo::getInstance()->m_UserIdx = R"(1"},{"A":"\)";
    host.setOnline(false);

    open(3);
    EXPECT_EQ(player.findAll<RankItem>().size(), 1);
    EXPECT_TRUE(player.seesPicture(kOwnRow));
    EXPECT_TRUE(player.sees("5,120"));
    player.tapClose();

    // Eight stages are cleared, so stage 9 has no record of its own to show while offline.
    open(9);
    EXPECT_TRUE(player.sees("popup_msg_no_friends_ranking"));
    EXPECT_EQ(boostersOnPlay(), "000");
}

TEST_F(StartPopup, TheFreeBoosterIsOfferedOnlyWhenAllItsConditionsHold)
{
    enterWith(11);
    // The first row meets the conditions and each later row breaks one of them. The limits are
    // exact: stage 11 passes and 10 does not, 3601 seconds pass and 3600 do not.
    const struct {
        int stage, restSeconds;
        ItemType unlimited;
        bool videoReady, offered;
    } cases[] = {
        {11, 3601, ITEM_NONE, true, true},   {10, 3601, ITEM_NONE, true, false},  {11, 3600, ITEM_NONE, true, false},
        {11, 3601, ITEM_COMBO, true, false}, {11, 3601, ITEM_NONE, false, false},
    };
    UserInfo* user = UserInfo::getInstance();
    for (const auto& given : cases) {
        user->m_Stage = given.stage;
        user->m_WatchLastSeconds = given.restSeconds;
        user->m_UnlimitedItemType = given.unlimited;
        // This relies on ITEM_NONE being zero: the combo row gets 60 seconds and the others get 0.
        user->m_UnlimitedLeftSeconds = given.unlimited ? 60 : 0;
        host.setAdsReady(given.videoReady);
        open(4);
        // The subtraction gives the index of the case because given is a reference into the array;
        // with a copy it would be meaningless.
        EXPECT_EQ(player.sees("popup_button_booter"), given.offered) << "case " << &given - cases;
        player.tapClose();
    }
}

TEST_F(StartPopup, AVideoEarnsAnUnlimitedBoosterThatStartsWithTheStage)
{
    enterWith(11);
    open(12);
    player.screenshot("stage-start-free-booster");
    player.tapText("popup_button_booter");
    player.waitFor<StageRewardBooster>();
    player.settle();
    player.screenshot("stage-booster-reward");

    // No slot was tapped, so the 1 in "010" comes from the earned shield alone.
    player.tapText("common_button_play");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->value, 12);
    EXPECT_EQ(result->text, "010");
}

TEST_F(StartPopup, TheUnlimitedBoosterCountsDownAndCannotBeUnselected)
{
    enterWith(11);
    open(11);
    player.tapText("popup_button_booter");
    player.waitFor<StageRewardBooster>();
    player.tapClose();
    // Closing the reward must leave the start popup open beneath it, so there is no outcome yet.
    ASSERT_FALSE(result);

    // Waiting for one exact time shows that the countdown moves, not merely that a time is
    // displayed.
    player.waitUntil([this] { return player.sees("14:50"); });
    player.screenshot("stage-start-unlimited");
    player.tapPicture(kCombo);
    EXPECT_FALSE(player.seesPicture(kCheck));
    EXPECT_EQ(boostersOnPlay(), "100");
}

TEST_F(StartPopup, AnUnlimitedBoosterThatRunsOutLeavesAnOrdinarySlot)
{
    constexpr const char* kGlow = "images/popup/stage/item_cbg_glow.png";
    enterWith(8);
    UserInfo::getInstance()->m_UnlimitedItemType = ITEM_COMBO;
    UserInfo::getInstance()->m_UnlimitedLeftSeconds = 5;
    open(9);
    EXPECT_TRUE(player.seesPicture(kGlow));

    // One second more than the booster has left, so it runs out while the popup is open.
    player.wait(6);
    EXPECT_FALSE(player.seesPicture(kGlow));
    EXPECT_FALSE(player.seesPicture("images/common/icon/item_unlimited.png"));
    EXPECT_TRUE(player.sees(LanguageManager::getInstace()->getItemText(ITEM_COMBO)));
    EXPECT_EQ(boostersOnPlay(), "000");
}

TEST_F(StartPopup, AVideoThatIsSkippedOrCannotBeReportedEarnsNothing)
{
    enterWith(11);
    host.ads.next(AdEnding::NotRewarded);
    server.script(Fault::httpStatus(503), "stage/postBoosterUnlimit");
    // The number is both the round and the total of reports so far. In the first round the video
    // ends without a reward and nothing is reported; in the second the report is sent and answered
    // with 503.
    for (const int reports : {0, 1}) {
        open(12);
        player.tapText("popup_button_booter");
        player.wait(2);
        EXPECT_EQ(server.requests("stage/postBoosterUnlimit").size(), reports);
        EXPECT_EQ(boostersOnPlay(), "000");
    }
}

TEST_F(StartPopup, ABoosterOfAKindWithoutASlotShowsTheStandInPicture)
{
    constexpr const char* kStandIn = "images/common/default.png";
    enterWith(11);
    server.script(Fault::json(R"({"packet_status":0,"unlimiteditem":{"itemtype":4,"unlimitedleftseconds":900}})"),
                  "stage/postBoosterUnlimit");
    open(12);
    player.tapText("popup_button_booter");
    player.waitFor<StageRewardBooster>();
    player.settle();
    EXPECT_TRUE(player.seesPicture(kStandIn));
    EXPECT_FALSE(player.seesPicture("images/common/item/hint.png"));
    GameManager::getInstance()->removeAllPopup();

    for (const auto& [kind, picture] :
         {std::pair{ITEM_HINT, "images/common/item/hint.png"}, {ITEM_FREEZE, "images/common/item/freeze.png"}}) {
        StagePopup* popup = show(StagePopup::create());
        popup->add(BoosterItem::create(kind));
        EXPECT_TRUE(player.seesPicture(kStandIn)) << kind;
        EXPECT_FALSE(player.seesPicture(picture)) << kind;
        GameManager::getInstance()->removeAllPopup();
    }
}

TEST_F(StartPopup, ABoosterGrantedAfterThePopupHasGoneStillReachesThePlayer)
{
    enterWith(11);
    open(12);
    player.touch(Player::middleOf(player.findText("popup_button_booter")));
    // The popup is removed once the tap has set something going but before it has finished. The
    // grant must then still reach the user data, without a reward popup opening.
    player.waitUntil([this] { return !player.isSettled(); });
    GameManager::getInstance()->removeAllPopup();
    player.settle();

    EXPECT_EQ(UserInfo::getInstance()->m_UnlimitedItemType, ITEM_SHIELD);
    EXPECT_FALSE(player.find<StageRewardBooster>());
}

TEST_F(StartScreens, WithFriends)
{
    host.setLoggedIn(true);
    enterWith(10, [](PlayerRecord& record) { record.social = true; });
    open(8);
    player.tapPicture(kShield);
    player.screenshot("stage-start");

    // The drag starts 100 to the right of the rank picture, on the row itself, and moves 150 up,
    // which scrolls the list towards its later rows.
    const Vec2 row = Player::middleOf(player.findPicture("images/popup/stage/icon_rank3.png")) + Vec2(100, 0);
    player.drag(row, row + Vec2(0, 150));
    player.wait(1);
    player.screenshot("stage-start-scrolled");
    player.tapClose();

    open(1, true);
    player.screenshot("stage-start-landmark");
}

} // namespace
