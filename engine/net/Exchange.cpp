/*
 * Runs one blocking HTTP exchange over libcurl, and exports it through the table at the end.
 * transfer borrows a multi handle from the pool, drives a fresh easy handle on it, and gives it
 * back with its connections still open for a later exchange. The body streams to the caller's sink
 * through receive, while the status is asked for afterwards. Threads may do this side by side,
 * each with a session of its own; they share the pool, which locks.
 */
#include "engine/net/Exchange.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Owned.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr std::size_t kMostIdleSessions = 2;
constexpr int kLongestPollMilliseconds = 1000;

// Runs one exchange after another, and keeps their connections open in between.
using Session = Owned<CURLM, curl_multi_cleanup>;

class SessionPool {
public:
    Session take()
    {
        // curl's global setup has to come before the first handle, and once even when several
        // threads arrive together.
        std::call_once(m_Started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        const std::lock_guard lock(m_Mutex);
        if (m_Idle.empty())
            return Session(curl_multi_init());
        Session session = std::move(m_Idle.back());
        m_Idle.pop_back();
        return session;
    }

    void giveBack(Session session)
    {
        // With two sessions idle already, this one is not kept, and closes its connections as the
        // parameter is destroyed.
        const std::lock_guard lock(m_Mutex);
        if (m_Idle.size() < kMostIdleSessions)
            m_Idle.push_back(std::move(session));
    }

    void clear()
    {
        const std::lock_guard lock(m_Mutex);
        m_Idle.clear();
    }

private:
    std::once_flag m_Started;
    std::mutex m_Mutex;
    std::vector<Session> m_Idle;
};

// curl holds the address of this object during the transfer, so it must stay where it is. The sink
// is the caller's, and outlives it because transfer blocks.
struct Exchange {
    Owned<CURL, curl_easy_cleanup> handle;
    const BodySink& sink;
    bool sent = false;
};

std::size_t receive(char* bytes, std::size_t, std::size_t length, void* context)
{
    const auto& exchange = *static_cast<Exchange*>(context);
    curl_off_t total = -1;
    curl_easy_getinfo(exchange.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return exchange.sink({bytes, length}, total) ? length : CURL_WRITEFUNC_ERROR;
}

// curl quietly repeats a request whose reused connection broke, although the server may have acted on it.
int refuseSecondSending(void* context, char*, char*, int, int)
{
    // The first call finds false and lets the POST go; a second one finds true and aborts the
    // transfer.
    return std::exchange(static_cast<Exchange*>(context)->sent, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

std::string hostsWithoutProxy()
{
    const char* listed = std::getenv("no_proxy");
    if (!listed)
        listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    // The option set from this replaces curl's own look at the variable, so the listed hosts are
    // added here. A lone star means every host, and would lose that meaning inside a list.
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

void configure(Exchange& exchange, const HttpRequest& request)
{
    CURL* handle = exchange.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for the name lookup
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    // The transfer ends when it stays below one byte a second for the whole read time-out; a slow
    // download that keeps moving has no time limit.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);

    if (request.method == HttpRequest::Method::Post) {
        // curl does not copy these bytes: request.body must stay as it is until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, refuseSecondSending);
        curl_easy_setopt(handle, CURLOPT_PREREQDATA, &exchange);
    } else {
        // Only a GET follows redirects, and one that began with https: stays on https. A POST gets
        // the 3xx answer itself, which is no success.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    }
}

CURLcode perform(CURLM* session, CURL* handle, const std::stop_token& stop)
{
    // Lets a stop end the poll at once instead of after up to a second. It is unregistered on
    // return, before the session goes back to the pool.
    const std::stop_callback wake(stop, [session] { curl_multi_wakeup(session); });
    curl_multi_add_handle(session, handle);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(session, &running) == CURLM_OK && running > 0)
        curl_multi_poll(session, nullptr, 0, kLongestPollMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(session, &queued);
    // No message means that the loop was left early. The result is copied out first, because
    // removing the handle invalidates the message.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(session, handle);
    return result;
}

HttpResponse transfer(const HttpRequest& request, const std::stop_token& stop, const BodySink& sink)
{
    Session session = immortal<SessionPool>()->take();
    Exchange exchange{decltype(Exchange::handle)(curl_easy_init()), sink};
    configure(exchange, request);
    const CURLcode result = perform(session.get(), exchange.handle.get(), stop);

    // The status that arrived stands even when the body broke off after it: the server has heard the request.
    long code = 0;
    curl_easy_getinfo(exchange.handle.get(), CURLINFO_RESPONSE_CODE, &code);
    if (result != CURLE_OK && !stop.stop_requested()) // a query may hold a secret
        logInfo("{} from {}: {}", code == 0 ? "no answer" : "no whole answer",
                request.url.substr(0, request.url.find('?')), curl_easy_strerror(result));

    immortal<SessionPool>()->giveBack(std::move(session));
    // A 200 whose body broke off gives code 200 without success; a whole 404 is no success either,
    // as 404 / 100 is 4.
    return {static_cast<int>(code), result == CURLE_OK && code / 100 == 2};
}

void closeIdleSessions()
{
    immortal<SessionPool>()->clear();
}

} // namespace
} // namespace engine

// The plain C name is what dlsym looks up.
extern "C" const engine::ExchangeModule velmoraExchange{engine::transfer, engine::closeIdleSessions};
