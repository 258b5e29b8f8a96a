/*
 * Drives the game's request queue against a local server that can refuse, hold or spoil its
 * answers, and checks that finished stages and purchases are neither lost nor counted twice. Tests
 * queue requests through ask() or by real play, let the game settle, and compare what the server
 * received with the completions the game reported. Stages finished offline become stored rows,
 * which go out as a sync ahead of the next request. Several tests then mend the server and demand
 * the stage through expectRecoveryWith().
 */
#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "frame/ProgressPopup.h"
#include "frame/SystemPopup.h"
#include "host/HostBridge.h"
#include "host/IapUtil.h"
#include "net/NetworkHandler.h"
#include "stage/StageComplete.h"
#include "support/GameTest.h"
#include "support/ServerFaults.h"

#include <thread>

using namespace velmora;
using desktop::Fault;
using desktop::LocalServer;
using testing::ElementsAre;
using namespace serverfaults;

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

constexpr char kCompleted[] = "stage/postStageCompleted";
constexpr char kBuy[] = "payment/postBuyProduct";
constexpr char kOneHintForGems[] = "5ab635ff5a6f6"; // 29 gems
// Title keys by which the tests tell the network popups apart.
constexpr char kReconnect[] = "popup_title_reconnect";
constexpr char kRestart[] = "popup_title_restart";
constexpr char kCheckConnection[] = "popup_title_check_connect";

} // namespace

class RequestQueue : public GameTest {
protected:
    // Stages 1 and 2 are done beforehand, so a report of stage 3 or 4 is news to the server and
    // starsOf() can prove that it arrived.
    RequestQueue()
    {
        server.arrange([](desktop::PlayerRecord& record) { record.clearStages(2); });
    }

    // Forgets the requests of the start-up, so that the commands a test counts begin with its own.
    void connect()
    {
        player.pressPlay();
        player.wait(1);
        server.forgetRequests();
    }

    // Records one entry for each completion. A request that is dropped or still queued leaves
    // none, so an empty list means neither success nor failure was reported.
    void ask(std::string_view command, RequestParams params = {}, Offline offline = Offline::Capable)
    {
        queueRequest(command, offline, params, [this](bool ok, JsonDocument&) { completions.push_back(ok); });
    }

    void reportStage(int stage)
    {
        ask(kCompleted, {{"stage", stage}, {"episode", 1}, {"bestscore", 9000}, {"star", 3}, {"gametype", 1}});
    }

    // Leaves a row for the next sync without the server hearing of the stage. The completion of
    // the offline report is cleared, because the tests count only what comes afterwards.
    void finishOffline(int stage)
    {
        host.setOnline(false);
        reportStage(stage);
        player.settle();
        host.setOnline(true);
        completions.clear();
    }

    // The names in the order the server received them, repeats and spoiled requests included.
    std::vector<std::string> commands() const
    {
        std::vector<std::string> names;
        for (const desktop::Command& command : server.requests())
            names.push_back(command.name);
        return names;
    }

    // The server mends, and the player presses the button that is offered.
    void recover()
    {
        // Scripted faults and refused connections are separate settings, so both have to be lifted
        // before a button is pressed, or the retry would fail again.
        server.clearScript();
        server.refuseConnections(false);
        for (const char* button : {"common_button_okay", "common_button_retry", "common_button_restart"}) {
            if (player.sees(button))
                player.tapText(button);
        }
        // A restart can lead back to the login scene, where nothing goes on until play is pressed.
        if (player.scene() == SCENE_LOGIN)
            player.pressPlay();
        player.settle();
    }

    // And the stage must arrive.
    void expectRecoveryWith(int stage)
    {
        recover();
        // Stored rows do not go out by themselves; they need a request to travel ahead of. This
        // one gives a waiting sync its chance before the server is asked for the stage.
        ask("getUserInfo");
        player.settle();
        EXPECT_EQ(server.starsOf(stage), 3);
        EXPECT_FALSE(DatabaseUtil::getInstance()->hasSync());
        EXPECT_FALSE(network().hasQueue());
    }

