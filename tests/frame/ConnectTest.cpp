#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "frame/LoginPopup.h"
#include "frame/LoginScene.h"
#include "support/GameTest.h"

using namespace velmora;
using desktop::Fault;

namespace {

class Connect : public GameTest {
protected:
    static UserInfo& user() { return *UserInfo::getInstance(); }
};

TEST_F(Connect, TheLoginButtonLogsInAndOutAndSurvivesACancelledLogin)
{
    player.openGame();
    host.logins.next(desktop::LoginEnding::Cancelled);

    for (const bool loggedIn : {false, true, false}) {
        player.tapPicture("images/common/icon/facebook.png");
        player.wait(1);
        EXPECT_TRUE(player.sees(loggedIn ? "common_button_logout" : "common_button_login"));
        EXPECT_EQ(user().m_IsGuest, !loggedIn);
    }
}

TEST_F(Connect, TheSignInPopupClosesWhenTheLoginReports)
{
    player.openGame();
    player.find<LoginScene>()->onShowLoginPopup();
    player.tapPicture("images/common/btn/btn_facebook_signin.png");
    player.wait(1);

    EXPECT_FALSE(player.find<LoginPopup>());
    EXPECT_TRUE(player.sees("common_button_logout"));
}

TEST_F(Connect, ARefusalLogsOutAndShowsTheServersReason)
{
    host.setLoggedIn(true);
    server.script(Fault::json(R"({"packet_status":201,"packet_reason":"Closed for lunch"})"), "mobile/connect");
    player.pressPlay();

    EXPECT_TRUE(player.sees("Closed for lunch"));
    EXPECT_TRUE(player.sees("common_button_login"));
    EXPECT_EQ(player.scene(), SCENE_LOGIN);
    EXPECT_EQ(settings().getString("user_idx"), "");
}

TEST_F(Connect, OnlyAnotherPlayersIndexEmptiesTheStore)
{
    settings().setString("user_idx", "5");
    player.openGame();
    DatabaseUtil::getInstance()->execute("INSERT INTO tbl_stage VALUES (1, 1, 1, 3, 9000, 1)");
    server.script(Fault::httpStatus(503), "getUserInfoAll", server.kAlways);

    const std::pair<std::string, int> rowsLeft[] = {{R"(,"useridx":"5")", 1}, {"", 1}, {R"(,"useridx":"05")", 0}};
    for (const auto& [member, rows] : rowsLeft) {
        server.script(Fault::json(R"({"packet_status":0,"userid":"a","userkey":"b")" + member + "}"), "mobile/connect");
        GameManager::getInstance()->connect(true);
        player.settle();
        EXPECT_EQ(DatabaseUtil::getInstance()->getValue("SELECT COUNT(*) FROM tbl_stage"), rows) << member;
    }
}

} // namespace
