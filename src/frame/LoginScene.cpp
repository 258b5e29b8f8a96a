/*
 * Lets the player log in or out and start the game. A press on the login button disables it, and
 * `loginUpdate`, called by the login event and by a timer, redraws it from the login type and
 * enables it again. The play button hands over to `GameManager::connect`, which takes care of the
 * next scene.
 */
#include "frame/LoginScene.h"

#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "frame/GameManager.h"
#include "frame/LoginPopup.h"
#include "host/LoginUtil.h"

#include <cmath>

namespace velmora {
namespace {

constexpr const char* kLoginCountKey = "velmora_login_count";
constexpr float kRefreshSeconds = 10;

bool isLoggedIn()
{
    return LoginUtil::getInstance()->getLoginType() != LOGIN_NONE;
}

Node* buttonSheet(const char* file)
{
    return kit::ninePatch(file, kit::kSmallCorners, {246, 76});
}

} // namespace

void LoginScene::onEnterFinished()
{
    listen("facebook_loginupdate", [this] { loginUpdate(); });
    const float middle = GameConfig::center().x;

    m_LoginButton =
        kit::button(buttonSheet("images/common/btn/btn_bb.png"), {"btn_sans_002", 40, "common_button_login", 60, 6, 10},
                    [this] { loginButtonCallback(); });
    m_LoginButton->setTag(0);
    m_LoginButton->addIcon(kit::picture("images/common/icon/facebook.png"), 50, 6);
    add(m_LoginButton, {middle - 130, 92});
    // The button is built in its logged-out look, so an existing login has to be applied to it at
    // once.
    loginUpdate();

    add(kit::button(buttonSheet("images/common/btn/btn_yb.png"), {"btn_sans_001", 40, "common_button_play", 0, 6, 2},
                    [this] { playButtonCallback(); }),
        {middle + 130, 92});

    // Redraws the button even if no login event has come, which also frees it after a press that
    // got no answer.
    schedules().after("refresh", kRefreshSeconds, [this](float dt) { onUpdate(dt); });
}

void LoginScene::onUpdate(float)
{
    loginUpdate();
}

void LoginScene::loginUpdate()
{
    const bool loggedIn = isLoggedIn();
    m_LoginButton->changeTextrue(
        buttonSheet(loggedIn ? "images/common/btn/btn_nb.png" : "images/common/btn/btn_bb.png"));
    m_LoginButton->setTextCode(loggedIn ? "common_button_logout" : "common_button_login");
    m_LoginButton->setEnabled(true);
    // Any login type clears the flag here, whereas `GameManager::connect` sets it again and
    // accepts only Facebook.
    UserInfo::getInstance()->m_IsGuest = !loggedIn;
}

void LoginScene::loginButtonCallback()
{
    // Stays disabled until `loginUpdate`, so a second press cannot start another login or logout
    // meanwhile.
    m_LoginButton->setEnabled(false);
    if (isLoggedIn())
        LoginUtil::getInstance()->logout();
    else
        LoginUtil::getInstance()->login(LOGIN_FACEBOOK);
}

void LoginScene::playButtonCallback()
{
    // A missing count starts at 1, and a stored fraction is dropped first, so 3.7 becomes 4.
    settings().setDouble(kLoginCountKey, std::trunc(settings().getDouble(kLoginCountKey, 0)) + 1);
    settings().flush();
    GameManager::getInstance()->connect(false);
}

void LoginScene::onShowLoginPopup()
{
    if (isLoggedIn())
        LoginUtil::getInstance()->logout();
    else
        GameManager::getInstance()->showPopup(LoginPopup::create());
}

} // namespace velmora
