#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The switches for music, sound and vibration, in a row around this node's origin.
class SoundSwitches : public Node {
public:
    static SoundSwitches* create() { return make<SoundSwitches>(); }
    bool init();

private:
    static void onToggleBGMHandler();
    static void onToggleSoundHandler();
    static void onToggleVibeHandler();
};

} // namespace velmora
