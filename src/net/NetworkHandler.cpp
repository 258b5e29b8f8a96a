/*
 * Polls the request queue twice a second, and a small state machine decides whether a poll serves
 * the queue or first syncs, connects or logs in. Requests report back through onSending, onSettled
 * and onUnreachable, and those sent outside the queue hold it up until they settle. NetworkRequest
 * also writes the state, the session key and the fail counts directly. Changes here therefore have
 * to be checked against its paths for failed and lost answers.
 */
#include "net/NetworkHandler.h"

#include "data/BuildSettings.h"
#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "frame/GameManager.h"
#include "frame/SystemPopup.h"
#include "host/HostBridge.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::string_view kPollTimer = "request_queue";
constexpr float kPollSeconds = 0.5f;
constexpr int kPollsPerProgressCheck = 10;

// Sync and login both send these two values, so neither can start without them.
bool knowsPlayer()
{
    const UserInfo* user = UserInfo::getInstance();
    return !user->m_UserId.empty() && !user->m_UserKey.empty();
}

bool isUnfinished(const NetworkRequest* request)
{
    return request->m_Status != STATUS_DONE;
}

} // namespace

NetworkHandler* NetworkHandler::getInstance()
{
    return immortal<NetworkHandler>();
}

NetworkHandler::NetworkHandler() : m_Url(buildSettings().serverUrl)
{
    globalScheduler().every(kPollTimer, kPollSeconds, [this](float dt) { onCheckQueue(dt); });
}

NetworkHandler::~NetworkHandler()
{
    // The timer's callback holds a bare pointer to this object, so it must not outlive it.
    globalScheduler().cancel(kPollTimer);
}

void NetworkHandler::initNetwork()
{
    // The queue goes first: it is emptied up to the next number, which then starts again.
    reset();
    m_SeqIndex = m_MinSeqIndex = m_FirstAfterConnect = 0;
    // Numbers begin at 0 again, so tries made for an old request must not count for a new one with
    // the same number.
    m_Preparation = {};
}

void NetworkHandler::resetBefore(int seqIndex)
{
    // Clearing the reconnect status also lets the poll run again.
    m_FailCount = m_ReconnectCount = m_ReconnectStatus = 0;
    dropQueue(seqIndex);
}

void NetworkHandler::takeSessionKey(const JsonValue& answer)
{
    m_SessionKey = JsonUtil::getStr(answer, "sessionkey");
    // Exactly 1024 bytes are accepted; 1025 leave the session key empty.
    if (m_SessionKey.size() > kLongestSessionKey) {
        logWarning("a session key of {} bytes was refused", m_SessionKey.size());
        m_SessionKey.clear();
    }
}

void NetworkHandler::reconnect()
{
    // Gives the requests a fresh set of tries, while the count of reconnects goes on rising. After
    // the fourth one in a row without a usable answer, NetworkRequest::onFailure gives up for
    // good.
    m_FailCount = m_ReconnectStatus = 0;
    ++m_ReconnectCount;
    m_ProgressTicks = 1;
}

void NetworkHandler::sendRequest(NetworkRequest* request)
{
    // The queue holds a reference, which keeps the request alive until it is erased.
    m_RequestQueue.emplace_back(request);
}

void NetworkHandler::onCheckQueue(float /*dt*/)
{
    if (m_ReconnectStatus == 1) {
        // A progress popup raised meanwhile would cover the only button that leads on.
        GameManager::getInstance()->hideProgress();
        return;
    }

    countProgressTick();
    // Nothing moves during a connect, login or sync. So no row changes between a sync's lists and its answer.
    if (!hasQueue() || !m_DirectRequests.empty())
        return;

    // Only the state changes here; the next poll makes the connect.
    if ((m_State == NET_SYNC_NEEDED || m_State == NET_LOGIN_NEEDED) && !knowsPlayer()) {
        m_State = NET_CONNECT_NEEDED;
        return;
    }
    switch (m_State) {
    case NET_IDLE:
        // The sync itself goes out with the next poll, and the request keeps its place meanwhile.
        if (shouldSyncFirst())
            m_State = NET_SYNC_NEEDED;
        else
            serveQueue();
        break;
    case NET_SYNC_NEEDED:
        sendSync();
        break;
    case NET_CONNECT_NEEDED:
        m_State = NET_WAITING;
        GameManager::getInstance()->connect(true);
        break;
    case NET_LOGIN_NEEDED:
        sendLogin();
        break;
    case NET_WAITING:
    case NET_SYNCING:
        break;
    }
}

