#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// Marks where someone stands on the map: a pin with a round photo, its tip at the node's origin.
class StagePointer : public Node {
public:
    static StagePointer* create(const std::string& userId) { return make<StagePointer>(userId); }
    bool init(const std::string& userId);
};

} // namespace velmora