    // A purchase of one hint with gems; `deliveries` counts its completions.
    void buyHint()
    {
        const auto delivered = [this] { ++deliveries; };
        IapUtil::getInstance()->buyProduct(kOneHintForGems, delivered, IAP_GEM);
    }

    static NetworkHandler& network() { return *NetworkHandler::getInstance(); }

    std::vector<bool> completions;
    int deliveries = 0;
};

TEST_F(RequestQueue, ARequestWhoseSessionWasLostIsSentAgainWithASecondEnvelope)
{
    connect();
    // This store is what makes the expected envelopes carry devicetype 6.
    host.setStore("onestore");
    const std::string oldKey = network().m_SessionKey;
    server.expireSession();
    // The key z is given twice and out of alphabetical order, with quotes, an accent and an emoji,
    // so sorting, merging or bad escaping would show in the members received.
    ask("getUserInfo", {{"z", "\"é\" & 😀"}, {"a", 1}, {"z", ""}});
    player.settle();

    const auto enveloped = [](Members members, const std::string& key) {
        members.insert(members.end(),
                       {{"version", getAppVersion()}, {"api_version", "3"}, {"sessionkey", key}, {"devicetype", "6"}});
        return members;
    };
    const UserInfo& user = *UserInfo::getInstance();
    // A request is its command, its own parameters in the order given, and then the envelope with
    // the key of that moment.
    const Members first = enveloped({{"cmd", "getUserInfo"}, {"z", "\"é\" & 😀"}, {"a", "1"}, {"z", ""}}, oldKey);
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].members, first);
    // The login goes out with an empty session key, since the old one is no longer valid.
    EXPECT_EQ(
        sent[1].members,
        enveloped(
            {{"cmd", "login"}, {"userid", user.m_UserId}, {"userkey", user.m_UserKey}, {"userkey", user.m_UserKey}},
            ""));
    // The repeat keeps the members of the first attempt, old key included, and appends another
    // envelope with the new key. Both envelopes are therefore expected, the new one last.
    EXPECT_EQ(sent[2].members, enveloped(first, network().m_SessionKey));
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_THAT(log(), testing::Not(testing::HasSubstr(network().m_SessionKey)));
}

TEST_F(RequestQueue, RowsChangedOfflineGoOutBeforeTheNextRequest)
{
    connect();
    finishOffline(3);
    // Being online again is not enough to start a sync, however long the player waits.
    player.wait(5);
    EXPECT_THAT(commands(), ElementsAre());

    ask("getUserInfo");
    ask("getDailyStamp");
    player.settle();
    ASSERT_THAT(commands(), ElementsAre("mobile/sync", "getUserInfo", "getDailyStamp"));
    const desktop::Command sync = server.requests().front();
    // The sync brings a devicetype of its own and the envelope adds another, so the key is listed
    // twice.
    EXPECT_THAT(sync.keys(), ElementsAre("cmd", "stage", "stagelist", "landmarklist", "episodelist", "itemuse",
                                         "userkey", "userid", "devicetype", "deviceid", "playerid", "maxepisode",
                                         "version", "api_version", "sessionkey", "devicetype"));
    // Stage 3 with 3 stars and a score of 9000, as reportStage(3) gave them; the two ones between
    // are the episode and the game type, which are equal here.
    EXPECT_EQ(sync.text("stagelist"), "3|1|1|3|9000");
}

TEST_F(RequestQueue, ASyncIsRepeatedAfterALoginAndARefusedOneKeepsItsRows)
{
    connect();
    finishOffline(3);
    server.expireSession();
    ask("getUserInfo");
    player.settle();
    // The sync meets the expired session first, so it is the one repeated after the login, and
    // getUserInfo waits until it has gone through.
    EXPECT_THAT(commands(), ElementsAre("mobile/sync", "login", "mobile/sync", "getUserInfo"));

    finishOffline(4);
    server.script(Fault::packetStatus(PACKET_REFUSED), "mobile/sync");
    ask("getUserInfo");
    player.settle();
    // A refused sync must not count as delivered, or stage 4 would be gone from the device without
    // having reached the server.
    EXPECT_TRUE(DatabaseUtil::getInstance()->hasSync());
    expectRecoveryWith(4);
}

