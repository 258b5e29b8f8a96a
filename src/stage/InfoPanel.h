#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The city's flag and name, and the title of the stage or landmark.
class InfoPanel : public Node {
public:
    static InfoPanel* create(int stage) { return make<InfoPanel>(stage); }
    bool initWithParams(int stage);
};

} // namespace velmora
