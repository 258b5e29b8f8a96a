#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// Asks the player to review the game.
class RatePopup : public BasePopup {
public:
    static RatePopup* create() { return make<RatePopup>(); }
    bool init();

    // For a player who has gone to review the game.
    static void neverAskAgain();

private:
    void onRateHandler();
    void onLaterHandler() { onClose(); }
};

} // namespace velmora
