/*
 * Brings the game up and takes it through the background and back. Launching opens the view, fits
 * the design size to the screen, starts the services one after another and ends with the switch to
 * the splash scene. Going to the background saves coin and stage and pauses the music; coming back
 * resumes the music, updates the timer and, in the episode scene, asks for the user info again. On
 * one store the main loop is paused in between as well.
 */
#include "frame/GameApplication.h"

#include "data/BuildSettings.h"
#include "data/DatabaseUtil.h"
#include "data/GameConfig.h"
#include "data/PaymentConfig.h"
#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/app/Device.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "frame/GameManager.h"
#include "frame/TitleLayer.h"
#include "host/AdsUtil.h"
#include "host/GameCenterUtil.h"
#include "host/HostBridge.h"
#include "host/IapUtil.h"
#include "host/LoginUtil.h"
#include "net/EncryptUtil.h"
#include "net/NetworkHandler.h"
#include "ui/LanguageManager.h"
#include "ui/SoundManager.h"
#include "util/TimerUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr const char* kTitle = "Velmora";
constexpr Size kDesignBase{1100, 640};

bool pausesInBackground()
{
    return getStore() == "amazon";
}

} // namespace

SurfaceFormat GameApplication::surfaceFormat() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

std::vector<std::string> GameApplication::firstPictures() const
{
    return TitleLayer::pictures();
}

bool GameApplication::onLaunch()
{
    if (!view().isOpen())
        view().open(kTitle);
    mainLoop().setFrameInterval(1.f / 60);
    resizeFrame();

    EncryptUtil::setKey(buildSettings().cipherKey);
    TimerUtil::getInstance()->initTimer();
    NetworkHandler::getInstance()->initNetwork();
    LanguageManager::getInstace()->init(device::language());
    PaymentConfig::initPayment();
    SoundManager::getInstance()->initSound();
    GameConfig::m_Version = getAppVersion();
    DatabaseUtil::getInstance()->init();
    LoginUtil::getInstance()->init();
    AdsUtil::getInstance()->init();
    IapUtil::getInstance()->init();
    GameCenterUtil::getInstance()->init();

    // Last, because the splash scene signs in through GameCenterUtil as it enters, and that
    // service must be initialised by then.
    GameManager::getInstance()->changeScene(SCENE_SPLASH);
    return true;
}

void GameApplication::resizeFrame()
{
    const Size frame = view().frameSize();
    // Sorting the sides gives the same result whichever way round the frame is reported. Both
    // names refer into `frame`, so it has to outlive them.
    const auto [shorter, longer] = std::minmax(frame.width, frame.height);
    const float sx = kDesignBase.width / longer;
    const float sy = kDesignBase.height / shorter;

    Size design = kDesignBase;
    // At 1920 by 1080, sx is 0.573 and sy 0.593, so the height stays 640 and the width grows to
    // 1137.8. At 2048 by 1536, sx is the larger with 0.537, so the width stays 1100 and the height
    // grows to 825.
    if (sx > sy)
        design.height = shorter * sx;
    else if (sx < sy)
        design.width = longer * sy;

    GameConfig::getInstance()->setContentSize(static_cast<int>(design.width), static_cast<int>(design.height));
    view().setDesignSize(design);
}

void GameApplication::onBackground()
{
    // Without its store the game never loaded these two, and would write zeros over them.
    if (const UserInfo* user = UserInfo::getInstance();
        DatabaseUtil::getInstance()->canUse() || !user->m_UserKey.empty()) {
        settings().setInt(setting::kUserCoin, user->m_Coin);
        settings().setInt(setting::kUserStage, user->m_Stage);
    }
    // The system may end an app in the background without another call, so the values are written
    // out now.
    settings().flush();

    SoundManager::getInstance()->pauseBgm();
    if (pausesInBackground())
        mainLoop().pause();
}

void GameApplication::onForeground()
{
    if (pausesInBackground())
        mainLoop().resume();
    // An ad that is still playing keeps the music paused.
    if (!AdsUtil::getInstance()->isPlaying())
        SoundManager::getInstance()->resumeBgm();
    TimerUtil::getInstance()->updateTimer();

    GameManager* game = GameManager::getInstance();
    if (checkInternetConnected() && game->getCurrentSceneType() == SCENE_EPISODE)
        game->onLoadUserInfo(USER_INFO_WITH_DAILY);
}

} // namespace velmora

engine::Application* createApplication()
{
    engine::setLogTag(velmora::kTitle);
    engine::writeLog(engine::LogLevel::Debug, "creating the application");
    return engine::immortal<velmora::GameApplication>();
}
