/*
 * Plays on the map of a city: which pins answer a touch, how the pointer, stars and airplane move
 * after a clear, how the pager turns, and which pins the tutorial lights. Each test arranges the
 * player's record on the server first, then opens the map, since the map is built from what the
 * server answered. Pins are found by stage number and touched at points in their own coordinates.
 * MapTutorial repeats its tests on several screen shapes, because the holes in the tutorial's mask
 * must fit the pins on each.
 */
#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "map/EpisodeMain.h"
#include "map/StageBlock.h"
#include "map/StageLandMark.h"
#include "map/StagePointer.h"
#include "stage/StageStart.h"
#include "support/GameTest.h"
#include "ui/GameTutorial.h"
#include "ui/HitDetectHelper.h"
#include "util/JsonUtil.h"

#include <glm/geometric.hpp>

#include <climits>

using namespace velmora;
using desktop::Fault;
using desktop::LocalServer;
using desktop::PlayerRecord;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kAirplane = "images/episode/air.png";

class EpisodeMapTest : public GameTest {
protected:
    void arrangeCleared(int stages, int stars = 3)
    {
        server.arrange([&](PlayerRecord& record) { record.clearStages(stages, stars); });
    }

    // Opens the map as the result popup leaves it after a first clear.
    void returnFromClearing(int stage)
    {
        arrangeCleared(stage);
        player.openGame();
        // The news has to be set before the map opens, as it decides what the map plays out. Stage
        // 40 completes a city of 20 stages, stage 25 does not. The button is touched and the map
        // merely waited for, so that the tests see the animation from its start.
        MapNews::m_UpdateStage = stage;
        MapNews::m_EpisodeCompleted = stage % kStagesPerEpisode == 0;
        player.touch(Player::middleOf(player.findText("common_button_play")));
        player.waitFor<EpisodeMain>();
    }

    // Null when the city on screen has no such stage, so callers ask only for stages of the city
    // that they opened.
    StageBlock* pin(int stage) const
    {
        for (StageBlock* block : player.findAll<StageBlock>())
            if (block->stage() == stage)
                return block;
        return nullptr;
    }

    // The pins that the pointer stands on during the next seconds; a landmark counts as its negative number.
    std::vector<int> watchPointer(float seconds)
    {
        // Notes a number only when it differs from the last one noted, so a pointer that rests on
        // pin 3 for many frames and then hops to 4 gives 3, 4. Within 15 units counts as standing
        // on a pin, and what it flies past in between is left out.
        std::vector<int> visited;
        const auto note = [&](const Node* at, int number) {
            const Node* pointer = player.find<StagePointer>();
            if (pointer && glm::distance(pointer->position(), at->position()) < 15 &&
                (visited.empty() || visited.back() != number))
                visited.push_back(number);
        };
        frames::playUntil(
            [&] {
                for (const StageBlock* block : player.findAll<StageBlock>())
                    note(block, block->stage());
                for (const StageLandMark* stone : player.findAll<StageLandMark>())
                    note(stone, -stone->landmark());
                // Never satisfied, so the watch lasts for all of the given seconds.
                return false;
            },
            seconds);
        return visited;
    }

    int shownStars(int stage) const
    {
        // Stars are told from the pin's other children by being visible and narrower than 30; a
        // child without any width is not counted.
        return static_cast<int>(std::ranges::count_if(pin(stage)->children(), [](const Node* child) {
            return child->isVisible() && child->width() > 0 && child->width() < 30;
        }));
    }
};

TEST_F(EpisodeMapTest, OnlyTheStagesUpToTheNextOneAnswerAndOnlyOnTheirPixels)
{
    arrangeCleared(2);
    player.openMap();

    player.tapStagePin(4);
    // Stage 3 is open, but this point beside its picture must not answer.
    player.tap(pin(3)->toWorld({52, 40}));
    EXPECT_FALSE(player.find<StageStart>());

    pressTouch(Player::middleOf(pin(3)));
    releaseTouch(Player::middleOf(pin(2)));
    EXPECT_FALSE(player.find<StageStart>()) << "the finger slid off the pin";

    // Within the box of stage 2's picture, which lies in front, but on the pixels of stage 3.
    player.tap(pin(2)->toWorld({-45, 35}));
    player.tapText("common_button_play");
    EXPECT_EQ(player.scene(), SCENE_STAGE);
    // The request names stage 3, so the tap went past the picture in front to the pin behind it.
    EXPECT_EQ(server.requests("stage/postStageStart").at(0).text("stage"), "3");
}

