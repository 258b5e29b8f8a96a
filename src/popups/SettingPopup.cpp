/*
 * Lays out the settings and joins its buttons to static handlers that pass the work on to a helper
 * or another popup. The login button changes while the popup is open: its handler starts a logout
 * or shows the login popup, and the "facebook_loginupdate" event then brings onLoginUpdate to
 * redraw it. The player's id shown at the bottom is also the one sent with a support mail.
 */
#include "popups/SettingPopup.h"

#include "data/BuildSettings.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "frame/LoginPopup.h"
#include "host/HostBridge.h"
#include "host/LoginUtil.h"
#include "host/ShareUtil.h"
#include "popups/LanguagePopup.h"
#include "popups/RatePopup.h"
#include "ui/Kit.h"
#include "ui/SoundSwitches.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

constexpr int kLoginTag = 1;
constexpr float kButtonWidth = 266;
constexpr char kYellow[] = "images/common/btn/btn_yellow.png";
constexpr char kBlue[] = "images/common/btn/btn_blue.png";
constexpr char kSocialIcon[] = "images/common/icon/facebook.png";

bool isLoggedIn()
{
    // Relies on LOGIN_NONE being lower than each real login type.
    return LoginUtil::getInstance()->getLoginType() > LOGIN_NONE;
}

// The best name that support can find the player by.
std::string playerId()
{
    // m_UserIdx comes first, then m_PlayerId; getUniqueIdentifier serves when both are empty.
    const UserInfo* user = UserInfo::getInstance();
    if (!user->m_UserIdx.empty())
        return user->m_UserIdx;
    return user->m_PlayerId.empty() ? getUniqueIdentifier() : user->m_PlayerId;
}

// The sheet and labelLoginButton's caption both depend on isLoggedIn, so they have to be renewed
// together.
Node* loginSheet()
{
    return kit::wideSheet(isLoggedIn() ? "images/common/btn/btn_navy.png" : kBlue, kButtonWidth);
}

void labelLoginButton(SpriteButton* button, int iconWidth)
{
    if (isLoggedIn())
        button->setTextBox("btn_sans_003", 35, "common_button_logout", iconWidth, 6, 2);
    else
        button->setTextBox("btn_sans_002", 35, "common_button_login", iconWidth, 6, 2);
}

SpriteButton* iconButton(Node* sheet, const char* style, const std::string& code, const char* icon, int iconY,
                         kit::Click click)
{
    SpriteButton* button = kit::button(sheet, {style, 35, code, 58, 6, 5}, std::move(click));
    button->addIcon(kit::picture(icon), 50, iconY);
    return button;
}

SpriteButton* lowerButton(const std::string& code, const char* icon, kit::Click click)
{
    return iconButton(kit::wideSheet(kYellow, kButtonWidth, {20, 20, 105, 37}), "btn_sans_001", code, icon, 5,
                      std::move(click));
}

} // namespace

bool SettingPopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    placeTopLeft(kit::brownFrame({616, 450}), {480, 324});
    placeTopLeft(kit::title("popup_title_setting", {250, 50}), {480, 151});
    placeTopLeft(SoundSwitches::create(), {480, 233});

    // oneShot keeps a second tap from starting another login or logout; onLoginUpdate enables the
    // button again.
    SpriteButton* login = placeTopLeft(kit::oneShot(kit::button(loginSheet(), onFacebookHandler)), {345, 323});
    login->setTag(kLoginTag);
    login->addIcon(kit::picture(kSocialIcon), 50, 8);
    labelLoginButton(login, 50);

    placeTopLeft(iconButton(kit::wideSheet(kBlue, kButtonWidth), "btn_sans_002", "common_button_fanpage", kSocialIcon,
                            8, onFanpageHandler),
                 {615, 323});
    placeTopLeft(iconButton(kit::wideSheet(kYellow, kButtonWidth), "btn_sans_001", "common_button_invite",
                            "images/popup/common/icon_invite.png", 8, onInviteHandler),
                 {345, 390});
    // This caption is the name of the current language, taken when the popup is built.
    placeTopLeft(lowerButton(LanguagePopup::currentNameCode(), "images/popup/common/icon_lang.png", onChangeLanguage),
                 {615, 390});
    placeTopLeft(lowerButton("common_button_review", "images/popup/common/icon_rate.png", onRateUsHandler), {345, 457});
    placeTopLeft(lowerButton("common_button_support", "images/popup/common/icon_support.png", onSupportHandler),
                 {615, 457});

    placeTopLeft(
        kit::label(StringUtil::format(kit::textOf("common_txt_userid"), playerId()), {250, 40}, "popup_arial_011", 20),
        {480, 510});
    placeTopLeft(kit::closeButton(this), {774, 113});

    listen("facebook_loginupdate", [this] { onLoginUpdate(); });
    return true;
}

void SettingPopup::onLoginUpdate()
{
    // After a logout, for example, the sheet turns blue, the caption becomes the login one, no
    // connect follows and m_IsGuest becomes true.
    auto* login = m_Content->childByTag<SpriteButton>(kLoginTag);
    login->changeTextrue(loginSheet());
    login->setEnabled(true);
    labelLoginButton(login, 0);

    if (isLoggedIn())
        GameManager::getInstance()->connect(true);
    UserInfo::getInstance()->m_IsGuest = !isLoggedIn();
}

void SettingPopup::onFacebookHandler()
{
    // Nothing on the button is redrawn here, since the login state may not have changed yet; the
    // event reports when it has.
    if (isLoggedIn())
        LoginUtil::getInstance()->logout();
    else
        GameManager::getInstance()->showPopup(LoginPopup::create());
}

void SettingPopup::onFanpageHandler()
{
    openURL(buildSettings().fanPageUrl);
}

void SettingPopup::onInviteHandler()
{
    ShareUtil::getInstance()->inviteRequest();
}

void SettingPopup::onChangeLanguage()
{
    GameManager::getInstance()->showPopup(LanguagePopup::create());
}

void SettingPopup::onRateUsHandler()
{
    // Goes straight to the review page, with no in-app request, and sets the same flag as
    // RatePopup, but leaves the settings open.
    openReviewPage();
    RatePopup::neverAskAgain();
}

void SettingPopup::onSupportHandler()
{
    sendSupportMail(playerId());
}

} // namespace velmora
