/*
 * Checks which popups the map brings up by itself on a visit, in what order and how often. The
 * tests set up the server's record and the static fields of `MapNews`, enter the map, and let
 * `news()` close one popup after another while noting their class names. `revisit()` leaves for
 * the login scene and comes back, which shows what is told once and what keeps waiting. Values
 * meant for the next visit have to be set while no map is standing or just before `revisit()`,
 * because a map uses them up.
 */
#include "data/GameConfig.h"
#include "data/SettingKeys.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "map/EpisodeMain.h"
#include "map/LandMarkGift.h"
#include "map/LandMarkReward.h"
#include "stage/StageStart.h"
#include "support/GameTest.h"
#include "ui/GameTutorial.h"

#include <cxxabi.h>

using namespace velmora;
using desktop::PlayerRecord;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// `typeid` on the reference gives the popup's real class, not `BasePopup`. The demangled name is
// allocated with `malloc`, hence `std::free` as the deleter. The cut is by length, so the class
// must lie directly in `velmora`.
std::string classOf(const BasePopup& popup)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, nullptr), std::free);
    return std::string(name.get()).substr(std::strlen("velmora::"));
}

class ReturnToTheMap : public GameTest {
protected:
    // Changes the server's record alone; the client learns of it when it next loads from there.
    void arrangeCleared(int stages, int landmarks = 0)
    {
        server.arrange([&](PlayerRecord& record) {
            record.clearStages(stages);
            record.collectLandmarks(landmarks);
        });
    }

    // The popups of this visit, each closed as soon as it stands.
    std::vector<std::string> news()
    {
        std::vector<std::string> shown;
        // Taken once for the whole visit, so the map must already be standing and must stay until
        // the news is over.
        const auto* map = player.find<EpisodeMain>();
        // A recorded failure ends the loop, so a wait that failed isn't repeated forever.
        while (!HasFailure()) {
            // A moment without a popup may be just the gap between two of them, so the map itself
            // has to say that it is done.
            player.waitUntil([&] { return player.isSettled() && (player.find<BasePopup>() || map->hasToldAllNews()); });
            BasePopup* popup = player.find<BasePopup>();
            if (!popup)
                break;
            EXPECT_EQ(player.findAll<BasePopup>().size(), 1u);
            shown.push_back(classOf(*popup));
            // Closes by the handler instead of a button, which works for any class of popup and
            // accepts nothing that it offers.
            popup->onClose();
        }
        return shown;
    }

    // A new visit. `outcome` stands for what a stage leaves behind, once the earlier map has gone.
    void revisit(const std::function<void()>& outcome = [] {})
    {
        // The detour through the login scene makes the game build a new map instead of keeping the
        // one that has already told its news.
        GameManager::getInstance()->changeScene(SCENE_LOGIN);
        player.settle();
        outcome();
        GameManager::getInstance()->changeScene(SCENE_EPISODE);
        player.settle();
    }

    static void pretendPackIsThere(int episode)
    {
        // The frame sheet of the city's first stage stands for the whole pack. An empty file will
        // do, but the stored version must match too, or the pack would be offered as outdated.
        const std::string sheet = StageFiles::frameSheet(firstStageOf(episode), false);
        files::createDirectory(sheet.substr(0, sheet.rfind('/')));
        files::writeAtomically(sheet, "");
        settings().setString(setting::kResourceVersion, GameConfig::getResourceVersion());
    }
};

TEST_F(ReturnToTheMap, TheNewsComeOneAtATimeInOrderAndTheNextStageLast)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(20);
        record.collectLandmarks(4);
        record.getsNews = true;
    });
    player.openGame();
    // Set after the game has opened and before the map is entered. Stage 20 brings the rate popup,
    // landmark 4 its good news, and the next stage the start popup at the end.
    MapNews::m_UpdateStage = 20;
    MapNews::m_UpdateLandmark = 4;
    MapNews::m_NextStage = 12;
    player.pressPlay();
    EXPECT_THAT(news(), ElementsAre("ItemGift", "DailyStamp", "OfferPopup", "LandMarkAchieved", "AllLandMark",
                                    "RatePopup", "StageStart"));

    revisit();
    // Closing the popup didn't take the city's reward, so it comes again, while the rest has been
    // used up.
    EXPECT_THAT(news(), ElementsAre("AllLandMark")) << "only the reward is still waiting";
}