void NetworkHandler::countProgressTick()
{
    // Zero means that no count is running. From 1, nine polls return here and the tenth goes on,
    // about five seconds after a reconnect.
    if (m_ProgressTicks == 0 || m_ProgressTicks++ < kPollsPerProgressCheck)
        return;

    // With requests still queued another round of ten begins; otherwise the count stops and the
    // progress display goes.
    m_ProgressTicks = hasQueue() ? 1 : 0;
    if (!hasQueue())
        GameManager::getInstance()->hideProgress();
}

bool NetworkHandler::shouldSyncFirst()
{
    const auto next = std::ranges::find_if(m_RequestQueue, isUnfinished);
    if (next == m_RequestQueue.end() || !(*next)->isWaiting())
        return false;

    const int seqIndex = (*next)->m_SeqIndex;
    // A new request at the head starts with a clean record, so each gets its own chance of a sync.
    if (m_Preparation.seqIndex != seqIndex)
        m_Preparation = {.seqIndex = seqIndex};
    // Without a known player the sync state leads to a connect instead. If that settles when the
    // next number is 12, request 11 has had its connect, while request 12 may cause another.
    const bool hasTried = knowsPlayer() ? m_Preparation.synced : seqIndex < m_FirstAfterConnect;
    return !hasTried && checkInternetConnected() && DatabaseUtil::getInstance()->hasSync();
}

// Requests finish in their order, so the finished ones are in front and the first unfinished one has the turn.
void NetworkHandler::serveQueue()
{
    static_assert(m_ProcessingMaxCount == 1);
    // The caller has checked that the queue is not empty, which front() needs. One finished
    // request goes per poll, which is enough while only one is served at a time.
    if (!isUnfinished(m_RequestQueue.front()))
        m_RequestQueue.erase(m_RequestQueue.begin());

    const auto next = std::ranges::find_if(m_RequestQueue, isUnfinished);
    if (next == m_RequestQueue.end())
        return;
    // A request that is being sent matches neither branch and simply keeps the turn. A stopped one
    // takes the whole queue with it, since m_SeqIndex lies above every number handed out.
    if ((*next)->isWaiting())
        (*next)->send();
    else if ((*next)->m_Status == STATUS_STOPPED)
        dropQueue(m_SeqIndex);
}

void NetworkHandler::dropQueue(int before)
{
    // A request in flight outlives its place here through the reference in its HTTP callback, so
    // it must be told that it was abandoned.
    std::erase_if(m_RequestQueue, [before](NetworkRequest* request) {
        if (request->m_SeqIndex >= before)
            return false;
        request->abandon();
        return true;
    });
}

void NetworkHandler::sendSync()
{
    m_State = NET_SYNCING;
    // Marked before sending, so that a sync that fails is not tried again and again ahead of the
    // same request.
    m_Preparation.synced = true;

    const UserInfo* user = UserInfo::getInstance();
    NetworkRequest* request =
        NetworkRequest::create(NetworkRequest::kSync, std::bind_front(&NetworkHandler::onSyncCompleted, this), false);
    request->addParams("stage", std::to_string(user->m_Stage));
    if (const DatabaseUtil* store = DatabaseUtil::getInstance(); store->canUse())
        request->addParams({{"stagelist", store->getStageList()},
                            {"landmarklist", store->getLandmarkStageList()},
                            {"episodelist", store->getEpisodeList()},
                            {"itemuse", store->getItemList()}});
    request->addParams({{"userkey", user->m_UserKey},
                        {"userid", user->m_UserId},
                        {"devicetype", NetworkRequest::getDeviceType()},
                        {"deviceid", getUniqueIdentifier()},
                        {"playerid", user->m_PlayerId},
                        {"maxepisode", std::to_string(user->m_EpisodeList.size())}});
    // Sent without the queue, so onSending files it under the direct requests and the poll waits
    // for it.
    request->send();
}

