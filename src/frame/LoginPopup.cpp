/*
 * Builds the sign-in popup from its frame, title, Facebook button and close button. A press only
 * starts the login and leaves the popup open; it closes when "facebook_loginupdate" arrives, which
 * it listens for from the moment it enters.
 */
#include "frame/LoginPopup.h"

#include "host/LoginUtil.h"
#include "ui/Kit.h"

namespace velmora {

bool LoginPopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({637, 398}), {0, -6});
    place(kit::title("common_button_login", {550, 120}), {0, 110});
    place(kit::brownPanel({587, 209}, kit::kLargeCorners), {0, -70});
    place(kit::button("images/common/btn/btn_facebook_signin.png", [this] { onFacebookSignIn(); }), {0, -70});
    place(kit::closeButton(this), {304, 179});
    return true;
}

void LoginPopup::onEnter()
{
    BasePopup::onEnter();
    listen("facebook_loginupdate", [this] { loginUpdate(); });
}

void LoginPopup::onFacebookSignIn()
{
    LoginUtil::getInstance()->login(LOGIN_FACEBOOK);
}

void LoginPopup::onAppleSignIn()
{
    LoginUtil::getInstance()->login(LOGIN_APPLE);
}

} // namespace velmora
