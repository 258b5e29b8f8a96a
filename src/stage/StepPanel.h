#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// Shows which of a stage's five steps is being played.
class StepPanel : public Node {
public:
    static StepPanel* create() { return make<StepPanel>(); }
    bool init();

    void onUpdate(int step);

private:
    Node* m_Markers = nullptr;
};

} // namespace velmora
