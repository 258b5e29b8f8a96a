#pragma once

#include "engine/net/Fetch.h"

// The HTTP client library brings the libraries of all its protocols, so its exchanges live in a module of their own,
// libvelmora_http.so, which the first exchange opens: a process starts, and shows its first frame, without them.
namespace engine {

struct ExchangeModule {
    HttpResponse (*fetch)(const HttpRequest& request, const std::stop_token& stop, const BodySink& sink);
    void (*closeIdleConnections)();
};

} // namespace engine

extern "C" const engine::ExchangeModule velmoraExchange;
