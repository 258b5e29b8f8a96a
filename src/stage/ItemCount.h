#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The badge of a booster slot: how many the player has, a plus when there are none, or the check mark.
class ItemCount : public Node {
public:
    static ItemCount* create(int count, bool unlocked) { return make<ItemCount>(count, unlocked); }
    bool initWithParams(int count, bool unlocked);

    bool isItemCheckted() const { return m_Checked; }
    // Checks the badge, or unchecks it.
    void onCheck();
    void onUpdate(int count);
    void onUnliminted();

private:
    void onUpdateContent();
    void showOnly(Node* content);

    Node* m_Holder = nullptr;
    bool m_Checked = false;
    int m_Count = 0;
    bool m_Unlocked = false;
};

} // namespace velmora
