#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The HTTP client: http and https only, certificates verified, bodies bounded.
namespace engine {

// A longer answer is given up on.
inline constexpr std::size_t kLongestHttpBody = 16 << 20;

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
    int code = 0;           // the status that arrived; 0 when none did: a refused connection, or a time-out before it
    bool succeeded = false; // a 2xx status, and the whole of its body arrived within the bound
    std::string body;       // that of a success; empty otherwise
};

// Transfers off the main thread. The handler is called once, and is called and destroyed on the main thread.
void sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> handler);

// Abandons the transfers and downloads under way, unanswered; the main loop does this when it ends.
void cancelTransfers();

} // namespace engine
