/*
 * Takes pictures of the map in typical states, from a new player's first visit to the last city.
 * Each test arranges a record on the server, enters the map, brings it to the moment wanted and
 * saves a screenshot under its own name. The short waits choose the moment within an animation, so
 * changing one changes the picture.
 */
#include "data/GameTypes.h"
#include "data/MapNews.h"
#include "support/GameTest.h"

using namespace velmora;
using desktop::PlayerRecord;

namespace {

using MapScreens = GameTest;

TEST_F(MapScreens, FirstVisit)
{
    player.pressPlay();
    // The news isn't dismissed yet, so the first picture shows the map with it and the second
    // without.
    player.wait(1);
    player.screenshot("map-first-visit");
    player.dismissNews();
    player.screenshot("map-new-player");
}

TEST_F(MapScreens, HalfwayThroughACity)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(12);
        record.collectLandmarks(1);
        // Set after `clearStages`, so that these two stages keep fewer stars than the others.
        record.stages[7].stars = 2;
        record.stages[9].stars = 1;
        record.offerType = PlayerRecord::FirstOffer;
    });
    player.openMap();
    player.tapPicture("images/panels/icon_googleplay.png");
    player.wait(0.5f);
    player.screenshot("map-halfway");

    player.tapLandmarkPin(2);
    player.screenshot("map-landmark-locked");
}

TEST_F(MapScreens, AirportAndFlight)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(420);
        // 420 stages are 21 cities of 20, which have 84 landmarks; one of them is still missing.
        record.collectLandmarks(83);
        record.offerType = PlayerRecord::XmasOffer;
    });
    player.openMap();
    player.screenshot("map-airport");

    player.tapPicture("images/episode/air.png");
    player.tapText("popup_txt_free_ticket");
    player.tapClose();
    // Closing the popup starts the journey: 0.3 seconds later shows the take-off, and one second
    // more the flight.
    player.wait(0.3f);
    player.screenshot("map-take-off");
    player.wait(1);
    player.screenshot("map-flight");
}

TEST_F(MapScreens, TheFirstLandmarkLesson)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(kStagesPerLandmark);
        record.getsNews = false;
    });
    player.openGame();
    // Stands for a return from the stage just cleared, so it must be set before the map is
    // entered.
    MapNews::m_UpdateStage = kStagesPerLandmark;
    player.pressPlay();
    player.waitUntil([&] { return player.sees("common_button_okay"); });
    player.wait(1);
    player.screenshot("map-landmark-check");
}

TEST_F(MapScreens, EveryStageCleared)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(kStageCount);
        record.collectLandmarks(2);
        record.getsNews = false;
    });
    player.pressPlay();
    player.tapClose(); // the last city's pack
    player.waitUntil([&] { return player.sees("tutorial_msg_all_stage_clear"); });
    player.wait(1);
    player.screenshot("map-all-stages-cleared");
}

TEST_F(MapScreens, TheLastCity)
{
    // The second argument gives each cleared stage two stars.
    server.arrange([](PlayerRecord& record) { record.clearStages(533, 2); });
    player.openMap();
    player.screenshot("map-last-city");
}

} // namespace
