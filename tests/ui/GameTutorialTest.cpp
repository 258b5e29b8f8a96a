/*
 * Taps and waits its way through tutorial steps laid over a button that fills the screen. Two
 * counters tell where a touch went: clicksBelow rises when it gets through to the button, closes
 * when the tutorial ends and sends "tutorial_close". Both run on through a test, so a second
 * start() is judged against the count left by the first. The last test works on the game's own map
 * instead of the empty scene.
 */
#include "ui/GameTutorial.h"

#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "map/PassPort.h"
#include "ui/Kit.h"
#include "ui/WidgetTest.h"

using namespace velmora;

namespace {

// A screen-sized button lies under the tutorial.
class Tutorial : public WidgetTest {
protected:
    Tutorial()
    {
        scene->add(kit::button(sheet({1136, 640}), [this] { ++clicksBelow; }), {568, 320});
        scene->listen("tutorial_close", [this] { ++closes; });
    }

    static void start(const std::vector<int>& steps, int param = 0)
    {
        GameManager::getInstance()->showTutorial(GameTutorial::create(steps, param));
    }

    int clicksBelow = 0;
    int closes = 0;
};

TEST_F(Tutorial, TheDarkSwallowsATapAndAnOpenHoleAdvancesAndLetsItThrough)
{
    start({TUTORIAL_STAGE_START});
    player.tap({422, 500}); // where the hole would be if the mask were upside down
    EXPECT_EQ(clicksBelow + closes, 0);

    player.tap({422, 120});
    EXPECT_EQ(clicksBelow, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(player.find<GameTutorial>());
}

TEST_F(Tutorial, TheStageStepsAdvanceByTheirButtonsAlone)
{
    // Each step waits for its own button, okay and then go; the two bare taps must do nothing, on
    // either layer.
    start({TUTORIAL_STAGE_SCREEN, TUTORIAL_STAGE_HINT});
    player.tap({568, 605});
    player.tapText("common_button_okay");
    player.tap({898, 35});
    EXPECT_EQ(closes, 0);

    player.tapText("common_button_go");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicksBelow, 0);
}

TEST_F(Tutorial, TheLockedLandmarkNoticeMovesOnAfterTwoSecondsUnlessATapDidSoBefore)
{
    start({TUTORIAL_LANDMARK_LOCKED}, 1);
    // 1.9 and 0.2 make 2.1 seconds, so the two checks stand on either side of the limit.
    player.wait(1.9f);
    EXPECT_EQ(closes, 0);
    player.wait(0.2f);
    EXPECT_EQ(closes, 1);

    start({TUTORIAL_LANDMARK_LOCKED, TUTORIAL_BOOSTER}, 1);
    // Were the first step's timer still running after this tap, the three seconds would advance
    // the booster step too and raise closes to 2.
    player.tap({507, 120}); // the first stage's pin
    player.wait(3);
    EXPECT_TRUE(player.sees("tutorial_msg_005_1"));
    EXPECT_EQ(closes, 1);
}

TEST_F(Tutorial, OnlyTheGoButtonOfTheLastLessonLeadsToTheMissingLandmark)
{
    host.setOnline(false);
    start({TUTORIAL_ALL_STAGE_CLEAR}, 2);
    player.tap({730, 320});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(player.scene(), SCENE_LOGIN);
    EXPECT_EQ(MapNews::m_NextLandmark, 0);

    start({TUTORIAL_ALL_STAGE_CLEAR}, 2);
    // touch() leaves the settling to the test, so the landmark is read before the scene change is
    // waited for.
    player.touch(Player::middleOf(player.findText("common_button_go")));
    EXPECT_EQ(MapNews::m_NextLandmark, 5);
    player.settle();
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_EQ(UserInfo::getInstance()->getCurrentEpisode(), 2);
}

TEST_F(Tutorial, OneWithNothingToShowEndsAtOnce)
{
    // With 1 this step showed a notice. With 0 it has none, and the close arrives within start(),
    // before any frame has passed.
    start({TUTORIAL_LANDMARK_LOCKED}, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(player.find<GameTutorial>());
}

using TutorialScreens = GameTest;

// The two lessons that no other screen test reaches: after stage 5, and with the whole city cleared.
TEST_F(TutorialScreens, LandmarkCheckAndAllStagesClear)
{
    server.arrange([](desktop::PlayerRecord& record) { record.clearStages(20); });
    player.openMap();

    GameManager::getInstance()->showTutorial(GameTutorial::create({TUTORIAL_LANDMARK_CHECK}, 0));
    player.wait(0.5f);
    player.screenshot("tutorial-landmark-check");
    player.tapText("common_button_okay");
    EXPECT_FALSE(player.find<GameTutorial>());

    // This lesson is not started by hand: opening the passport brings it up.
    show(PassPort::create(1, true));
    player.wait(0.5f);
    player.screenshot("tutorial-all-stage-clear");
    EXPECT_TRUE(player.sees("tutorial_msg_all_stage_clear"));
}

} // namespace
