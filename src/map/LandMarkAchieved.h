#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class CustomCheckBox;

// Presents a landmark that was just collected, and offers to share it.
class LandMarkAchieved : public BasePopup {
public:
    static LandMarkAchieved* create(int landmark) { return make<LandMarkAchieved>(landmark); }
    bool initWithParams(int landmark);

private:
    void addPostcard();
    void onShareHandler();

    int m_Landmark = 1;
    CustomCheckBox* m_ShareCheck = nullptr;
};

} // namespace velmora
