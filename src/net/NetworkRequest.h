#pragma once

#include "data/GameTypes.h"
#include "util/Engine.h"
#include "util/JsonUtil.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace velmora {

enum RequestStatus : int { STATUS_READY, STATUS_SENDING, STATUS_DONE, STATUS_RETRY, STATUS_STOPPED };

// What becomes of a request that cannot reach the server: Capable completes with false and an empty object, once the
// local store has mirrored it; Refused shows the internet-check popup and never completes.
enum class Offline { Refused, Capable };

// One parameter of a command; a number travels as its decimal text.
struct RequestParam {
    RequestParam(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    RequestParam(std::string name, int number) : RequestParam(std::move(name), std::to_string(number)) {}

    std::string key;
    std::string value;
};

using RequestParams = std::initializer_list<RequestParam>;

// One command to the game server. The queue holds it while it waits and the transfer while it is in flight, so a
// sender need keep nothing.
class NetworkRequest : public Object {
public:
    // Runs at most once, and perhaps after the sender's popup is gone: apply the answer to UserInfo in any case, and
    // reach the popup through `whileAlive`.
    using Completion = std::function<void(bool answered, JsonDocument& answer)>;

    // The commands that are sent outside the queue.
    static constexpr std::string_view kConnect = "mobile/connect";
    static constexpr std::string_view kLogin = "login";
    static constexpr std::string_view kSync = "mobile/sync";

    static NetworkRequest* create(std::string_view cmd, Completion callback, bool offlineCapable);
    bool initWithParams(std::string_view cmd, Completion callback, bool offlineCapable);

    // Appends; a key that is already there is added a second time.
    void addParams(std::string_view key, std::string_view value);
    void addParams(RequestParams params);

    // Sends at once, or completes offline.
    void send();
    // Null stands for a transfer that gave no response at all.
    void onHttpRequestCompleted(const HttpResponse* response);
    void onFailure(bool retry);

    // The queue lets go of the request: it never completes and raises no popup, whatever answer still comes.
    void abandon();

    bool isWaiting() const { return m_Status == STATUS_READY || m_Status == STATUS_RETRY; }

    // The "devicetype" of this store.
    static std::string getDeviceType();

    std::string m_Cmd;
    JsonDocument m_Params;
    bool m_OfflineCapable = false;
    int m_SeqIndex = 0;
    Completion m_Callback;
    RequestStatus m_Status = STATUS_READY;

private:
    bool opensSession() const { return m_Cmd == kConnect || m_Cmd == kLogin; }
    void post();
    void handleResponse(const HttpResponse* response);
    void giveUp(bool forGood);
    void onSessionLost();
    bool askForLogin();
    void completeOffline();
    void complete(bool answered, JsonDocument& answer);
    void releasePurchase() const;

    int m_LoginsAsked = 0;
    bool m_Abandoned = false;
};

// Builds a command and hands it to the queue:
//     queueRequest("stage/getStageInfo", Offline::Capable, {{"stage", 7}, {"gametype", "1"}}, completion);
void queueRequest(std::string_view cmd, Offline offline, RequestParams params,
                  NetworkRequest::Completion completion = {});

// The same, but sent at once, outside the queue.
void sendRequestNow(std::string_view cmd, Offline offline, RequestParams params, NetworkRequest::Completion completion);

} // namespace velmora