TEST_F(EpisodeMapTest, AHighestStagePastTheLastOneOpensEveryPin)
{
    arrangeCleared(2);
    // Each of the next 100 answers that holds a stage gets the largest int, to which not even one
    // can be added without overflow. Answers without a stage pass unchanged.
    server.script(Fault::rewritten([](const std::string& json) {
                      JsonDocument answer = JsonUtil::parse(json);
                      if (!JsonUtil::has(answer, "stage"))
                          return json;
                      answer["stage"].SetInt(INT_MAX);
                      return JsonUtil::write(answer);
                  }),
                  LocalServer::kAnyCommand, 100);
    player.openMap();

    player.tapStagePin(kStagesPerEpisode);
    EXPECT_TRUE(player.find<StageStart>());
}

TEST_F(EpisodeMapTest, ClosingTheStartPopupStartsNothing)
{
    arrangeCleared(2);
    player.openMap();
    player.tapStagePin(1);
    ASSERT_TRUE(player.find<StageStart>());
    player.pressBack();

    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_THAT(server.requests("stage/postStageStart"), IsEmpty());
}

TEST_F(EpisodeMapTest, ALandmarkAnswersFromOneStarOnEachStageAndStartsFromThree)
{
    // A landmark stands for five stages. Landmark 3 needs 11 to 15, and 15 is not cleared, so it
    // stays silent. Landmark 2 has stars on all of 6 to 10 but only two on one of them, so it
    // explains itself instead of starting. Landmark 1 has three on each and starts.
    server.arrange([](PlayerRecord& record) {
        record.clearStages(14);
        record.stages[9].stars = 2;
    });
    player.openMap();

    player.tapLandmarkPin(3);
    EXPECT_FALSE(player.find<GameTutorial>() || player.find<StageStart>());

    player.tapLandmarkPin(2);
    EXPECT_TRUE(player.find<GameTutorial>());
    EXPECT_FALSE(player.find<StageStart>());

    player.startLandmark(1);
    EXPECT_EQ(server.requests("stage/postStageStart").at(0).text("gametype"), "2");
}

TEST_F(EpisodeMapTest, AStageWithoutItsPackStartsOnlyAfterTheDownload)
{
    // Stage 25 completes landmark 5, which lies in city 2, whose pack has not been downloaded.
    arrangeCleared(25);
    player.openMap();

    player.tapLandmarkPin(5);
    ASSERT_TRUE(player.sees("common_button_download"));
    player.pressBack();
    EXPECT_FALSE(player.find<BasePopup>());

    player.startLandmark(5);
    const desktop::Command start = server.requests("stage/postStageStart").at(0);
    // For a landmark the request carries the landmark's own number as the stage, and the game type
    // 2 tells the two apart.
    EXPECT_EQ(start.text("stage"), "5");
    EXPECT_EQ(start.text("gametype"), "2");
}

TEST_F(EpisodeMapTest, AfterAFirstClearThePointerHopsOnAndTheStarsComeOneByOne)
{
    returnFromClearing(3);
    player.wait(0.1f);
    // Stage 2 was cleared earlier and shows its stars at once, while stage 3 has only its first.
    EXPECT_EQ(shownStars(2), 3);
    EXPECT_EQ(shownStars(3), 1);

    // The two seconds of watching also give the remaining stars time to appear.
    EXPECT_THAT(watchPointer(2), ElementsAre(3, 4));
    EXPECT_EQ(shownStars(3), 3);
}

TEST_F(EpisodeMapTest, ThePointerPassesOverTheLandmarkAfterAFifthStage)
{
    returnFromClearing(25);
    EXPECT_THAT(watchPointer(2), ElementsAre(25, -5, 26));
    EXPECT_FALSE(player.find<GameTutorial>()) << "only the first landmark is explained";
}

TEST_F(EpisodeMapTest, TheLastStageOfACityBringsTheAirplaneIn)
{
    returnFromClearing(40);
    // Stage 41 is in the next city, so the pointer has nowhere to hop and the airplane comes
    // instead. The departure popup must not be there after these two seconds, but must be about a
    // second later.
    EXPECT_THAT(watchPointer(2), ElementsAre(40));
    EXPECT_TRUE(player.seesPicture(kAirplane));
    EXPECT_FALSE(player.sees("popup_title_departure"));

    player.wait(1.1f);
    EXPECT_TRUE(player.sees("popup_title_departure"));
}

TEST_F(EpisodeMapTest, ThePagerTurnsBetweenCitiesAndOnlyTheNewestHasPointerAndAirport)
{
    arrangeCleared(40);
    player.openMap();
    EXPECT_THAT(watchPointer(0.1f), ElementsAre(40));
    EXPECT_TRUE(player.sees("popup_title_departure"));

    // City 2 is the newest, so the first press leads nowhere, the second turns to city 1 and the
    // third finds no city before it. One request in all is therefore right.
    player.tapPicture("images/panels/btn_next.png");
    player.tapPicture("images/panels/btn_prev.png");
    player.tapPicture("images/panels/btn_prev.png");
    EXPECT_EQ(server.requests("getUserEpisode").size(), 1u) << "there is no ticket yet, and no city before the first";
    EXPECT_TRUE(player.sees("episode_title_001"));
    EXPECT_FALSE(player.find<StagePointer>() || player.seesPicture(kAirplane));

    // City 2 has been loaded before, so turning back to it must work without a network.
    host.setOnline(false);
    player.tapPicture("images/panels/btn_next.png");
    EXPECT_TRUE(player.sees("episode_title_002"));
}

