#include "data/UserInfo.h"
#include "map/AllLandMark.h"
#include "map/Departure.h"
#include "map/DownloadPopup.h"
#include "map/EpisodeMain.h"
#include "map/ItemUnlock.h"
#include "map/LandMarkAchieved.h"
#include "map/LandMarkReward.h"
#include "stage/StageStart.h"
#include "support/GameTest.h"
#include "ui/GameTutorial.h"

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kGiftBox = "images/popup/stage/gift_box.png";

// A new player, from the login scene to a stage of the second city, tapping as a person does.
class FirstCity : public GameTest {
protected:
    // Plays a stage or a landmark to the end and goes back to the map, from the map or from the start popup that the
    // map opened by itself.
    void clear(int number, bool landmark = false)
    {
        SCOPED_TRACE((landmark ? "landmark " : "stage ") + std::to_string(number));
        if (!player.find<StageStart>())
            landmark ? player.tapLandmarkPin(number) : player.tapStagePin(number);
        player.waitFor<StageStart>();
        player.settle();
        if (player.sees("tutorial_msg_005_1"))
            player.tapText("common_button_okay"); // the boosters, once they are unlocked
        player.tapText("common_button_play");     // on the first stage, through the tutorial's hole
        player.findAllDifferences();
        // "Next" where the map goes on to the following stage by itself.
        player.tapText(player.sees("common_button_next") ? "common_button_next" : "common_button_good");
        ASSERT_EQ(player.scene(), SCENE_EPISODE);
    }

    // Answers what the map brings up on a return, until it is free or offers the next stage. Names the news of the
    // journey that it took; the shop's and the server's own are taken or turned down, as they come.
    std::vector<std::string> takeNews()
    {
        constexpr int kMostPopups = 20;
        std::vector<std::string> taken;
        const auto isFree = [this] {
            const auto* map = player.find<EpisodeMain>();
            return map && map->hasToldAllNews();
        };
        for (int popups = 0; popups < kMostPopups && !HasFailure(); ++popups) {
            player.waitUntil([&] { return player.isSettled() && (player.find<BasePopup>() || isFree()); });
            if (player.find<StageStart>() || !player.find<BasePopup>())
                return taken;
            const bool known = take<GameTutorial>("tutorial", {"common_button_okay"}, taken) ||
                               take<ItemUnlock>("items", {"common_button_accept"}, taken) ||
                               take<LandMarkAchieved>("landmark", {"common_button_ohyeah"}, taken) ||
                               take<AllLandMark>("all landmarks", {"popup_button_goandchoose"}, taken) ||
                               take<LandMarkReward>("reward", {kGiftBox, "common_button_ohyeah"}, taken) ||
                               take<DownloadPopup>("pack", {"common_button_download"}, taken);
            if (known)
                continue;
            if (player.seesPicture("images/common/btn/btn_x.png"))
                player.tapClose();
            else
                player.dismissFrontNews(); // the daily stamp or a gift, by its button
        }
        ADD_FAILURE() << "the map never came free";
        return taken;
    }

    // Taps its way through the popup, when it is the one in front.
    template <class Popup>
    bool take(const char* news, std::initializer_list<std::string> taps, std::vector<std::string>& taken)
    {
        if (!player.find<Popup>())
            return false;
        for (const std::string& what : taps)
            what.starts_with("images/") ? player.tapPicture(what) : player.tapText(what);
        taken.emplace_back(news);
        return true;
    }

    static UserInfo& user() { return *UserInfo::getInstance(); }
};

TEST_F(FirstCity, ANewPlayerTravelsOnAndFindsItAllAgainOffline)
{
    inEarlierRun([&] {
        player.pressPlay();
        ASSERT_TRUE(player.sees("tutorial_msg_001"));
        player.tapStagePin(1);
        ASSERT_TRUE(player.sees("tutorial_msg_002"));
        clear(1);
        EXPECT_THAT(takeNews(), ElementsAre("items"));
        EXPECT_TRUE(user().m_ItemList[ITEM_COMBO].unlocked);

        for (int stage = 2; stage <= kStagesPerEpisode; ++stage) {
            clear(stage);
            EXPECT_EQ(takeNews(), std::vector<std::string>(stage == kStagesPerLandmark, "tutorial")) << stage;
            if (stage == kStagesPerLandmark) {
                clear(1, true);
                EXPECT_THAT(takeNews(), ElementsAre("landmark"));
            }
        }
        for (int landmark = 2; landmark < kLandmarksPerEpisode; ++landmark) {
            clear(landmark, true);
            EXPECT_THAT(takeNews(), ElementsAre("landmark"));
        }
        clear(kLandmarksPerEpisode, true);
        EXPECT_THAT(takeNews(), ElementsAre("landmark", "all landmarks", "reward"));

        player.tapPicture("images/episode/air.png");
        player.tapText("popup_txt_free_ticket");
        ASSERT_TRUE(player.find<Departure>());
        player.tapText("common_button_ohyeah");
        player.waitUntil([&] { return user().getCurrentEpisode() == 2 && player.isSettled(); });
        EXPECT_THAT(takeNews(), ElementsAre("pack"));

        clear(firstStageOf(2));
        EXPECT_THAT(takeNews(), IsEmpty());
    });

    EXPECT_EQ(server.player().starsIn(1), kMaxStars * kStagesPerEpisode);
    EXPECT_EQ(server.player().landmarksIn(1), kLandmarksPerEpisode);
    EXPECT_GT(server.player().episodes[1].rewardTier, 0);
    EXPECT_TRUE(server.player().itemsUnlocked);
    EXPECT_EQ(server.player().lastEpisode, 2);
    EXPECT_EQ(server.starsOf(firstStageOf(2)), kMaxStars);

    host.setOnline(false);
    player.pressPlay();
    EXPECT_THAT(takeNews(), IsEmpty()) << "the pack is still on the disk";
    EXPECT_TRUE(player.sees("episode_title_002"));
    EXPECT_EQ(user().getStageCount(firstStageOf(2), false), kMaxStars);
    EXPECT_EQ(user().getUserEpisode(1)->m_Status, EPISODE_TICKETED);
    EXPECT_GT(user().getUserEpisode(1)->m_RewardType, LANDMARK_REWARD_NONE);
    for (int item = ITEM_COMBO; item <= ITEM_FREEZE; ++item)
        EXPECT_EQ(user().m_ItemList[item].count, server.itemCount(item)) << "item " << item;

    player.tapPicture("images/panels/icon_passport.png");
    player.tapPicture("images/popup/passport/left_btn.png");
    EXPECT_TRUE(player.seesPicture("images/popup/passport/open_gift.png"));
    EXPECT_TRUE(player.sees("popup_txt_received"));
    player.tapClose();

    clear(firstStageOf(2) + 1);
    EXPECT_EQ(user().getStageCount(firstStageOf(2) + 1, false), kMaxStars);
}

} // namespace
