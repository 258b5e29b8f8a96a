#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of one screen's nodes.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
