/*
 * Follows the application from its launch through the splash to the background and back. The first
 * part launches it on screens of several shapes and compares the content size that results; the
 * rest checks what going to the background saves, silences and pauses. Saved values are set up in
 * an earlier run or directly in the settings and then read back.
 */
#include "data/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/app/MainLoop.h"
#include "engine/io/Settings.h"
#include "support/GameTest.h"
#include "ui/SoundManager.h"

using namespace velmora;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Fit {
    Size frame;
    Size content;
};

class DesignFit : public GameTest, public testing::WithParamInterface<Fit> {};

TEST_P(DesignFit, TheContentGrowsFromItsBaseToTheShapeOfTheScreen)
{
    setScreen(GetParam().frame);
    player.launch();

    const GameConfig* config = GameConfig::getInstance();
    EXPECT_EQ(Size(config->m_ContentWidth, config->m_ContentHeight), GetParam().content);
}

// The base is 1100 by 640, and only one side grows. 1920x1080 is wider than the base, so the width
// becomes 640 * 1920 / 1080 = 1137, rounded down, and a portrait frame gives the same. 2048x1536
// is less wide, so the height becomes 1100 * 1536 / 2048 = 825.
INSTANTIATE_TEST_SUITE_P(Frames, DesignFit,
                         testing::Values(Fit{{1100, 640}, {1100, 640}}, Fit{{1920, 1080}, {1137, 640}},
                                         Fit{{1080, 1920}, {1137, 640}}, Fit{{2048, 1536}, {1100, 825}},
                                         Fit{{550, 550}, {1100, 1100}}));

using Lifecycle = GameTest;

TEST_F(Lifecycle, TheSplashLeadsToTheLoginSceneEvenWhenTheSignInFails)
{
    host.setSignInSucceeds(false);
    player.launch();
    EXPECT_EQ(player.scene(), SCENE_SPLASH);

    player.wait(1);
    EXPECT_EQ(player.scene(), SCENE_LOGIN);
}

TEST_F(Lifecycle, TheBackgroundSavesGemsAndProgress)
{
    inEarlierRun(
        [&] {
            player.openGame();
            UserInfo::getInstance()->m_Coin = 77;
            UserInfo::getInstance()->m_Stage = 12;
            mainLoop().enterBackground();
        },
        Ending::Killed);

    player.launch();
    EXPECT_EQ(UserInfo::getInstance()->m_Coin, 77);
    EXPECT_EQ(UserInfo::getInstance()->m_Stage, 12);
}

TEST_F(Lifecycle, ARunWithADamagedStoreLeavesTheSavedGemsAlone)
{
    settings().setInt("user_coin", 950);
    // These bytes are no database, so the run has no stored player to load. Leaving the app must
    // then not write its own balance over the 950.
    writeFile("velmora.db3", std::string(4096, 'x'));
    player.openGame();

    player.leaveApp(1);

    EXPECT_EQ(settings().getInt("user_coin", 0), 950);
}

TEST_F(Lifecycle, TheBackgroundSilencesEveryStoreButPausesTheLoopOfOneOnly)
{
    player.openGame();
    SoundManager::getInstance()->playBgm(BGM_MAP);

    for (const std::string store : {"googleplay", "amazon"}) {
        host.setStore(store);
        mainLoop().enterBackground();
        EXPECT_THAT(audio::sounding(), IsEmpty());
        // Both stores fall silent, but only amazon stops the main loop itself.
        EXPECT_EQ(mainLoop().isPaused(), store == "amazon");

        mainLoop().enterForeground();
        EXPECT_THAT(audio::sounding(), SizeIs(1));
        EXPECT_FALSE(mainLoop().isPaused());
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
