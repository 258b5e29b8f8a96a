#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class TextBox;

// The hopping mascot that covers the scene while something loads; GameManager::showProgress shows it.
class ProgressPopup : public BasePopup {
public:
    static ProgressPopup* create(bool autoHide) { return make<ProgressPopup>(autoHide); }
    bool initWithParams(bool autoHide);

protected:
    void onEnterFinished() override;

private:
    void onUpdateLoading(float dt);
    void showNextDot();

    TextBox* m_TextBox = nullptr;
    int m_Length = 0; // bytes of the loading text shown
    float m_Elapsed = 0;
    bool m_AutoHide = false;
};

} // namespace velmora
