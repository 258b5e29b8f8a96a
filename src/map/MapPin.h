#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// What the two kinds of pin share: they answer a tap on their drawn pixels, unless they are locked.
class MapPin : public Node {
public:
    bool isLocked() const { return m_Locked; }

protected:
    bool isHit(const Touch& touch);

    bool m_Locked = true;
};

} // namespace velmora
