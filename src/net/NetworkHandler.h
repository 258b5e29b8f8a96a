#pragma once

#include "net/NetworkRequest.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

class SystemPopup;

enum NetState : int {
    NET_IDLE,           // the queue is served
    NET_WAITING,        // a connect or a login is under way
    NET_SYNC_NEEDED,    // rows changed offline are to be sent
    NET_CONNECT_NEEDED, // the player's user id or key is missing
    NET_LOGIN_NEEDED,   // the session key was lost
    NET_SYNCING,
};

// The request queue: sends one command at a time, once the server knows the player and has the rows changed offline.
class NetworkHandler : public Object {
public:
    static NetworkHandler* getInstance();
    NetworkHandler();
    ~NetworkHandler() override;

    void initNetwork();
    // The two ways on from a lost connection: drop the queue, or try again. Neither changes the state or the session.
    void reset() { resetBefore(m_SeqIndex); }
    void reconnect();
    // As reset, but the requests numbered from `seqIndex` on stay queued.
    void resetBefore(int seqIndex);

    // Takes the session key of a connect or login answer. A longer one than this is no key that a server means, and
    // would go with every request: it is refused, so that the next request finds no session and a login makes one.
    static constexpr std::size_t kLongestSessionKey = 1024;
    void takeSessionKey(const JsonValue& answer);

    // A later poll sends it.
    void sendRequest(NetworkRequest* request);
    // Also true while a finished request waits to be removed.
    bool hasQueue() const { return !m_RequestQueue.empty(); }

    int getSeqIndex() { return m_SeqIndex++; }
    bool isValidSeqIndex(int index) const { return index >= m_MinSeqIndex; }

    void onCheckQueue(float dt);
    void onSyncCompleted(bool ok, JsonDocument& answer);
    void onLoginCompleted(bool ok, JsonDocument& answer);

    static constexpr int m_ProcessingMaxCount = 1;
    static constexpr int m_FailMaxCount = 3;
    static constexpr int m_ReconnectMaxCount = 3;
    static inline int m_ReconnectStatus = 0; // 1 while the connection is declared lost, which pauses the poll

    int m_SeqIndex = 0;
    int m_MinSeqIndex = 0;
    int m_ProgressTicks = 0; // counts the polls after a reconnect
    std::vector<Ref<NetworkRequest>> m_RequestQueue;
    std::string m_SessionKey;
    std::string m_Url;
    int m_FailCount = 0;
    int m_ReconnectCount = 0;
    NetState m_State = NET_IDLE;

private:
    friend class NetworkRequest;

    // What has been tried on behalf of the request whose turn it is. Each try is made once, so its turn does come.
    struct Preparation {
        int seqIndex = -1;
        bool synced = false;
        bool syncRepeated = false;
    };

    // What a request reports.
    void onSending(NetworkRequest* request);
    void onSettled(NetworkRequest* request);
    void onUnreachable(const NetworkRequest& request);

    void countProgressTick();
    bool shouldSyncFirst();
    void serveQueue();
    void dropQueue(int before);
    void sendSync();
    void sendLogin();

    std::vector<Ref<NetworkRequest>> m_DirectRequests; // in flight outside the queue
    Preparation m_Preparation;
    int m_FirstAfterConnect = 0; // the requests numbered below this have had their connect
    bool m_OutageShown = false;  // the player was told that the server is out of reach, and it has not answered since
    Weak<SystemPopup> m_InternetCheck;
};

} // namespace velmora
