/*
 * Passes login requests on to the host and copies its reports into UserInfo. A login gives no
 * result at once: the host's answer arrives in onLoginCallback, which init has to register
 * beforehand. That callback stores the account's details and then sends the event that tells the
 * rest of the game to look again.
 */
#include "host/LoginUtil.h"

#include "data/UserInfo.h"
#include "engine/scene/Events.h"
#include "host/HostBridge.h"
#include "host/Share.h"
#include "util/Engine.h"
#include "util/JsonUtil.h"

#include <fmt/core.h>

namespace velmora {

LoginUtil* LoginUtil::getInstance()
{
    return immortal<LoginUtil>();
}

void LoginUtil::init()
{
    initLogin(std::bind_front(&LoginUtil::onLoginCallback, this));
}

void LoginUtil::login(int type)
{
    loginCall(type);
}

// Only the guest flag and the token change here; the email and the social id stay in UserInfo.
void LoginUtil::logout()
{
    UserInfo* user = UserInfo::getInstance();
    user->m_IsGuest = true;
    user->m_AccessToken.clear();
    logoutCall();
}

LoginType LoginUtil::getLoginType() const
{
    return getLoginTypeCall() ? LOGIN_FACEBOOK : LOGIN_NONE;
}

std::string LoginUtil::getFBAccessToken() const
{
    return getfbAccessToken();
}

void LoginUtil::userInfo()
{
    fetchUserInfo(getLoginType());
}

void LoginUtil::shareStageClear(int stage)
{
    share(stageClearPage(stage), "posting_msg_stageclear", fmt::format("stage/{}.png", stage));
}

void LoginUtil::onLoginCallback(bool /*ok*/, const std::string& text)
{
    // A text that is no JSON object leaves the user as it was, yet the event below is still sent.
    if (const JsonDocument report = JsonUtil::parse(text); report.IsObject()) {
        UserInfo* user = UserInfo::getInstance();
        user->m_Email = JsonUtil::getStr(report, "email");
        user->m_SocialUserId = JsonUtil::getStr(report, "userid");
        user->m_AccessToken = JsonUtil::getStr(report, "accesstoken");
    }
    dispatch("facebook_loginupdate");
}

} // namespace velmora
