#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// The short celebration after a stage's last difference; it closes itself.
class StageClear : public BasePopup {
public:
    static StageClear* create() { return make<StageClear>(); }
    bool init();

    void onScheduleOnceHandler(float) { onClose(); }

protected:
    void onInit() override;
};

} // namespace velmora