void NetworkHandler::onSyncCompleted(bool ok, JsonDocument& answer)
{
    m_State = NET_IDLE;
    // A server that refuses the rows has not got them.
    const int status = JsonUtil::getInt(answer, "packet_status");
    // Without syncComplete the rows still count as unsent, and a later request can bring them up
    // again.
    if (!ok || status == PACKET_REFUSED || status == PACKET_DENIED)
        return;

    DatabaseUtil::getInstance()->syncComplete();
    if (UserInfo* user = UserInfo::getInstance(); user->m_UserIdx.empty())
        user->m_UserIdx = JsonUtil::getStr(answer, "useridx");
}

void NetworkHandler::sendLogin()
{
    // Set before sending: with no connection the request settles within the call and puts the
    // state back to idle, which must not be overwritten.
    m_State = NET_WAITING;
    const UserInfo* user = UserInfo::getInstance();
    sendRequestNow(NetworkRequest::kLogin, Offline::Refused,
                   {{"userid", user->m_UserId}, {"userkey", user->m_UserKey}, {"userkey", user->m_UserKey}},
                   std::bind_front(&NetworkHandler::onLoginCompleted, this));
}

void NetworkHandler::onLoginCompleted(bool ok, JsonDocument& answer)
{
    m_State = NET_IDLE;
    // A failure with the internet up leads to the login scene. Without internet the queue is kept.
    if (ok) {
        takeSessionKey(answer);
    } else if (checkInternetConnected()) {
        // The waiting requests belong to the scene that is left.
        dropQueue(m_SeqIndex);
        GameManager::getInstance()->changeScene(SCENE_LOGIN);
    }
}

void NetworkHandler::onSending(NetworkRequest* request)
{
    const auto isIn = [request](const std::vector<Ref<NetworkRequest>>& requests) {
        return std::ranges::find(requests, request, &Ref<NetworkRequest>::get) != requests.end();
    };
    // A request that is sent again is already listed and must not be added twice.
    if (!isIn(m_RequestQueue) && !isIn(m_DirectRequests))
        m_DirectRequests.emplace_back(request);
}

// However a request outside the queue has ended, the queue goes on.
void NetworkHandler::onSettled(NetworkRequest* request)
{
    // Queued requests end here, as serveQueue reads their status instead. Erasing may drop the
    // handler's last reference, but the callers hold their own.
    if (std::erase_if(m_DirectRequests, [request](const NetworkRequest* direct) { return direct == request; }) == 0)
        return;

    if (request->m_Cmd == NetworkRequest::kConnect)
        m_FirstAfterConnect = m_SeqIndex;
    // A sync that only lacked the session is due again after the login, once.
    if (request->m_Cmd == NetworkRequest::kSync && request->m_Status == STATUS_READY)
        m_Preparation.synced = std::exchange(m_Preparation.syncRepeated, true);
    // NET_LOGIN_NEEDED is left standing, so that a login asked for by the request just settled
    // still takes place.
    if (m_State == NET_WAITING || m_State == NET_SYNCING)
        m_State = NET_IDLE;
}

void NetworkHandler::onUnreachable(const NetworkRequest& request)
{
    // The player did not ask for the sync, and plays on without it: one notice is enough for a whole outage.
    if (std::exchange(m_OutageShown, true) && request.m_Cmd == NetworkRequest::kSync)
        return;
    // A login is not offline capable, so its completion was not called, and this does it instead.
    if (request.m_Cmd == NetworkRequest::kLogin) {
        JsonDocument nothing;
        onLoginCompleted(false, nothing);
    }

    GameManager* game = GameManager::getInstance();
    game->hideProgress();
    const SystemPopup* showing = m_InternetCheck.get();
    // A notice still open in the current scene is enough; one that is closing or belongs to
    // another scene is replaced.
    if (showing && !showing->isClosing() && showing->parent() == game->getCurrentScene())
        return;

    SystemPopup* popup = SystemPopup::create(POPUP_INTERNET_CHECK);
    m_InternetCheck = popup;
    game->showPopup(popup, false);
}

} // namespace velmora
