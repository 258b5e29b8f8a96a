#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class CustomCheckBox;

// Stamps the player out of the current city, and offers to share it.
class Departure : public BasePopup {
public:
    static Departure* create() { return make<Departure>(); }
    bool init();

private:
    void addStamp();
    static void onAniCompleted();
    void onShareHandler();

    CustomCheckBox* m_ShareCheck = nullptr;
};

} // namespace velmora