TEST_F(RequestQueue, NoRowChangesWhileASyncIsInFlight)
{
    connect();
    finishOffline(3);
    server.script(Fault::held(), "mobile/sync");
    // With the answer held, frames that waited for transfers would never get past it.
    frames::setWaitingForTransfers(false);
    ask("getUserInfo");
    player.waitUntil([] { return network().m_State == NET_SYNCING; });

    host.setOnline(false);
    // With the state forced to idle and the host offline, the report of stage 4 would be handled
    // at once, unless the sync in flight holds it back.
    network().m_State = NET_IDLE; // as the end of a connect leaves it
    reportStage(4);
    player.wait(3);
    // The state changes in the game before the request has arrived at the server, so release()
    // must wait until there is something to let go.
    while (server.heldCount() == 0)
        std::this_thread::yield();
    server.release();
    frames::setWaitingForTransfers(true);
    player.settle();
    // The finished sync clears only the row it sent. Had stage 4 been written during the flight,
    // its row could have been cleared with that of stage 3.
    EXPECT_EQ(DatabaseUtil::getInstance()->getStageList(), "4|1|1|3|9000");
}

TEST_F(RequestQueue, AnUnreachableServerIsTriedOnceForEachRequestAndShowsOnePopup)
{
    connect();
    finishOffline(3);
    server.refuseConnections();
    // Two requests can complete offline and two are refused without a connection. Four requests
    // thus give two completions, both false, and a single popup between them.
    ask("getUserInfo");
    ask("getDailyStamp", {}, Offline::Refused);
    ask("getAdminGift", {}, Offline::Refused);
    reportStage(4);
    player.settle();

    EXPECT_THAT(completions, ElementsAre(false, false));
    EXPECT_EQ(player.findAll<SystemPopup>().size(), 1u);
    server.refuseConnections(false);
    expectRecoveryWith(4);
}

TEST_F(RequestQueue, APlayerWhoStartedOfflineIsConnectedOnceForEachRequest)
{
    host.setOnline(false);
    connect();
    finishOffline(3);
    // The fault holds for every command, so a second attempt at the connect or at the request
    // would show up as an extra name.
    server.script(Fault::httpStatus(503), LocalServer::kAnyCommand, LocalServer::kAlways);
    ask("getUserInfo");
    player.settle();
    EXPECT_THAT(commands(), ElementsAre("mobile/connect", "getUserInfo"));
    expectRecoveryWith(3);
}

TEST_F(RequestQueue, AReconnectLeavesThePlayerInAnEarlierCity)
{
    host.setOnline(false);
    connect();
    UserInfo& user = *UserInfo::getInstance();
    // City 2 is opened first and the player then goes back to 1, so the current city is not the
    // furthest one. The failed reconnect must not move the player on to 2.
    user.setLocalEpisodeData(2);
    user.setLocalEpisodeData(1);
    host.setOnline(true);
    server.refuseConnections();
    ask("getUserInfo");
    player.settle();
    EXPECT_EQ(user.getCurrentEpisode(), 1);
}

TEST_F(RequestQueue, AConnectThatNamesNoPlayerIsNotRepeatedForEver)
{
    // The answer reports success but holds no player data. It is given every time, so a game that
    // started over on finding no player would add more commands to the two expected.
    server.script(Fault::json(R"({"packet_status":0})"), LocalServer::kAnyCommand, LocalServer::kAlways);
    player.pressPlay();
    EXPECT_THAT(commands(), ElementsAre("mobile/connect", "getUserInfoAll"));
}

TEST_F(RequestQueue, TheFifthLostConnectionAsksForARestartWhichKeepsTheFinishedStage)
{
    connect();
    server.script(Fault::packetStatus(500), LocalServer::kAnyCommand, LocalServer::kAlways);
    reportStage(3);
    player.settle();
    GameManager::getInstance()->showProgress(false); // it must not cover the button for good
    player.wait(1);
    for (int round = 0; round < 4; ++round)
        player.tapText("common_button_retry");

    EXPECT_TRUE(player.sees(kRestart));
    // The first round and four retries make five rounds of three attempts each, 5 * 3 = 15.
    EXPECT_EQ(commands().size(), 15u);
    expectRecoveryWith(3);
}

