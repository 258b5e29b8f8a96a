#pragma once

#include <functional>
#include <string>

// The HTTP client: http and https only, certificates verified, bodies bounded.
namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::string tag; // the sender's own label; never sent
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    int code = 0;           // 0 for a refused connection, a time-out, or a body cut short or too long
    bool succeeded = false; // the whole of a 2xx answer arrived
    std::string body;
};

// Transfers off the main thread. The handler is called once, and is called and destroyed on the main thread.
void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> handler);

// Abandons the transfers and downloads under way, unanswered; the main loop does this when it ends.
void cancelTransfers();

} // namespace engine
