/*
 * Plays the game through its screens, city by city, and finally compares the client's records with
 * the server's. For each city tourCity clears the stages and landmarks that still lack stars and
 * then flies on; after every result and flight takeNews empties the map of popups so that the next
 * tap reaches it. The long form covers all cities, the short one the end of the first and one
 * stage of the second. Helpers can fail without ending their caller, so the loops also stop on
 * HasFailure.
 */
#include "Journey.h"
#include "data/GameConfig.h"
#include "map/AllLandMark.h"
#include "map/DownloadPopup.h"
#include "map/EpisodeMain.h"
#include "map/ItemUnlock.h"
#include "map/LandMarkReward.h"
#include "map/PassPort.h"
#include "stage/StageComplete.h"
#include "stage/StageStart.h"
#include "ui/BaseTutorial.h"
#include "ui/LanguageManager.h"
#include "ui/SpriteButton.h"
#include "util/StringUtil.h"

#include <chrono>

using namespace velmora;
using desktop::PlayerRecord;

namespace {

// By taps alone, from the first stage to the last page of the passport.
class GrandTour : public Journey {
protected:
    // The short form begins in the first city's last stretch, which the server has on record already.
    GrandTour()
    {
        // This runs in the constructor, so the record is ready before the map is first opened.
        // Three stages and one landmark of the first city remain to be played.
        if (!isLong())
            server.arrange([](PlayerRecord& record) {
                record.getsNews = false;
                record.clearStages(kStagesPerEpisode - 3);
                record.collectLandmarks(kLandmarksPerEpisode - 1);
            });
    }

    // Plays one stage or landmark until it has all its stars, as a player who wants the next one would.
    void clear(int number, bool landmark)
    {
        // A play may end with fewer stars, not least after the deliberate miss, so the same number
        // is tried up to five times.
        for (int tries = 0; tries < 5 && !HasFailure(); ++tries) {
            landmark ? player.startLandmark(number) : player.startStage(number);
            if (oneIn(4))
                player.miss();
            player.findAllDifferences();
            ++plays;
            const bool allStars = user().getStageCount(number, landmark) == kMaxStars;
            leaveResult();
            // Done before returning as well, so that the next start finds a map without popups.
            takeNews();
            if (allStars)
                return;
        }
        ADD_FAILURE() << (landmark ? "landmark " : "stage ") << number << " never got all its stars";
    }

    // By its first button, once it has been enabled.
    void leaveResult()
    {
        ASSERT_TRUE(player.find<StageComplete>());
        SpriteButton* next = nullptr;
        // The button is looked up anew on each check, because the result may not have built or
        // enabled it yet. Either label may be the one on show.
        player.waitUntil([&] {
            next = buttonOf("common_button_next") ? buttonOf("common_button_next") : buttonOf("common_button_good");
            return next && next->isEnabled();
        });
        player.tap(next);
    }

    // Takes what the map offers: downloads, the items, the landmark reward. Closes the rest.
    void takeNews()
    {
        // Each round makes one move, and the limit keeps a popup that does not close from hanging
        // the test. The way out is the first branch: no popup is left and dismissFrontNews has
        // nothing to dismiss.
        for (int moves = 0; moves < 60 && !HasFailure(); ++moves) {
            player.settle();
            // A tutorial comes before any popup, since it can lie over one and take its taps.
            if (player.find<BaseTutorial>() || !player.find<BasePopup>()) {
                if (!player.dismissFrontNews())
                    return;
            } else if (player.find<DownloadPopup>()) {
                player.tapText("common_button_download");
                ++downloads;
            } else if (player.find<ItemUnlock>()) {
                player.tapText("common_button_accept");
            } else if (player.find<AllLandMark>()) {
                player.tapPicture("images/common/btn/btn_goto.png");
            } else if (player.find<LandMarkReward>()) {
                // The gift has to be opened first; the button that closes the reward is tapped
                // after it.
                player.tapPicture("images/popup/stage/gift_box.png");
                player.tapText("common_button_ohyeah");
            } else {
                player.dismissFrontNews();
            }
        }
    }

    void fly(int episode)
    {
        flyOn();
        ++tickets;
        // A failed ASSERT inside flyOn ends only flyOn, so the arrival is checked again here.
        ASSERT_EQ(user().getCurrentEpisode(), episode + 1);
        takeNews();
    }

