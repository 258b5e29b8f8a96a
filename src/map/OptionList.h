#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// The leaderboard and achievements buttons, on a strap that slides in from beyond the right edge.
class OptionList : public Node {
public:
    static OptionList* create() { return make<OptionList>(); }
    bool init();

    // Opens a closed list unless `close` is set, and closes an open one; ignored while the list slides.
    void toggle(bool close);

protected:
    virtual bool onTouchBegan(Touch& touch);

private:
    void onToggleFinished() { m_Busy = false; }
    void onOpenLeaderboards();
    void onOpenAchievments();

    Node* m_Holder = nullptr;
    bool m_Busy = false;
    bool m_Open = false;
};

} // namespace velmora
