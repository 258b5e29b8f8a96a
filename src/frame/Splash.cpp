/*
 * Adds a spinner to the title layer, signs in to the game services and goes on to the login scene
 * when "update_game_center" arrives.
 */
#include "frame/Splash.h"

#include "frame/GameManager.h"
#include "host/GameCenterUtil.h"
#include "ui/SpriteAnimation.h"

namespace velmora {

bool Splash::init()
{
    if (!TitleLayer::init())
        return false;

    if (auto* spinner = add(kit::strip(kSpinner, {45, 45}), {GameConfig::center().x, 102}))
        spinner->runAnimation(SpriteAnimation::kForever, true, false);
    return true;
}

void Splash::onEnter()
{
    // Listening comes first, so an event sent during `signin` itself is not missed.
    listen("update_game_center", [this] { onLoginComplete(); });
    GameCenterUtil::getInstance()->signin();
}

void Splash::onLoginComplete()
{
    GameManager::getInstance()->changeScene(SCENE_LOGIN);
}

} // namespace velmora
