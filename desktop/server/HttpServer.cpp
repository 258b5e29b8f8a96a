/*
 * Serves HTTP over plain sockets on the loopback address. One thread accepts connections and
 * queues them for four workers; each connection carries one request through the library's parser
 * to the handler, and the answer is gathered before it is sent, so that a part can be held back.
 * Opening and closing the listener leaves the workers alone, while a full stop also lets them
 * finish. The set of open connections lets the destructor break off those that are idle.
 */
#include "desktop/server/HttpServer.h"

#include <httplib.h>

namespace desktop {
namespace {

constexpr size_t kWorkers = 4;
constexpr size_t kMaxBodySize = 1 << 20;
constexpr timeval kSocketTimeout{.tv_sec = 30};

// Port 0 takes a free one. Gives -1 on a failure.
int bindToLoopback(int& port)
{
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // The port keeper and the listener are bound to the same port, which Linux allows when both
    // set this and neither is listening yet.
    setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(bound, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(bound, generic, size) != 0 || getsockname(bound, generic, &size) != 0) {
        close(bound);
        return -1;
    }
    port = ntohs(address.sin_port);
    return bound;
}

// Gathers what is written, so that an answer leaves in one piece or as much of it as is wanted.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : m_Socket(socket) {}

    ssize_t read(char* bytes, size_t size) override
    {
        flush(); // the client may be waiting for "100 Continue"
        ssize_t count = 0;
        do
            count = recv(m_Socket, bytes, size, 0);
        while (count < 0 && errno == EINTR);
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        m_Unsent.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void flush(size_t withheld = 0)
    {
        // With 1000 bytes gathered and 400 withheld, 600 go out; withholding as much as there is,
        // or more, sends nothing.
        std::string_view rest(m_Unsent.data(), m_Unsent.size() - std::min(withheld, m_Unsent.size()));
        while (!rest.empty()) {
            // Without MSG_NOSIGNAL a client that has gone could end the whole process with
            // SIGPIPE. A send that times out leaves the loop too, and the rest is dropped.
            const ssize_t count = send(m_Socket, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (count < 0 && errno != EINTR)
                break;
            rest.remove_prefix(std::max<ssize_t>(count, 0));
        }
        m_Unsent.clear();
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_Socket; }

private:
    int m_Socket;
    std::string m_Unsent;
};

// One request and its answer.
class Exchange : private httplib::Server {
public:
    explicit Exchange(const HttpServer::Handler& handler) : m_Handler(handler)
    {
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            reply({.path = request.path}, response);
        });

        // Left to itself the library refuses a form of over 8 kB, which a long sync is.
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& readContent) {
            std::string body;
            const auto append = [&](const char* bytes, size_t size) {
                // False stops the reading: a body of exactly 1048576 bytes passes, while one more
                // byte ends it and leaves the form empty.
                return body.append(bytes, size).size() <= kMaxBodySize;
            };
            httplib::Params form;
            if (!request.is_multipart_form_data() && readContent(append))
                httplib::detail::parse_query_text(body, form);
            const auto field = form.find("params");
            reply({true, request.path, field == form.end() ? "" : field->second}, response);
        });
    }

    void run(int socket)
    {
        Connection connection(socket);
        bool closed = false;
        // Without its ranges a request is answered with the whole body, which the count of
        // withheld bytes is based on.
        process_request(connection, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
        connection.flush(m_Withheld);
    }

private:
    void reply(const HttpServer::Request& request, httplib::Response& response)
    {
        HttpServer::Reply reply = m_Handler(request);
        // Half of a body of 1001 bytes withholds 500, so the headers and 501 bytes go out.
        // SIZE_MAX withholds the headers as well.
        if (reply.delivery != Delivery::Whole)
            m_Withheld = reply.delivery == Delivery::Half ? reply.body.size() / 2 : SIZE_MAX;
        response.status = reply.status;
        response.body = std::move(reply.body);
        response.set_header("Content-Type", "application/octet-stream");
    }

    const HttpServer::Handler& m_Handler;
    size_t m_Withheld = 0;
};

} // namespace

HttpServer::HttpServer(Handler handler)
    : m_Handler(std::move(handler)), m_PortKeeper(bindToLoopback(m_Port)),
      m_Workers(std::make_unique<httplib::ThreadPool>(kWorkers))
{
    setListening(true);
}

HttpServer::~HttpServer()
{
    // The order matters: no connection may be added once the open ones are shut down, and that
    // shutdown wakes the workers waiting in recv(), which the pool then waits for.
    setListening(false);
    {
        const std::lock_guard lock(m_ConnectionsMutex);
        for (const int connection : m_Connections)
            shutdown(connection, SHUT_RDWR);
    }
    m_Workers->shutdown();
    close(m_PortKeeper);
}

bool HttpServer::isListening() const
{
    const std::lock_guard lock(m_ListenerMutex);
    return m_Acceptor.joinable();
}

void HttpServer::setListening(bool listening)
{
    const std::lock_guard lock(m_ListenerMutex);
    if (listening == m_Acceptor.joinable())
        return;

    if (listening) {
        int port = m_Port;
        m_Listener = bindToLoopback(port);
        // If the constructor got no port, m_Port is still 0. This bind may then find one, but it
        // differs from 0, so the server stays closed instead of listening where port() does not
        // say.
        if (port == m_Port && listen(m_Listener, SOMAXCONN) == 0) {
            m_Acceptor = std::thread(&HttpServer::acceptConnections, this, m_Listener);
            return;
        }
    } else {
        // This wakes accept4() with EINVAL. The descriptor is closed only after the join, so the
        // thread cannot accept on a number already given to something else.
        shutdown(m_Listener, SHUT_RDWR);
        m_Acceptor.join();
    }
    close(m_Listener);
}

void HttpServer::whileStopped(const std::function<void()>& work)
{
    const bool wasListening = isListening();
    setListening(false);
    m_Workers->shutdown();

    work();

    // The threads of the old pool have ended, so a new one has to be there before connections come
    // in again.
    m_Workers = std::make_unique<httplib::ThreadPool>(kWorkers);
    setListening(wasListening);
}

void HttpServer::acceptConnections(int listener)
{
    for (;;) {
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            const std::lock_guard lock(m_ConnectionsMutex);
            m_Connections.insert(connection);
            m_Workers->enqueue([this, connection] { serve(connection); });
        } else if (errno == EINVAL) {
            return; // the listener was shut down
        }
    }
}

void HttpServer::serve(int connection)
{
    for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(connection, SOL_SOCKET, direction, &kSocketTimeout, sizeof kSocketTimeout);
    Exchange(m_Handler).run(connection);
    shutdown(connection, SHUT_WR);

    const std::lock_guard lock(m_ConnectionsMutex);
    // Erased before it is closed: the number may go to the next connection at once, and that one
    // must not be erased in its place.
    m_Connections.erase(connection);
    close(connection);
}

} // namespace desktop