// Each answer was cut short after the server had charged, until the game gave the purchase up. Buying again names the
// same payment, which the server has counted already.
TEST_F(RequestQueue, AGemPurchaseGivenUpByTheRestartIsChargedOnceWhenBoughtAgain)
{
    server.arrange([](desktop::PlayerRecord& record) { record.gems = 200; });
    connect();
    server.script(Fault::cutShort(), kBuy, LocalServer::kAlways);
    buyHint();
    player.settle();
    for (int round = 0; round < 4; ++round)
        player.tapText("common_button_retry");
    // Again five rounds of three attempts, and the server has applied the purchase although no
    // whole answer came back.
    EXPECT_EQ(server.requests(kBuy).size(), 15u);
    server.clearScript();
    player.tapText("common_button_restart");
    if (player.scene() == SCENE_LOGIN)
        player.pressPlay();
    // The restart gave the purchase up, so mending the server does not deliver it; only buying
    // again does.
    EXPECT_EQ(deliveries, 0);

    buyHint();
    player.settle();
    EXPECT_EQ(deliveries, 1);
    // 200 - 29 = 171, one charge for all the attempts together.
    EXPECT_EQ(server.gems(), 200 - 29);
    EXPECT_EQ(UserInfo::getInstance()->m_Coin, server.gems());
}

TEST_F(RequestQueue, AnAnswerAfterAResetReachesTheModelButCompletesNothing)
{
    connect();
    server.script(Fault::json(R"({"packet_status":0,"coin":77,"items":{"I4":9}})"));
    ask("getUserInfo");
    // Runs the queue by hand, so that the request is on its way before reset() is called.
    network().onCheckQueue(0);
    // A weak reference shows whether the request is freed without keeping it alive itself.
    const Weak<NetworkRequest> request = network().m_RequestQueue.back().get();
    ASSERT_EQ(request.get()->m_Status, STATUS_SENDING);
    network().reset();
    player.wait(1);

    EXPECT_EQ(request.get(), nullptr);
    EXPECT_THAT(completions, ElementsAre());
    // The answer is still read into the model, gems and hints alike, although the request has left
    // the queue and its callback is not run.
    EXPECT_EQ(UserInfo::getInstance()->m_Coin, 77);
    EXPECT_EQ(UserInfo::getInstance()->getItemInfo(ITEM_HINT)->count, 9);
}

TEST_F(RequestQueue, AResetGivesUpTheRequestsButKeepsTheStateAndTheSession)
{
    connect();
    const std::string key = network().m_SessionKey;
    ASSERT_FALSE(key.empty());
    ask("getUserInfo");
    // Each value differs from what reset() should leave, so a counter that is not cleared shows.
    // The state and the key are set apart: losing either would make the game forget that it has to
    // log in, or force it to.
    network().m_FailCount = 2;
    network().m_ReconnectCount = 4;
    NetworkHandler::m_ReconnectStatus = 1;
    network().m_State = NET_LOGIN_NEEDED;
    network().reset();

    EXPECT_FALSE(network().hasQueue());
    EXPECT_EQ(network().m_FailCount, 0);
    EXPECT_EQ(network().m_ReconnectCount, 0);
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 0);
    EXPECT_EQ(network().m_State, NET_LOGIN_NEEDED);
    EXPECT_EQ(network().m_SessionKey, key);
    player.settle();
    EXPECT_THAT(completions, ElementsAre());
}

TEST_F(RequestQueue, StartingUpAgainDropsEveryQueuedRequest)
{
    connect();
    ask("getUserInfo");
    // One request is already being sent and the other still waits behind it, so both kinds are
    // dropped. The waiting one must not reach the server later.
    network().onCheckQueue(0);
    ask("getDailyStamp");
    network().initNetwork();
    player.settle();

    EXPECT_FALSE(network().hasQueue());
    EXPECT_THAT(completions, ElementsAre());
    EXPECT_THAT(server.requests("getDailyStamp"), testing::IsEmpty());
}

