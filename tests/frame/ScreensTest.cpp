/*
 * Takes a named screenshot of the splash, the login scene, the progress popup and a range of
 * system popups, waiting for each to be in place first.
 */
#include "frame/LoginPopup.h"
#include "frame/SystemPopup.h"
#include "support/GameTest.h"

using namespace velmora;

namespace {

using Screens = GameTest;

TEST_F(Screens, SplashAndLogin)
{
    player.launch();
    player.screenshot("frame-splash");

    player.waitUntil([&] { return player.sees("common_button_play"); });
    player.screenshot("frame-login");

    GameManager::getInstance()->showProgress(false);
    player.wait(0.25f);
    player.screenshot("frame-progress");
}

TEST_F(Screens, SystemPopups)
{
    player.openGame();
    // Shows one popup, takes its picture and clears it away, so that the next one does not stand
    // on top of it.
    const auto look = [&](const char* name, BasePopup* popup) {
        show(popup);
        player.screenshot(name);
        GameManager::getInstance()->removeAllPopup();
    };

    look("frame-quit", SystemPopup::create(POPUP_EXIT));
    look("frame-reconnect", SystemPopup::create(POPUP_LOST_CONNECT));
    look("frame-restart", SystemPopup::create(POPUP_LOST_INTERNET));
    look("frame-check-connection", SystemPopup::create(POPUP_INTERNET_CHECK));
    look(
        "frame-server-message",
        SystemPopup::create(POPUP_FACEBOOK_SESSION, "We are polishing the lenses until noon. Please come back later."));
    look("frame-sign-in", LoginPopup::create());
}

} // namespace
