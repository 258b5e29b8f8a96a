#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The stage's background, drawn only around the two pictures: what they hide would be a third of a frame's work.
class StageBackdrop : public Node {
public:
    // The two rectangles of the screen are level with each other, and something opaque always covers them.
    static StageBackdrop* create(const std::string& file, const Rect& left, const Rect& right)
    {
        return make<StageBackdrop>(file, left, right);
    }
    bool initWithParams(const std::string& file, const Rect& left, const Rect& right);
};

} // namespace velmora
