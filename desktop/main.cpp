/*
 * Starts the game on the desktop and runs it until the main loop ends. A command line that gave an
 * exit code ends the program at once. Otherwise the window opens, the writable folder is set, the
 * host and the server are made, and only then is the game launched. Host and server are locals of
 * one function, so they last until the loop has shut down.
 */
#include "data/BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "desktop/server/LocalServer.h"
#include "engine/app/Device.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <random>

using namespace desktop;
using namespace engine;

namespace {

// Points the game at the server that the options name, or else at one of our own, which is returned.
std::unique_ptr<LocalServer> chooseServer(const Options& options)
{
    // A reference, so what is written here changes the shared settings and has to be done before
    // the game launches.
    velmora::BuildSettings& addresses = velmora::buildSettings();
    std::unique_ptr<LocalServer> server;
    if (!options.serverUrl.empty()) {
        addresses.serverUrl = options.serverUrl;
    } else if (!options.offline) {
        // The server keeps its data under the writable folder, which must therefore be set by now.
        const std::string& folder = files::writableDirectory();
        server = std::make_unique<LocalServer>(LocalServer::Options{
            folder, addresses.cipherKey, files::programDirectory() + "velmora-content", folder + "server-packs"});
        if (!server->isListening())
            logWarning("the local server found no free port; the game plays as if offline");
        addresses.serverUrl = server->endpoint();
        addresses.contentUrl = server->contentUrl();
    }
    // Comes last so that a content address from the options wins over the local server's.
    if (!options.contentUrl.empty())
        addresses.contentUrl = options.contentUrl;
    return server;
}

int play(const Options& options)
{
    // The game's first pictures are decoded while the window opens.
    files::setAssetDirectory(files::programDirectory() + "assets");
    Application& game = *createApplication();
    mainLoop().attach(game);
    view().requestFrameSize({options.width, options.height});
    if (!view().open("Velmora"))
        return EXIT_FAILURE;

    if (!files::setWritableDirectory(options.dataFolder)) {
        logWarning("cannot write to the data folder {}", options.dataFolder);
        return EXIT_FAILURE;
    }
    // Any given seed, 0 included, repeats the same std::rand sequence.
    std::srand(options.seed.value_or(std::random_device()()));
    device::setLanguage(options.language);

    DesktopHost host;
    host.setOnline(!options.offline);
    if (!options.store.empty())
        host.setStore(options.store);
    const auto server = chooseServer(options);

    game.onLaunch();
    mainLoop().run();
    mainLoop().shutDown();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = parseOptions(argc, argv);
    const auto* options = std::get_if<Options>(&parsed);
    return options ? play(*options) : *std::get_if<int>(&parsed);
}
