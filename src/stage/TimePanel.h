#pragma once

#include "engine/scene/Sprite.h"
#include "util/Engine.h"

namespace velmora {

// The minute of a landmark stage: it runs while the stage is playing, loses time to each miss and ends in
// "out_of_time".
class TimePanel : public Node {
public:
    // Only landmark stages have a timer, and the extra-time booster does not lengthen theirs.
    static TimePanel* create(bool /*isLandmark*/, bool /*useTime*/) { return make<TimePanel>(); }
    bool init();

    // Back to the full minute.
    void onUpdate();
    void onExtraTime();
    void onTimeUpdate(float dt);
    void onSpotMissHandler();
    void onFreeeze();

    // These keep the time since the last find, which changes nothing on screen.
    void onGameStart() { onResetFreeHintTime(); }
    void onSpotItHandler() { onResetFreeHintTime(); }
    void onUpdateRecommend(float dt) { m_SinceLastFind += dt; }
    void onResetFreeHintTime() { m_SinceLastFind = 0; }

private:
    void showTimeLeft(float seconds);

    float m_Elapsed = 0;
    float m_FreezeLeft = 0;
    float m_SinceLastFind = 0;
    std::optional<int> m_LastWarnedSecond;
    Sprite* m_Bar = nullptr;
    Sprite* m_Ice = nullptr;
};

} // namespace velmora
