#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class SpriteAnimation;
class StageInfo;

// The shield booster, which absorbs the first wrong taps of a stage and cracks with each.
class ShieldPanel : public Node {
public:
    static ShieldPanel* create(bool useShield) { return make<ShieldPanel>(useShield); }
    bool initWithParams(bool useShield);

    void onGameStart();
    void onUseShield();

private:
    Ref<StageInfo> m_Info;
    int m_Charges = 0;
    SpriteAnimation* m_Shield = nullptr; // none before "game_start", which the tutorial leaves out
};

} // namespace velmora
