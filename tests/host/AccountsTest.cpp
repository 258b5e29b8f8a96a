/*
 * Checks the social login and the game service against the simulated host. The fixture initialises
 * both utilities and counts their two global events by name. Host answers arrive through the
 * scheduler, so tests advance it before they look, or call the native callback themselves to
 * report something unusual.
 */
#include "data/UserInfo.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Settings.h"
#include "engine/scene/Events.h"
#include "host/GameCenterUtil.h"
#include "host/LoginUtil.h"
#include "support/Sandbox.h"

using namespace velmora;
using testing::ElementsAre;

namespace {

class Accounts : public Sandbox {
protected:
    Accounts()
    {
        login->init();
        services->init();
        for (const char* name : {"facebook_loginupdate", "update_game_center"})
            listenGlobally(name, [this, name](const Event&) { ++heard[name]; });
    }

    desktop::DesktopHost host;
    LoginUtil* login = LoginUtil::getInstance();
    GameCenterUtil* services = GameCenterUtil::getInstance();
    UserInfo* user = UserInfo::getInstance();
    std::map<std::string, int> heard;
};

TEST_F(Accounts, ALoginBringsTheIdentityAndALogoutTakesTheTokenAtOnce)
{
    login->login(LOGIN_FACEBOOK);
    globalScheduler().advance(1);
    EXPECT_EQ(heard["facebook_loginupdate"], 1);
    EXPECT_EQ(login->getLoginType(), LOGIN_FACEBOOK);
    EXPECT_NE(user->m_AccessToken, "");
    EXPECT_EQ(user->m_AccessToken, login->getFBAccessToken());

    // Set by hand so that the logout has something to change. Nothing advances the scheduler
    // between the logout and the checks, so its effect must be immediate.
    user->m_IsGuest = false;
    login->logout();
    EXPECT_TRUE(user->m_IsGuest);
    EXPECT_EQ(user->m_AccessToken, "");
    EXPECT_EQ(login->getLoginType(), LOGIN_NONE);
}

TEST_F(Accounts, EveryLoginReportIsAnnouncedButOnlyAnObjectChangesTheIdentity)
{
    // Even a report flagged false fills in the identity when it holds an object. The three that
    // follow are empty, not JSON, or an array; they are announced, which makes four, but leave the
    // identity alone.
    native::onFacebookCallback(false, R"({"email":"a@b.example","userid":"7"})");
    for (const char* text : {"", "cancelled", "[1]"})
        native::onFacebookCallback(true, text);

    EXPECT_EQ(heard["facebook_loginupdate"], 4);
    EXPECT_EQ(user->m_Email, "a@b.example");
    EXPECT_EQ(user->m_SocialUserId, "7");
}

TEST_F(Accounts, ASignInIsAnnouncedAndStoredWhateverItsResult)
{
    for (const bool succeeds : {false, true}) {
        host.setSignInSucceeds(succeeds);
        services->signin();
        globalScheduler().advance(1);

        // The default is the opposite of the expected value, so a setting that was never written
        // fails the check.
        EXPECT_EQ(settings().getBool("use_gamecenter", !succeeds), succeeds);
        EXPECT_EQ(services->getPlayerId().empty(), !succeeds);
    }
    EXPECT_EQ(heard["update_game_center"], 2);
}

TEST_F(Accounts, ScoresAndAchievementsGoUnderTheIdsThatTheServiceKnows)
{
    services->playSubmitStarCount(42);
    services->playLandMarkAchieved(108);

    EXPECT_THAT(host.calls("submitLeaderboard"), ElementsAre(ElementsAre("velmora_leaderboard", "42")));
    EXPECT_THAT(host.calls("submitAchieved"), ElementsAre(ElementsAre("achievement_108", "0")));
}

} // namespace
