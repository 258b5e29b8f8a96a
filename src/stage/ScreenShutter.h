#pragma once

#include "engine/scene/Layer.h"
#include "util/Engine.h"

#include <vector>

namespace velmora {

// The camera shutter that covers the stage between steps and while it is paused, with the banner of the next step.
class ScreenShutter : public Layer {
public:
    // Closed, with the banner of step 1 or of a landmark.
    static ScreenShutter* create(bool isLandmark) { return make<ScreenShutter>(isLandmark); }
    bool initWithParams(bool isLandmark);

    // Whatever the closed shutter covers whole, and need not be drawn meanwhile. The shutter starts out closed.
    void setCovered(std::vector<Node*> covered);

    // The callback runs once the banner has left, and never when the shutter is closed or opened again before that.
    void openShutter(std::function<void()> callback, bool playSound);
    void closeShutter(bool showBanner, int step);
    void onAnimationComplete();

private:
    void addStepBanner(int step, int numberX);
    void showCovered(bool shown);

    Node* m_Blades = nullptr;
    Node* m_Banner = nullptr;
    std::vector<Node*> m_Covered;
    std::function<void()> m_Callback;
};

} // namespace velmora
