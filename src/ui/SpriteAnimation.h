#pragma once

#include "engine/scene/Sprite.h"
#include "util/Engine.h"

namespace velmora {

// Shows one frame at a time of a picture cut into equal frames, row by row from the top.
class SpriteAnimation : public Sprite {
public:
    static constexpr int kAllColumns = -1;
    static constexpr int kForever = -1;

    // Stands on frame 0 until `runAnimation`.
    static SpriteAnimation* create(Texture* texture, int frameWidth, int frameHeight, int delayMs,
                                   int frameCount = kAllColumns, bool = false, bool = false)
    {
        return make<SpriteAnimation>(texture, frameWidth, frameHeight, delayMs, frameCount);
    }
    bool initWithParams(Texture* texture, int frameWidth, int frameHeight, int delayMs, int frameCount);

    void runAnimation(int loops, bool resetOnEnd, bool hideOnEnd, int = 0);
    void stopAnimation();
    void changeFrame(int frame);
    // Shows the current frame again.
    void render();

    void setFlipX(bool flipped) { setScale({flipped ? -1 : 1, scale().y}); }
    void setFlipY(bool flipped) { setScale({scale().x, flipped ? -1 : 1}); }

private:
    void update(float dt);

    int m_FrameWidth = 0;
    int m_FrameHeight = 0;
    int m_Columns = 1;
    int m_FrameCount = 1;
    int m_DelayMs = 0;
    int m_Frame = 0;
    int m_ElapsedMs = 0;
    int m_LoopsLeft = 0;
    bool m_ResetOnEnd = true;
    bool m_HideOnEnd = false;
};

} // namespace velmora
