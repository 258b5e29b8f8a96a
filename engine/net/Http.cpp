/*
 * Runs fetch on a job's thread and hands the response to the handler on the main thread. The
 * shared response needs no lock, since the handler's half starts after the transfer has ended.
 */
#include "engine/net/Http.h"

#include "engine/net/Fetch.h"
#include "engine/net/Jobs.h"

#include <memory>

namespace engine {

void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> handler)
{
    const auto response = std::make_shared<HttpResponse>();
    auto transfer = [response, request = std::move(request)](const std::stop_token& stop) {
        *response = fetch(request, stop, kLongestHttpBody);
    };
    jobs::start(std::move(transfer), [response, handler = std::move(handler)] {
        if (handler)
            handler(*response);
    });
}

void cancelTransfers()
{
    // The jobs go first: as they stop, they give back their sessions, which the next line closes.
    jobs::cancelAll();
    closeIdleConnections();
}

} // namespace engine
