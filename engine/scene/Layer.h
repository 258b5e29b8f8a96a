#pragma once

#include "engine/app/View.h"
#include "engine/scene/Node.h"

namespace engine {

// A node the size of the screen, placed by its bottom-left corner whatever its anchor.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer() { setSize(view().designSize()); }

    void setAnchor(Vec2 /*anchor*/) override {}
};

} // namespace engine
