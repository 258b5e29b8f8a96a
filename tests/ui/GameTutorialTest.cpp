#include "ui/GameTutorial.h"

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
    start({TUTORIAL_STAGE_SCREEN, TUTORIAL_STAGE_HINT});
    player.tap({568, 605});
    player.tapText("common_button_okay");
    player.tap({898, 35});
    EXPECT_EQ(closes, 0);

    player.tapText("common_button_go");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicksBelow, 0);
}

TEST_F(Tutorial, OneWithNothingToShowEndsAtOnce)
{
    start({TUTORIAL_LANDMARK_LOCKED}, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(player.find<GameTutorial>());
}

} // namespace
