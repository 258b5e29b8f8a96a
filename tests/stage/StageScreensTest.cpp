/*
 * Plays stages through a set pattern of finds, misses, hints and waits, and takes a named
 * screenshot at chosen moments such as a banner, a combo or a clear. The waits are game time and
 * pick a point inside an animation, so changing one changes the picture. The last test takes no
 * named picture: it counts the pixels of a bright layer that show through a shutter.
 */
#include "StageFixture.h"
#include "engine/app/MainLoop.h"
#include "engine/scene/ColorLayer.h"
#include "stage/ScreenShutter.h"
#include "ui/GameTutorial.h"

using namespace velmora;

namespace {

using StageScreens = StageFixture;

TEST_F(StageScreens, ANormalStage)
{
    loadStage(7, "110");
    player.screenshot("stage-banner");
    player.wait(0.1f);
    player.screenshot("stage-opening");

    player.findDifferences(10);
    player.wait(1.5f);
    player.screenshot("stage-next-step");

    player.findDifference();
    player.miss();
    player.wait(3);
    player.tapPicture(kHintButton);
    player.findDifference();
    player.wait(0.2f);
    player.screenshot("stage-combo");

    player.wait(3);
    player.tapPicture(kHintButton);
    player.screenshot("stage-hint");

    player.tapPicture(kPauseButton);
    player.screenshot("stage-pause");
}

TEST_F(StageScreens, AScorePastTheThreeStarScore)
{
    loadStage(7);
    player.findDifferences(14);
    player.wait(0.6f);
    player.screenshot("stage-long-score");
}

TEST_F(StageScreens, ALandmarkStage)
{
    loadLandmark(1);
    player.screenshot("stage-landmark-banner");

    player.findDifferences(3);
    player.wait(15);
    player.screenshot("stage-landmark");
    player.miss();
    player.wait(0.17f);
    player.screenshot("stage-miss");

    player.findDifferences(4);
    player.wait(0.95f);
    player.screenshot("stage-clear");
    player.wait(1.6f);
    player.screenshot("stage-sparkles");
}

TEST_F(StageScreens, TheTutorial)
{
    // A default record replaces whatever was arranged before, and it has to be in place before the
    // stage loads, so that the player counts as new.
    server.arrange([](desktop::PlayerRecord& record) { record = {}; });
    loadStage(1);
    player.waitFor<GameTutorial>();
    player.wait(0.5f);
    player.screenshot("stage-tutorial-screen");
    player.tapText("common_button_okay");
    player.screenshot("stage-tutorial-hint");
}

TEST_F(StageScreens, TheClosedShutterLeavesNoGapAndTheOpenOneNoTrace)
{
    setScreen({1920, 1080});
    player.openGame();
    constexpr Rgb kBehind{255, 0, 255};
    Node* screen = scenes().running()->add(ColorLayer::create({kBehind, 255}));
    auto* shutter = screen->add(ScreenShutter::create(true));
    const auto pixelsShowingThrough = [] {
        // Red and blue must both beat green by more than 80, so magenta counts even when half
        // covered: under a half transparent grey of 100 it becomes about (178, 50, 178), and 178
        // is above 130.
        return std::ranges::count_if(mainLoop().screenshot().pixels,
                                     [](Rgba pixel) { return pixel.r > pixel.g + 80 && pixel.b > pixel.g + 80; });
    };

    EXPECT_EQ(pixelsShowingThrough(), 0);
    shutter->openShutter({}, false);
    player.wait(1.3f);
    EXPECT_EQ(pixelsShowingThrough(), 1920 * 1080);
}

} // namespace
