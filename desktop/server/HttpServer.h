#pragma once

#include "desktop/server/Fault.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class ThreadPool;
}

namespace desktop {

// HTTP on a free port of 127.0.0.1, one request a connection. The library speaks the protocol; the sockets are kept
// here, because a test may break one off in mid-answer and a stop must not wait for an idle one.
class HttpServer {
public:
    struct Request {
        bool isPost = false;
        std::string path;
        std::string params; // the form field of that name
    };

    struct Reply {
        int status = 200;
        std::string body;
        Delivery delivery = Delivery::Whole;
    };

    using Handler = std::function<Reply(const Request&)>;

    // The handler runs on several threads at once, and the destructor waits for it.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    int port() const { return m_Port; }
    bool isListening() const;
    void setListening(bool listening);
    // Waits for the requests under way, and does the work while the server has no thread and refuses connections.
    void whileStopped(const std::function<void()>& work);

private:
    void acceptConnections(int listener);
    void serve(int connection);

    Handler m_Handler;
    int m_Port = 0;
    int m_PortKeeper = -1; // bound and never listening, so that nobody else is given the port
    std::unique_ptr<httplib::ThreadPool> m_Workers;

    mutable std::mutex m_ListenerMutex;
    int m_Listener = -1;
    std::thread m_Acceptor;

    std::mutex m_ConnectionsMutex;
    std::set<int> m_Connections;
};

} // namespace desktop
