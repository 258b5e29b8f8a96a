/*
 * Checks how the game connects, logs in, loads the player and recovers when an answer is refused,
 * damaged or late. A test first arranges the simulated server and host, then acts through the
 * player or the game manager, lets the game settle and looks at the screen, the user data and the
 * recorded requests. Faults are scripted by command name and have to be in place before the action
 * that sends that command. The server keeps what it was sent, so tests that count requests may
 * first make it forget the earlier ones.
 */
#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "frame/LoginPopup.h"
#include "frame/LoginScene.h"
#include "frame/ProgressPopup.h"
#include "frame/SystemPopup.h"
#include "host/HostBridge.h"
#include "net/NetworkHandler.h"
#include "support/GameTest.h"
#include "util/JsonUtil.h"

#include <fmt/format.h>

using namespace velmora;
using desktop::Fault;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace {

class Connect : public GameTest {
protected:
    static UserInfo& user() { return *UserInfo::getInstance(); }
    static GameManager& manager() { return *GameManager::getInstance(); }

    // What the latest such command holds between its name and the envelope, as "key=value key=value".
    std::string paramsOf(std::string_view command) const
    {
        const std::vector<desktop::Command> sent = server.requests(command);
        // Without this the call to back() below would read an empty vector; the text also makes a
        // failed comparison say why.
        if (sent.empty())
            return "(not sent)";

        std::vector<std::string> params;
        for (const auto& [key, value] : sent.back().members) {
            // The envelope starts at "version", so the loop ends there and depends on the members
            // keeping the order in which they were sent.
            if (key == "version")
                break;
            if (key != "cmd")
                params.push_back(fmt::format("{}={}", key, value));
        }
        return fmt::to_string(fmt::join(params, " "));
    }
};

TEST_F(Connect, PlayLoadsThePlayerFromTheServerAndLaterFromTheStore)
{
    server.arrange([](desktop::PlayerRecord& record) {
        record.clearStages(7, 2);
        record.gems = 345;
    });
    // Runs once online in an earlier run and once offline, where the same values can only come
    // from what the first run stored. The login count of 2 shows that the offline start counts as
    // well.
    const auto expectLoaded = [&] {
        player.pressPlay();
        EXPECT_EQ(user().m_Stage, 7);
        EXPECT_EQ(user().m_Coin, 345);
        EXPECT_EQ(user().getStageCount(7, false), 2);
    };

    inEarlierRun(expectLoaded);
    host.setOnline(false);
    expectLoaded();

    EXPECT_EQ(settings().getDouble("velmora_login_count", 0), 2);
}

TEST_F(Connect, TheLoginButtonLogsInAndOutAndSurvivesACancelledLogin)
{
    player.openGame();
    host.logins.next(desktop::LoginEnding::Cancelled);

    // The first tap meets the cancelled login and leaves the guest as he was, the second logs in
    // and the third logs out.
    for (const bool loggedIn : {false, true, false}) {
        player.tapPicture("images/common/icon/facebook.png");
        player.wait(1);
        EXPECT_TRUE(player.sees(loggedIn ? "common_button_logout" : "common_button_login"));
        EXPECT_EQ(user().m_IsGuest, !loggedIn);
    }
}

TEST_F(Connect, TheLoginIconStandsClearOfTheLongestLabels)
{
    setLanguage("fr"); // "Connexion" and "Déconnexion" fill the label's box
    player.openGame();
    // Brings a node's own box into world coordinates, so that the icon and the label can be
    // compared whatever their parents are.
    const auto onScreen = [](const Node* node) { return node->toWorldTransform().apply(Rect({0, 0}, node->size())); };

    for (const char* label : {"common_button_login", "common_button_logout"}) {
        ASSERT_TRUE(player.sees(label));
        const Rect icon = onScreen(player.findPicture("images/common/icon/facebook.png"));
        const Rect text = onScreen(player.findText(label));
        EXPECT_LT(icon.maxX(), text.x) << label;
        // Makes sure that the label really is a long one; with a short text the check above would
        // prove little.
        EXPECT_GT(text.width, 150) << label;
        // Tapping logs in, which puts up the other label for the second pass.
        player.tapPicture("images/common/icon/facebook.png");
        player.wait(1);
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
    // The status of 201 turns the answer into a refusal. The host was logged in beforehand, so the
    // login label seen afterwards shows that the refusal logged it out.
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
    // The full load keeps failing, so the stage table can be neither refilled nor changed by it,
    // and the row count depends on the connect answer alone.
    server.script(Fault::httpStatus(503), "getUserInfoAll", server.kAlways);

    // The same index and a missing one both keep the row. "05" counts as another player although
    // it is the same number, because the index is compared as text. Each member starts with a
    // comma since it is pasted into the middle of the answer.
    const std::pair<std::string, int> rowsLeft[] = {{R"(,"useridx":"5")", 1}, {"", 1}, {R"(,"useridx":"05")", 0}};
    for (const auto& [member, rows] : rowsLeft) {
        server.script(Fault::json(R"({"packet_status":0,"userid":"a","userkey":"b")" + member + "}"), "mobile/connect");
        manager().connect(true);
        player.settle();
        EXPECT_EQ(DatabaseUtil::getInstance()->getValue("SELECT COUNT(*) FROM tbl_stage"), rows) << member;
    }
}

TEST_F(Connect, EachLoadingCommandCarriesItsKeysInOrderAndNoSecretIsLogged)
{
    settings().setString("player_id", "p7");
    host.setLocale("de", "AT");
    host.setLoggedIn(true);
    player.pressPlay();
    // Each of these calls sends a loading command of its own, and settling lets the queue send
    // them before the next state is set up.
    manager().onLoadUserInfo(USER_INFO_PLAIN);
    manager().episodeLoading(1);
    player.settle();
    user().m_UnlimitedItemType = ITEM_SHIELD;
    manager().stageLoading(3, true, "010");
    player.settle();

    EXPECT_EQ(paramsOf("mobile/connect"),
              fmt::format("accesstoken={} isguest=0 login=1 deviceid={} language=de country=AT agent={} playerid=p7",
                          getfbAccessToken(), getUniqueIdentifier(), getUserAgent()));
    EXPECT_EQ(paramsOf("getUserInfoAll"), "maxepisode=27 checkdaily=1 checkoffer=1");
    EXPECT_EQ(paramsOf("getUserInfo"), "maxepisode=27 checkoffer=1");
    EXPECT_EQ(paramsOf("getUserEpisode"), "episode=1 maxepisode=27 checkdaily=1 checkoffer=1");
    EXPECT_EQ(paramsOf("stage/postStageStart"), "episode=1 stage=3 itemuse=010 unlimited_type=2 gametype=2");

    // An empty secret would be found in any log and fail here, so the check also demands that all
    // three have been filled in.
    for (const std::string& secret :
         {getfbAccessToken(), user().m_UserKey, NetworkHandler::getInstance()->m_SessionKey})
        EXPECT_THAT(log(), Not(HasSubstr(secret)));
}

TEST_F(Connect, TheForegroundReloadsThePlayerOnTheMapOnly)
{
    server.arrange([](desktop::PlayerRecord& record) { record.clearStages(2); });
    player.openMap();
    // Changed only after the map has loaded, so a balance of 999 can only come from a reload.
    server.arrange([](desktop::PlayerRecord& record) { record.gems = 999; });

    player.leaveApp(30);
    player.settle();
    EXPECT_EQ(paramsOf("getUserInfo"), "maxepisode=27 checkoffer=1 checkdaily=1");
    EXPECT_EQ(user().m_Coin, 999);

    player.startStage(3);
    player.leaveApp(30);
    player.settle();
    // Still the one request from the map: coming back to a running stage must not load the player
    // again.
    EXPECT_THAT(server.requests("getUserInfo"), SizeIs(1));
}

TEST_F(Connect, AReconnectThatCompletesInAStageLeavesItPlayable)
{
    server.arrange([](desktop::PlayerRecord& record) {
        record.clearStages(1);
        record.gems = 999;
    });
    host.setOnline(false);
    player.openMap();
    manager().stageLoading(2, false, "000");
    player.waitForPlay();
    // Holding a reference keeps the old scene's memory from being reused, so the comparison of
    // addresses below cannot mistake a new scene for it.
    const Ref<Scene> stage = manager().getCurrentScene();

    host.setOnline(true);
    manager().connect(true);
    player.settle();

    EXPECT_EQ(user().m_Coin, 999);
    EXPECT_EQ(manager().getCurrentScene(), stage.get());
    EXPECT_FALSE(player.find<ProgressPopup>());
    // Finishing the stage and finding its score on the server shows that the reconnect neither
    // blocked the input nor broke the report.
    player.findAllDifferences();
    EXPECT_GT(server.bestScoreOf(2), 0);
}

// The command's real answer, with a session key of that many bytes.
Fault withSessionKeyOf(std::size_t bytes)
{
    return Fault::rewritten([bytes](const std::string& json) {
        JsonDocument answer = JsonUtil::parse(json);
        // Passing the allocator makes the document copy the text; otherwise it would point into
        // the temporary string, which is gone after this line.
        answer["sessionkey"].SetString(std::string(bytes, 'x').c_str(), answer.GetAllocator());
        return JsonUtil::write(answer);
    });
}

// A key too long for any request to carry would leave every one of them unanswered: it is refused where it arrives,
// and the next request finds no session and logs in for one.
TEST_F(Connect, ASessionKeyTooLongForAnyRequestIsRefusedWhereItArrives)
{
    player.openMap();
    server.forgetRequests();
    // 1 << 20 is the 1048576 bytes that the log line below names.
    server.script(withSessionKeyOf(1 << 20), "mobile/connect");
    manager().connect(true);
    player.settle();
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_FALSE(player.find<SystemPopup>());
    EXPECT_THAT(server.requests("login"), SizeIs(1));
    EXPECT_THAT(log(), HasSubstr("a session key of 1048576 bytes was refused"));

    server.expireSession();
    // One byte over the bound. The expired session forces a login, this answer to it is refused,
    // and another login follows, which makes three with the one counted above.
    server.script(withSessionKeyOf(NetworkHandler::kLongestSessionKey + 1), "login");
    server.arrange([](desktop::PlayerRecord& record) { record.gems = 777; });
    player.leaveApp(30);
    player.settle();
    EXPECT_EQ(user().m_Coin, 777);
    EXPECT_THAT(server.requests("login"), SizeIs(3));
    EXPECT_FALSE(player.find<SystemPopup>());
    for (const desktop::Command& request : server.requests())
        EXPECT_LE(request.text("sessionkey").size(), NetworkHandler::kLongestSessionKey) << request.name;
}

// The other side of the bound: a key of exactly the longest length is taken, and the first load
// after the connect carries it whole.
TEST_F(Connect, ASessionKeyAsLongAsTheBoundIsCarried)
{
    player.openMap();
    server.forgetRequests();
    server.script(withSessionKeyOf(NetworkHandler::kLongestSessionKey), "mobile/connect");
    manager().connect(true);
    player.settle();
    const std::vector<desktop::Command> loads = server.requests("getUserInfoAll");
    ASSERT_THAT(loads, Not(testing::IsEmpty()));
    EXPECT_EQ(loads.front().text("sessionkey"), std::string(NetworkHandler::kLongestSessionKey, 'x'));
}

// An answer may switch scenes under the restart popup. The popup leaves with the old scene and gives up what waited
// before it, and nothing that the entering scene asked for.
TEST_F(Connect, ARestartPopupSweptAwayByASceneSwitchSparesTheNextScenesRequests)
{
    player.openMap();
    bool earlierAnswered = false;
    // The flag is set for a failure too, so finding it false at the end means that the request was
    // dropped and not merely answered badly.
    queueRequest("getUserInfo", Offline::Capable, {}, [&](bool, JsonDocument&) { earlierAnswered = true; });
    // Fails as many attempts as the handler allows, so that it gives up and the restart popup
    // appears.
    server.script(Fault::packetStatus(PACKET_ERROR), "mobile/connect", NetworkHandler::m_FailMaxCount);
    manager().connect(true);
    player.settle();
    ASSERT_TRUE(player.sees("common_button_restart"));

    manager().changeScene(SCENE_EPISODE);
    bool laterAnswered = false;
    manager().showProgress(false);
    // This callback alone takes the progress popup away. Had the old popup swept this request out
    // with the others, the progress popup would stay up over the new scene.
    queueRequest("getUserInfo", Offline::Capable, {}, [&](bool ok, JsonDocument&) {
        laterAnswered = ok;
        manager().hideProgress();
    });
    player.settle();

    EXPECT_FALSE(earlierAnswered);
    EXPECT_TRUE(laterAnswered);
    EXPECT_FALSE(player.find<ProgressPopup>());
    EXPECT_FALSE(player.find<SystemPopup>());
}

} // namespace
