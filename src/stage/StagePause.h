#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// The pause menu: continue, retry, quit, and the switches for music, sound and vibration.
class StagePause : public BasePopup {
public:
    static StagePause* create() { return make<StagePause>(); }
    bool init();

    // Pauses the stage and shows the menu over it.
    static void pauseStage();

    // The back key continues the stage, as the close button does.
    void onClose() override { onResumeHandler(); }

    void onResumeHandler();
    void onRetryHandler();
    void onQuitHandler();
};

} // namespace velmora