TEST_F(EpisodeMapTest, ATapOnTheAirplanesTailDoesNotReachThePinUnderIt)
{
    arrangeCleared(20);
    player.openMap();
    // This point of pin 17 lies under the airplane's tail; the ticket text shows that the airplane
    // took the tap.
    player.tap(pin(17)->toWorld({-5, -28}));

    EXPECT_TRUE(player.sees("popup_txt_free_ticket"));
    EXPECT_FALSE(player.find<StageStart>());
}

TEST_F(EpisodeMapTest, TheLastCityHasNoAirport)
{
    server.arrange([](PlayerRecord& record) { record.clearStages(kStageCount); });
    player.pressPlay();
    EXPECT_TRUE(player.seesPicture("images/episode/coming_soon.png"));
    EXPECT_FALSE(player.seesPicture(kAirplane));
}

struct Screen {
    Size pixels;
    Vec2 insets;
};

class MapTutorial : public EpisodeMapTest, public testing::WithParamInterface<Screen> {
protected:
    // The shape is set before the game opens, so that the map and the mask are laid out for it.
    MapTutorial()
    {
        setScreen(GetParam().pixels);
        view().setSafeInsets(GetParam().insets);
    }

    // The stages whose pin lies in a hole from end to end; a pin that is partly in one fails the test.
    std::vector<int> litStages() const
    {
        Node* mask = player.find<GameTutorial>()->children().front();
        std::vector<int> lit;
        for (int stage = 1; stage <= kStagesPerEpisode; ++stage) {
            // A pin's picture may be flipped by a negative x scale, and the points to probe are
            // flipped with it: at -1, the corner (-49, 0) is tested at (49, 0).
            const float mirror = pin(stage)->children().front()->scale().x;
            // A hole is where the mask has no pixel to hit, hence the negation.
            const auto inHole = [&](Vec2 point) {
                return !HitDetectHelper::hitTestJustPixels(mask, {pin(stage)->toWorld({point.x * mirror, point.y})});
            };
            // The point near the pin's middle decides whether the pin counts as lit; only then are
            // its four outer points required to be in the hole too.
            if (!inHole({0, 6}))
                continue;
            lit.push_back(stage);
            for (const Vec2 corner : {Vec2(-49, 0), Vec2(49, 12), Vec2(9, 39), Vec2(-9, -36)})
                EXPECT_TRUE(inHole(corner)) << "stage " << stage << " at " << corner.x << ", " << corner.y;
        }
        return lit;
    }
};

TEST_P(MapTutorial, ANewPlayerIsLedThroughAHoleOnTheFirstPin)
{
    player.pressPlay();
    EXPECT_THAT(litStages(), ElementsAre(1));

    // The tap has to pass through the hole to the pin while the tutorial is up.
    player.tapStagePin(1);
    EXPECT_TRUE(player.find<StageStart>());
}

TEST_P(MapTutorial, TheLandmarkLessonsLightTheStagesThatTheySpeakOf)
{
    server.arrange([](PlayerRecord& record) { record.clearStages(20, 2); });
    player.openGame();
    MapNews::m_UpdateStage = 5;
    player.pressPlay();
    EXPECT_THAT(litStages(), ElementsAre(1, 2, 3, 4, 5));

    // Raising the middle stage to full stars shows that a lesson lights only the stages still
    // short of them: for landmark 2, stage 8 is full, so 6, 7, 9 and 10 are lit. The previous
    // lesson is dismissed first, as litStages reads whichever tutorial it finds.
    for (int landmark = 2; landmark <= kLandmarksPerEpisode; ++landmark) {
        const int first = firstStageOfLandmark(landmark);
        player.dismissNews();
        UserInfo::getInstance()->getUserStage(first + 2)->star = kMaxStars;
        player.tapLandmarkPin(landmark);
        EXPECT_THAT(litStages(), ElementsAre(first, first + 1, first + 3, first + 4));
    }
}

// The width alone names each case and test names must be unique, so a new shape needs a width of
// its own. The last shape is the one with safe insets.
INSTANTIATE_TEST_SUITE_P(Shapes, MapTutorial,
                         testing::Values(Screen{{1100, 640}, {0, 0}}, Screen{{1920, 1080}, {0, 0}},
                                         Screen{{2048, 1536}, {0, 0}}, Screen{{2436, 1125}, {70, 30}}),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.pixels.width)); });

} // namespace
