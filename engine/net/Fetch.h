#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <stop_token>
#include <string_view>

// One HTTP exchange that blocks its thread: the ground of the client and of the pack downloader.
namespace engine {

// Takes the next piece of a body that was announced with `total` bytes (negative when it was not); false gives up.
using BodySink = std::function<bool(std::string_view piece, std::int64_t total)>;

// The body goes to the sink, and that of the response stays empty.
HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop, const BodySink& sink);

// Gives up on a body that is, or is announced as, longer than `limit` bytes.
HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop, std::size_t limit);

// Closes the connections that were kept open for the next exchange.
void closeIdleConnections();

} // namespace engine
