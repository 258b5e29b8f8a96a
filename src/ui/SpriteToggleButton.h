#pragma once

#include "ui/SpriteButton.h"

namespace velmora {

class SpriteAnimation;

// A switch over two frames: the first shows while its state is false.
class SpriteToggleButton : public SpriteButton {
public:
    static SpriteToggleButton* create(SpriteAnimation* twoFrames, bool state)
    {
        return make<SpriteToggleButton>(twoFrames, state);
    }
    bool initWithParams(SpriteAnimation* twoFrames, bool state);

    void updateDisplay();

protected:
    void onEnter() override { updateDisplay(); }
    void touchEvent() override;

private:
    bool m_State = false;
};

} // namespace velmora
