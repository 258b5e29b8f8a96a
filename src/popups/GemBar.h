#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class TextBox;

// The strip at the foot of a purchase popup that shows the player's gems, and keeps up with them.
class GemBar : public Node {
public:
    // The balance stands at the right end of a box of that width, centred on `balanceX`.
    static GemBar* create(int width, int balanceX, int balanceWidth)
    {
        return make<GemBar>(width, balanceX, balanceWidth);
    }
    bool initWithParams(int width, int balanceX, int balanceWidth);

private:
    void onBuyGoldUpdate();

    TextBox* m_GemText = nullptr;
};

} // namespace velmora