TEST_F(RequestQueue, ARequestSentOutsideTheQueueIsReleasedHoweverItEnds)
{
    connect();
    const auto isReleasedAfterSending = [this] {
        NetworkRequest* request = NetworkRequest::create(NetworkRequest::kLogin, {}, false);
        const Weak<NetworkRequest> sent = request;
        request->send();
        player.wait(1);
        // The pool is emptied before looking, so a request held by nothing else is gone by then.
        drainAutoreleased();
        return sent.get() == nullptr;
    };
    EXPECT_TRUE(isReleasedAfterSending());
    host.setOnline(false);
    EXPECT_TRUE(isReleasedAfterSending());
    host.setOnline(true);
    server.script(Fault::packetStatus(500), "login", LocalServer::kAlways);
    EXPECT_TRUE(isReleasedAfterSending());
    // One login succeeded, the offline one never arrived, and the failing one was tried three
    // times.
    EXPECT_EQ(server.requests("login").size(), 1u + 3u);
}

TEST_F(RequestQueue, WithoutAStoreNothingCompletesOffline)
{
    // Five thousand letters are no database, and they are in place before the game starts, so it
    // has nowhere to keep a row.
    writeFile("velmora.db3", std::string(5000, 'x'));
    connect();
    host.setOnline(false);
    IapUtil::getInstance()->m_IsPurchasing = true;
    // Without a store even a request that may complete offline does not, and the purchase flag
    // must be cleared, or it would stay set with no purchase running.
    ask("payment/postBuyProduct");
    player.settle();

    EXPECT_THAT(completions, ElementsAre());
    EXPECT_TRUE(player.sees(kCheckConnection));
    EXPECT_FALSE(IapUtil::getInstance()->m_IsPurchasing);
}

class ServerFaults : public RequestQueue, public testing::WithParamInterface<ServerFault> {
protected:
    // The fault stays until the script is cleared, so automatic repeats cannot get past it.
    void spoil(std::string_view command) { server.script(GetParam().make(), command, LocalServer::kAlways); }
    static Kind kind() { return GetParam().kind; }
    // Without a connection the client cannot tell a refusing server from an unreachable one.
    static bool unreachable() { return kind() == Kind::Refused || kind() == Kind::Unreachable; }
};

// Faults fall into two groups. If the server cannot be reached, the report completes with false
// and the stage is kept for a sync; otherwise the request stays in the queue without completing,
// and a popup asks for a retry or a restart.
TEST_P(ServerFaults, OfAQueuedRequestLoseNoStage)
{
    connect();
    spoil("stage/postStageCompleted");
    reportStage(3);
    player.settle();

    if (unreachable()) {
        EXPECT_THAT(completions, ElementsAre(false));
        EXPECT_FALSE(player.find<SystemPopup>());
    } else {
        // Time for further attempts that should not come: the count below must still hold after
        // the wait.
        player.wait(5);
        EXPECT_THAT(completions, ElementsAre());
        EXPECT_TRUE(player.sees(kind() == Kind::Failure ? kReconnect : kRestart));
        EXPECT_EQ(server.requests("stage/postStageCompleted").size(), kind() == Kind::Failure ? 3u : 4u);
    }
    expectRecoveryWith(3);
}

TEST_P(ServerFaults, OfAStageResultSendItAgainOrKeepItForTheSync)
{
    connect();
    player.startStage(3);
    spoil(kCompleted);
    player.findAllDifferences();
    // The result screen must appear whatever becomes of the report.
    ASSERT_TRUE(player.find<StageComplete>());

    // Only a result that could not be sent is kept for the next sync; one that the server heard goes again.
    EXPECT_EQ(DatabaseUtil::getInstance()->hasSync(), unreachable());
    if (unreachable()) {
        EXPECT_FALSE(player.find<SystemPopup>());
    } else {
        player.wait(5);
        EXPECT_TRUE(player.sees(kind() == Kind::Failure ? kReconnect : kRestart));
        EXPECT_EQ(server.requests(kCompleted).size(), kind() == Kind::Failure ? 3u : 4u);
    }
    expectRecoveryWith(3);
    EXPECT_EQ(UserInfo::getInstance()->getStageCount(3, false), 3);
}