    void tourCity(int episode)
    {
        for (int stage = firstStageOf(episode); stage < firstStageOf(episode + 1) && !HasFailure(); ++stage) {
            // The server's record decides what is left, so stages arranged with full stars are
            // skipped.
            if (server.starsOf(stage) < kMaxStars)
                clear(stage, false);
            // Stages form equal groups with one landmark each. With groups of 4, stages 5 to 8
            // would give landmark 2, and the line below would play it after stage 8.
            const int landmark = (stage - 1) / kStagesPerLandmark + 1;
            if (stage % kStagesPerLandmark == 0 && server.player().landmarks[landmark].stars == 0)
                clear(landmark, true);
        }
        // There is nowhere to fly from the last city.
        if (episode < kEpisodeCount && !HasFailure())
            fly(episode);
    }

    void openLastPassportPage()
    {
        player.tapPicture("images/panels/icon_passport.png");
        ASSERT_TRUE(player.find<PassPort>());
        const int last = user().getCurrentEpisode();
        // The right button disappears on the last page, which ends the loop; the page limit covers
        // a button that stays.
        for (int page = 0; page < kEpisodeCount && player.seesPicture("images/popup/passport/right_btn.png"); ++page)
            player.tapPicture("images/popup/passport/right_btn.png");
        EXPECT_TRUE(player.sees(StringUtil::format(LanguageManager::getInstace()->getText("popup_msg_landmarkin"),
                                                   LanguageManager::getInstace()->getEpisodeName(last))));
        // Checked both ways: a collected landmark must show its picture and one without stars must
        // not.
        for (int landmark = firstLandmarkOf(last); landmark < firstLandmarkOf(last + 1); ++landmark)
            EXPECT_EQ(player.seesPicture("images/landmark/" + std::to_string(landmark) + ".png"),
                      server.player().landmarks[landmark].stars > 0)
                << "landmark " << landmark;
    }

    // What the client shows and what the server keeps, stage by stage.
    void expectRecordsAgree()
    {
        // One copy serves all comparisons, so they refer to the same moment.
        const PlayerRecord record = server.player();
        for (bool landmark : {false, true})
            for (int number = 1; number <= PlayerRecord::stageCount(landmark); ++number) {
                const PlayerRecord::Stage& kept = record.resultOf(number, landmark);
                EXPECT_EQ(user().getStageCount(number, landmark), kept.stars)
                    << (landmark ? "landmark " : "stage ") << number;
            }
        EXPECT_EQ(user().m_Stage, record.highestStage);
        EXPECT_EQ(user().getLastEpisode(), record.lastEpisode);
        EXPECT_EQ(user().m_Coin, record.gems);
        for (int episode = 1; episode <= record.lastEpisode; ++episode) {
            const UserEpisode* mine = user().getUserEpisode(episode);
            // Ends the method on a missing episode, because the lines below read through the
            // pointer.
            ASSERT_TRUE(mine) << episode;
            EXPECT_EQ(mine->m_Status, record.statusOf(episode)) << episode;
            EXPECT_EQ(mine->m_StarCount, record.starsIn(episode)) << episode;
            EXPECT_EQ(mine->m_CollectionCount, record.landmarksIn(episode)) << episode;
        }
        // Relies on the items from ITEM_COMBO to ITEM_FREEZE having consecutive values.
        for (int item = ITEM_COMBO; item <= ITEM_FREEZE; ++item)
            EXPECT_EQ(user().getItemInfo(item)->count, record.items[item]) << "item " << item;
    }

    int plays = 0;
    int tickets = 0;
    int downloads = 0;
};

TEST_F(GrandTour, EveryStageAndLandmarkToTheLastPassportPage)
{
    const auto started = std::chrono::steady_clock::now();
    const int lastCity = isLong() ? kEpisodeCount : 2;
    player.openMap();
    takeNews();
    for (int episode = 1; episode <= lastCity && !HasFailure(); ++episode) {
        // The short form stops after one stage of the second city, which shows that play goes on
        // after the flight.
        if (episode == lastCity && !isLong()) {
            clear(firstStageOf(episode), false);
            break;
        }
        tourCity(episode);
    }
    openLastPassportPage();
    player.tapClose();
    // The last reports must have reached the server before both sides are compared.
    player.settle();
    expectRecordsAgree();

    const PlayerRecord record = server.player();
    if (isLong()) {
        EXPECT_EQ(record.highestStage, kStageCount);
        EXPECT_EQ(record.landmarksCollected(), kLandmarkCount);
        // One flight and one download for each city after the first.
        EXPECT_EQ(tickets, kEpisodeCount - 1);
        EXPECT_EQ(downloads, kEpisodeCount - 1);
    } else {
        EXPECT_EQ(tickets, 1);
        EXPECT_EQ(downloads, 1);
    }
    fmt::print("{} plays, {} tickets, {} downloads in {} s\n", plays, tickets, downloads,
               std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count());
}

} // namespace
