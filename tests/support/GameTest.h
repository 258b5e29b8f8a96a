#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/server/LocalServer.h"
#include "support/Player.h"
#include "support/Sandbox.h"

// The whole game with the desktop host and the local server, not yet launched: arrange first, then let the player
// start it. VELMORA_SIZE (WxH) and VELMORA_LANG choose the screen and the language, for looking at screenshots.
class GameTest : public Sandbox {
protected:
    // The game runs once in a process, as on a phone, so a second test in one process would find the first one's
    // game shut down; its fixture refuses to be made. ctest, and so ./test, gives each test a process of its own, and
    // so does a test program that is asked for several.
    GameTest();
    ~GameTest() override;

    // Both before the launch.
    static void setScreen(engine::Size pixels);
    static void setLanguage(const std::string& code);

    // Plays a whole earlier run of the app, in a process of its own, against the same server and data folder. Call
    // this before the launch, and arrange or ask the server outside it. A killed run gets no chance to save.
    enum class Ending { Quit, Killed };
    void inEarlierRun(const std::function<void()>& play, Ending ending = Ending::Quit);
    // The same for a run that may end in any way. Gives the status of `waitpid`: 0 when `play` returns without a
    // failure.
    int inOwnProcess(const std::function<void()>& play);

    // The zip that the server hands out for an episode.
    static std::string packOf(int episode);

    // Opens a popup that no tap leads to from here, and waits until it stands.
    template <class Popup>
    Popup* show(Popup* popup)
    {
        velmora::GameManager::getInstance()->showPopup(popup);
        player.settle();
        return popup;
    }

    desktop::LocalServer server;
    desktop::DesktopHost host;
    Player player;
};