TEST_P(ServerFaults, OfAGemPurchaseChargeAndDeliverItOnce)
{
    server.arrange([](desktop::PlayerRecord& record) {
        record.gems = 200;
        // Starting without items lets the final count of 1 prove a single delivery.
        record.items = {};
    });
    connect();
    spoil(kBuy);
    buyHint();
    player.settle();

    EXPECT_EQ(deliveries, 0);
    if (unreachable()) {
        EXPECT_TRUE(player.sees(kCheckConnection));
        EXPECT_FALSE(IapUtil::getInstance()->m_IsPurchasing);
        EXPECT_EQ(server.requests(kBuy).size(), 1u);
    } else {
        EXPECT_TRUE(player.sees(kind() == Kind::Failure ? kReconnect : kRestart));
        EXPECT_EQ(server.requests(kBuy).size(), kind() == Kind::Failure ? 3u : 4u);
    }

    // A purchase that failed for the player is bought again; one that was only held up arrives by itself.
    recover();
    // After a plain failure the popup's retry sends the waiting purchase again, which delivers it.
    // In the other cases the purchase was given up, so the count is still 0 and the player buys
    // once more.
    EXPECT_EQ(deliveries, kind() == Kind::Failure ? 1 : 0);
    if (deliveries == 0) {
        buyHint();
        player.settle();
    }
    EXPECT_EQ(deliveries, 1);
    EXPECT_FALSE(IapUtil::getInstance()->m_IsPurchasing);
    EXPECT_EQ(server.gems(), 200 - 29);
    EXPECT_EQ(server.itemCount(desktop::PlayerRecord::Hint), 1);
    EXPECT_EQ(UserInfo::getInstance()->m_Coin, server.gems());
    EXPECT_EQ(UserInfo::getInstance()->getItemInfo(ITEM_HINT)->count, 1);
    EXPECT_FALSE(network().hasQueue());
}

TEST_P(ServerFaults, OfASyncLetTheWaitingRequestThrough)
{
    connect();
    finishOffline(3);
    spoil("mobile/sync");
    ask("getUserInfo");
    player.settle();

    // Only a refusing server also turns the waiting request away, which then completes offline.
    EXPECT_THAT(completions, ElementsAre(kind() != Kind::Refused));
    // A lost session brings a login and one repeat of the sync; any other fault is not answered
    // with a second attempt here.
    EXPECT_EQ(server.requests("mobile/sync").size(), kind() == Kind::SessionLost ? 2u : 1u);
    EXPECT_EQ(player.sees(kCheckConnection), unreachable());
    expectRecoveryWith(3);
}

TEST_P(ServerFaults, OfALoginLeadBackToTheLoginScene)
{
    connect();
    server.expireSession();
    spoil("login");
    reportStage(3);
    player.settle();

    EXPECT_TRUE(player.sees(unreachable() ? kCheckConnection : kRestart));
    // An unreachable server is asked once, while a login that is answered badly is tried three
    // times before the game gives up.
    EXPECT_EQ(server.requests("login").size(), unreachable() ? 1u : 3u);
    expectRecoveryWith(3);
}

TEST_P(ServerFaults, OfAConnectLeaveNoProgressPopup)
{
    spoil("mobile/connect");
    player.pressPlay();

    EXPECT_EQ(player.sees(kRestart), !unreachable());
    EXPECT_EQ(commands().size(), unreachable() ? 1u : 3u);
    EXPECT_FALSE(player.find<ProgressPopup>());
    // No stage is played here, so the check is made on stage 2, which the constructor had cleared.
    expectRecoveryWith(2);
}

// The fault's name becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ServerFaults, testing::ValuesIn(kFaults), [](const auto& test) { return test.param.name; });
