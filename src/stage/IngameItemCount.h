#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The badge on the hint button: the count, a plus when there is none, or "free".
class IngameItemCount : public Node {
public:
    static IngameItemCount* create(int count, bool free) { return make<IngameItemCount>(count, free); }
    bool initWithParams(int count, bool free);

    void onUpdate(int count);
    void onUpdateContent();

private:
    int m_Count = 0;
    bool m_Free = false;
    Node* m_Content = nullptr;
};

} // namespace velmora
