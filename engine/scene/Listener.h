#pragma once

#include "engine/scene/Node.h"

namespace engine {

// One thing that a node listens to; the fields of one kind are set.
struct Node::Listener {
    std::string eventName;
    EventHandler onEvent;
    TouchListener touch;
    std::function<void()> onBackKey;
    bool removed = false;
};

} // namespace engine
