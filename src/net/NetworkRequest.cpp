/*
 * Carries one command from its parameters to its end: they are written as JSON, encrypted and
 * posted, and the answer's packet status decides what follows. The request's own status then tells
 * the handler whether to send it again, remove it or drop the queue. Without a connection the
 * parameters go to DatabaseUtil instead. A completion runs at most once, and not at all for a
 * request that was abandoned or could not be done offline.
 */
#include "net/NetworkRequest.h"

#include "data/DatabaseUtil.h"
#include "data/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/net/Http.h"
#include "frame/GameManager.h"
#include "host/HostBridge.h"
#include "host/IapUtil.h"
#include "net/EncryptUtil.h"
#include "net/NetworkHandler.h"
#include "util/StringUtil.h"

namespace velmora {

namespace {

constexpr int kApiVersion = 3;
constexpr int kHttpOk = 200;
constexpr int kTimeoutSeconds = 60;

// A null document unless the response carries an answer that can be used.
JsonDocument readAnswer(const HttpResponse& response)
{
    if (response.code != kHttpOk || !response.succeeded || response.body.empty())
        return {};

    JsonDocument answer = JsonUtil::parse(EncryptUtil::decrypt(response.body));
    // Text that parses but has no whole number as its status is treated like no answer at all.
    if (!JsonUtil::getMember(answer, "packet_status").IsInt())
        answer.SetNull();
    return answer;
}

// Nobody waits for this answer any more, but the server has charged or given what it says.
void applyBalances(const JsonValue& answer)
{
    // A missing status reads as PACKET_ERROR, so a null document changes nothing.
    if (JsonUtil::getInt(answer, "packet_status", PACKET_ERROR) != PACKET_OK)
        return;

    UserInfo* user = UserInfo::getInstance();
    user->m_Coin = JsonUtil::getInt(answer, "coin", user->m_Coin);
    user->setUserItem(JsonUtil::getMember(answer, "items"));
    dispatch("update_userinfo");
}

NetworkRequest* build(std::string_view cmd, Offline offline, RequestParams params,
                      NetworkRequest::Completion completion)
{
    NetworkRequest* request = NetworkRequest::create(cmd, std::move(completion), offline == Offline::Capable);
    request->addParams(params);
    return request;
}

} // namespace

NetworkRequest* NetworkRequest::create(std::string_view cmd, Completion callback, bool offlineCapable)
{
    return make<NetworkRequest>(cmd, std::move(callback), offlineCapable);
}

bool NetworkRequest::initWithParams(std::string_view cmd, Completion callback, bool offlineCapable)
{
    m_Cmd = cmd;
    m_Callback = std::move(callback);
    m_OfflineCapable = offlineCapable;
    // Numbers follow the order of creation, not of sending, and requests outside the queue use
    // them up too.
    m_SeqIndex = NetworkHandler::getInstance()->getSeqIndex();
    addParams("cmd", cmd);
    return true;
}

void NetworkRequest::addParams(std::string_view key, std::string_view value)
{
    JsonUtil::addStr(m_Params, key, value);
}

void NetworkRequest::addParams(RequestParams params)
{
    for (const RequestParam& param : params)
        addParams(param.key, param.value);
}

std::string NetworkRequest::getDeviceType()
{
    const std::string store = getStore();
    if (store == "amazon")
        return "4";
    return store == "onestore" ? "6" : "3";
}

void NetworkRequest::send()
{
    // Settling can remove the handler's reference while this method is still running.
    const Ref<NetworkRequest> keepAlive = this;
    NetworkHandler* handler = NetworkHandler::getInstance();
    m_Status = STATUS_SENDING;
    // Has to come before any way of ending, because onSettled recognises a direct request by this
    // entry.
    handler->onSending(this);

    // A request that is sent again carries a second envelope behind the first; the server reads the last.
    addParams({{"version", GameConfig::m_Version},
               {"api_version", kApiVersion},
               {"sessionkey", handler->m_SessionKey},
               {"devicetype", getDeviceType()}});
    // Completing offline relies on the local store, so without it the request counts as one that
    // needs the server.
    if (!DatabaseUtil::getInstance()->canUse())
        m_OfflineCapable = false;

    if (checkInternetConnected()) {
        post();
    } else {
        completeOffline();
        handler->onSettled(this);
    }
}

void NetworkRequest::post()
{
    // The callback's reference keeps the request alive until the response, even if the queue has
    // dropped it.
    sendHttp({.method = HttpRequest::Method::Post,
              .url = NetworkHandler::getInstance()->m_Url,
              .body = "params=" + StringUtil::url_encode(EncryptUtil::encrypt(JsonUtil::write(m_Params))),
              .connectTimeoutSeconds = kTimeoutSeconds,
              .readTimeoutSeconds = kTimeoutSeconds},
             [self = Ref(this)](const HttpResponse& response) { self->onHttpRequestCompleted(&response); });
}

void NetworkRequest::onHttpRequestCompleted(const HttpResponse* response)
{
    // Returns without touching the status or the handler, whose queue may have moved on to other
    // requests.
    if (m_Abandoned) {
        if (response)
            applyBalances(readAnswer(*response));
        return;
    }

    handleResponse(response);
    // Still sending means that onFailure has posted it again, so it has not ended. If that second
    // send ended offline it has settled already, and the repeated call finds no entry and does
    // nothing.
    if (m_Status != STATUS_SENDING)
        NetworkHandler::getInstance()->onSettled(this);
}

void NetworkRequest::handleResponse(const HttpResponse* response)
{
    NetworkHandler* handler = NetworkHandler::getInstance();
    // Pauses the poll but keeps the request, which can go out again once the reconnect status is
    // cleared.
    if (!response) {
        NetworkHandler::m_ReconnectStatus = 1;
        m_Status = STATUS_RETRY;
        dispatch("lost_connect");
        return;
    }
    if (response->code != kHttpOk) {
        // This path ends the request, so its failures must not count against the next one.
        handler->m_FailCount = handler->m_ReconnectCount = 0;
        completeOffline();
        return;
    }

    // The server has heard the request, so an answer that cannot be used, one whose body broke off or ran past the
    // bound included, is a failure to be sent again and never an offline completion.
    handler->m_OutageShown = false;
    JsonDocument answer = readAnswer(*response);
    switch (JsonUtil::getInt(answer, "packet_status", PACKET_ERROR)) {
    case PACKET_RELOGIN:
        onSessionLost();
        break;
    case PACKET_FAILED:
    case PACKET_ERROR:
        onFailure(true);
        break;
    default:
        // Any other status, a refusal included, reaches the completion as answered, which
        // therefore has to read the status itself, as Ticketing::onBuyCompleted does.
        handler->m_FailCount = handler->m_ReconnectCount = 0;
        complete(true, answer);
    }
}

void NetworkRequest::onSessionLost()
{
    NetworkHandler::getInstance()->m_SessionKey.clear();
    // A request that itself opens a session cannot wait for a login, so it is counted as a
    // failure. Others go back to ready, which onSettled also takes as the sign to repeat a sync.
    if (opensSession())
        onFailure(true);
    else if (askForLogin())
        m_Status = STATUS_READY;
}

// A login's answer clears the shared counts, so only a count of its own stops a request that no login helps.
bool NetworkRequest::askForLogin()
{
    // With a limit of 3, three logins are asked for and the fourth attempt gives up.
    if (++m_LoginsAsked > NetworkHandler::m_FailMaxCount) {
        giveUp(true);
        return false;
    }
    NetworkHandler::getInstance()->m_State = NET_LOGIN_NEEDED;
    return true;
}

void NetworkRequest::onFailure(bool retry)
{
    NetworkHandler* handler = NetworkHandler::getInstance();
    // Without a session key a login is asked for as well, and the failure is still counted below.
    // If askForLogin has given up, the status is final and must not be overwritten.
    if (handler->m_SessionKey.empty() && !opensSession() && m_Cmd != kSync && !askForLogin())
        return;

    // With a limit of 3, the first two failures lead to another try and the third gives up. A
    // request that opens a session is sent again at once, since the queue's poll would not do it.
    if (++handler->m_FailCount >= NetworkHandler::m_FailMaxCount || !retry)
        giveUp(opensSession() || handler->m_ReconnectCount > NetworkHandler::m_ReconnectMaxCount);
    else if (opensSession())
        send();
    else
        m_Status = STATUS_RETRY;
}

void NetworkRequest::giveUp(bool forGood)
{
    GameManager::getInstance()->hideProgress();
    NetworkHandler::m_ReconnectStatus = 1;
    // A stopped request makes serveQueue drop the queue, and one to be retried keeps its place.
    // Either takes effect only after the poll's pause has ended.
    m_Status = forGood ? STATUS_STOPPED : STATUS_RETRY;
    dispatch(forGood ? "lost_connect_retry" : "lost_connect");
}

void NetworkRequest::completeOffline()
{
    // Handed over in both cases, before the completion runs, so that it finds the store up to
    // date.
    DatabaseUtil::getInstance()->send(m_Params);
    if (m_OfflineCapable) {
        // An empty object rather than null, so that a completion can look up members in it.
        JsonDocument nothing(rapidjson::kObjectType);
        complete(false, nothing);
        return;
    }

    // The completion is skipped here, so whatever waits on it is released by the two calls below.
    m_Status = STATUS_DONE;
    releasePurchase();
    NetworkHandler::getInstance()->onUnreachable(*this);
}

void NetworkRequest::complete(bool answered, JsonDocument& answer)
{
    m_Status = STATUS_DONE;
    // The member is emptied before the call, so the completion cannot run a second time.
    if (const Completion callback = std::exchange(m_Callback, {}))
        callback(answered, answer);
}

void NetworkRequest::abandon()
{
    m_Abandoned = true;
    // Also frees whatever the completion had captured. A request in flight goes on, and its answer
    // then only updates the balances.
    m_Callback = {};
    if (m_Status == STATUS_DONE)
        return;

    releasePurchase();
    // A finished stage is worth keeping for the next sync, and it does no harm if the server has it already.
    if (m_Cmd == "stage/postStageCompleted")
        DatabaseUtil::getInstance()->send(m_Params);
}

// Lets the player buy again when a purchase will never complete.
void NetworkRequest::releasePurchase() const
{
    if (m_Cmd == "payment/postBuyProduct")
        IapUtil::getInstance()->m_IsPurchasing = false;
}

// Waits its turn, and may have a sync, connect or login put before it.
void queueRequest(std::string_view cmd, Offline offline, RequestParams params, NetworkRequest::Completion completion)
{
    NetworkHandler::getInstance()->sendRequest(build(cmd, offline, params, std::move(completion)));
}

void sendRequestNow(std::string_view cmd, Offline offline, RequestParams params, NetworkRequest::Completion completion)
{
    // Skips the queue and goes out within this call; queued requests wait until it has settled.
    build(cmd, offline, params, std::move(completion))->send();
}

} // namespace velmora