TEST_F(ReturnToTheMap, NextAfterTheNewestStageOffersTheFollowingOneOnce)
{
    arrangeCleared(2);
    player.startStage(3);
    player.findAllDifferences();
    player.tapText("common_button_next");
    // Stages 1 and 2 were cleared and 3 has just been played, so the popup must be for stage 4, as
    // the request below confirms.
    EXPECT_THAT(news(), ElementsAre("StageStart"));
    EXPECT_EQ(server.requests("stage/getStageInfo").back().number("stage"), 4);

    revisit();
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(ReturnToTheMap, GiftsAndTheStampWaitForTheNetworkAndEachVisitTakesOneGift)
{
    arrangeCleared(2);
    player.openMap();
    server.arrange([](PlayerRecord& record) {
        record.gifts.assign(2, {{PlayerRecord::Gems, 0, 10}});
        record.stampDue = true;
    });
    // The list is worked off from the front, one entry a visit. Online, "1" brings a gift, the
    // blank uses up a visit without showing anything, and "2" brings the second gift on the third
    // visit.
    MapNews::m_AdminGiftList = {"1", " ", "2"};
    MapNews::m_DailyGift = true;

    host.setOnline(false);
    revisit();
    // Offline nothing is shown and nothing is used up: the next visit online still gets the first
    // gift and the stamp.
    EXPECT_THAT(news(), IsEmpty());

    host.setOnline(true);
    revisit();
    EXPECT_THAT(news(), ElementsAre("ItemGift", "DailyStamp"));
    revisit();
    EXPECT_THAT(news(), IsEmpty());
    revisit();
    EXPECT_THAT(news(), ElementsAre("ItemGift"));
    EXPECT_EQ(server.requests("getAdminGift").back().text("giftidx"), "2");
}

TEST_F(ReturnToTheMap, ALiveOfferOpensByItselfOnceInARun)
{
    arrangeCleared(2);
    player.openMap();
    // Sets a running offer anew before each visit, so the third call stays empty because the popup
    // was already shown, not because the time has run out.
    const auto newsWithOffer = [&](int seconds) {
        UserInfo::getInstance()->m_OfferType = OFFER_FIRST;
        UserInfo::getInstance()->m_OfferSeconds = seconds;
        revisit();
        return news();
    };

    EXPECT_THAT(newsWithOffer(0), IsEmpty());
    EXPECT_THAT(newsWithOffer(100), ElementsAre("OfferPopup"));
    EXPECT_THAT(newsWithOffer(100), IsEmpty());
}

TEST_F(ReturnToTheMap, TheRatePopupComesAfterStagesElevenAndTwentyUntilThePlayerHasRated)
{
    arrangeCleared(20);
    player.openMap();
    const auto asksAfter = [&](int stage) {
        // Set between the two maps, so that the earlier one can't use it up.
        revisit([&] { MapNews::m_UpdateStage = stage; });
        // True only when the rate popup is the sole news of the visit.
        return news() == std::vector<std::string>{"RatePopup"};
    };

    EXPECT_TRUE(asksAfter(11));
    EXPECT_FALSE(asksAfter(12));
    // With this setting on, stage 20 no longer asks, though it does in the test of the whole order
    // above.
    settings().setBool(setting::kRateOpen, true);
    EXPECT_FALSE(asksAfter(20));
}

TEST_F(ReturnToTheMap, UnlockingTheItemsBringsTheBoosterLessonWithTheNextStart)
{
    // One cleared stage is enough for the map to offer the items.
    server.arrange([](PlayerRecord& record) { record.recordResult(1, false, {3, 900, 1}); });
    player.pressPlay();
    player.tapText("common_button_accept");
    player.tapStagePin(2);
    EXPECT_TRUE(player.sees("tutorial_msg_005_1"));

    revisit();
    EXPECT_THAT(news(), IsEmpty());
    player.tapStagePin(2);
    // The lesson was shown before the visit ended, so the same pin now opens without it.
    EXPECT_FALSE(player.find<GameTutorial>());
}

TEST_F(ReturnToTheMap, TheFirstCityWithAllLandmarksAndAnUntakenRewardLeadsToItsGiftBoxes)
{
    arrangeCleared(45, 8);
    // City 1 already has its reward, so of the two cities with all landmarks the second is the one
    // to lead to. The request below must name city 2.
    server.arrange([](PlayerRecord& record) { record.episodes[1].rewardTier = 2; });
    player.pressPlay();
    player.tapText("popup_button_goandchoose");
    ASSERT_TRUE(player.find<LandMarkReward>());

    player.tap(player.find<LandMarkGift>());
    EXPECT_EQ(server.requests("postLandmarkReward").at(0).number("episode"), 2);
}

TEST_F(ReturnToTheMap, ACityPastTheLastHasNoLandmarksToRewardItsPlayerFor)
{
    arrangeCleared(2);
    player.openMap();
    revisit([] {
        UserEpisode* beyond = UserEpisode::create();
        // A record one past the last city has no landmarks to look up; the map must pass over it
        // and come free as usual.
        beyond->m_Episode = kEpisodeCount + 1;
        UserInfo::getInstance()->m_EpisodeList.push_back(beyond);
    });
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(ReturnToTheMap, ThePackIsOfferedWhenItIsMissingOrOlderThanOneThatCanBeHad)
{
    arrangeCleared(21);
    player.pressPlay();
    EXPECT_THAT(news(), ElementsAre("DownloadPopup"));

    // From here on the files count as present, so the versions alone decide the cases below.
    pretendPackIsThere(2);
    const struct {
        const char* stored;
        const char* announced;
        bool offered;
    } cases[] = {
        {"0005", "0008", true},  {"", "0008", true},  {"0008", "0008", false},
        {"0008", "0007", false}, {"0008", "", false}, {"0008", "00123", false},
    };
    // An empty stored version counts as older, and an empty or lower announced one offers nothing.
    // "00123" isn't offered over "0008" either, though its number is larger.
    for (const auto& [stored, announced, offered] : cases) {
        settings().setString(setting::kResourceVersion, stored);
        GameConfig::m_ResourceVersion = announced;
        revisit();
        EXPECT_EQ(!news().empty(), offered) << stored << " against " << announced;
    }
}

TEST_F(ReturnToTheMap, NoStageStartsBeyondTheLastOne)
{
    arrangeCleared(3);
    player.openMap();
    // A next stage of one past the end must be dropped without a start popup.
    revisit([] { MapNews::m_NextStage = kStageCount + 1; });
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(ReturnToTheMap, WithEveryStageClearedThePassportLeadsToAMissingLandmarkAndThenGivesWay)
{
    arrangeCleared(kStageCount, 2);
    player.openGame();
    // Otherwise the pack of the last city would be offered first and stand in front of the
    // passport.
    pretendPackIsThere(kEpisodeCount);
    player.pressPlay();

    player.tapText("common_button_go");
    player.waitFor<StageStart>();
    player.tapText("common_button_play");

    const desktop::Command start = server.requests("stage/postStageStart").at(0);
    // Two landmarks were collected, so the first missing one is 3, and it must start as a
    // landmark, not as stage 3.
    EXPECT_EQ(start.number("stage"), 3);
    EXPECT_EQ(start.number("gametype"), GAME_TYPE_LANDMARK);
    // Zero means that no landmark is waiting, so the start isn't offered again on the next return.
    EXPECT_EQ(MapNews::m_NextLandmark, 0);
}

} // namespace
