#include "map/MapPin.h"

#include "ui/HitDetectHelper.h"

namespace velmora {

bool MapPin::isHit(const Touch& touch)
{
    // Reading a pixel back stalls the GPU, so only the pins near the finger do it. No pin draws beyond this box.
    constexpr Rect kReach{-80, -70, 160, 240};
    return !m_Locked && kReach.contains(toLocal(touch.location)) && HitDetectHelper::hitTestJustPixels(this, touch);
}

} // namespace velmora
