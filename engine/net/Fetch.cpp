/*
 * Forwards exchanges to the HTTP module, which the first one opens. If it cannot be opened, an
 * exchange returns the default response: code 0 and no success. The overload with a limit gathers
 * the body in memory through a sink of its own.
 */
#include "engine/net/Fetch.h"

#include "engine/core/Log.h"
#include "engine/net/Exchange.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kModule = "libvelmora_http.so";

std::atomic<const ExchangeModule*> opened = nullptr;

// The engine's modules lie beside it.
std::string besideTheEngine(const char* file)
{
    Dl_info engine{};
    // dladdr tells which loaded file holds this variable; the module is looked for in the same
    // folder.
    dladdr(&opened, &engine);
    return (std::filesystem::path(engine.dli_fname ? engine.dli_fname : "").parent_path() / file).string();
}

// It stays open: its sessions live on.
const ExchangeModule* module()
{
    // Runs once, even with several first callers; a failure is remembered and not tried again.
    static const ExchangeModule* const found = [] {
        void* library = dlopen(besideTheEngine(kModule).c_str(), RTLD_NOW | RTLD_LOCAL);
        const void* table = library ? dlsym(library, "velmoraExchange") : nullptr;
        if (!table)
            logWarning("no network without {}: {}", kModule, dlerror());
        return opened = static_cast<const ExchangeModule*>(table);
    }();
    return found;
}

} // namespace

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop, const BodySink& sink)
{
    const ExchangeModule* exchanges = module();
    return exchanges ? exchanges->fetch(request, stop, sink) : HttpResponse{};
}

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop, std::size_t limit)
{
    std::string body;
    HttpResponse response = fetch(request, stop, [&](std::string_view piece, std::int64_t total) {
        // An unannounced body has a negative total, passes the first test and is measured as it
        // grows.
        return total <= static_cast<std::int64_t>(limit) && body.append(piece).size() <= limit;
    });
    if (response.succeeded)
        response.body = std::move(body);
    return response;
}

void closeIdleConnections()
{
    // Calling module() here would load the library just to close nothing.
    if (const ExchangeModule* exchanges = opened.load())
        exchanges->closeIdleConnections();
}

} // namespace engine
