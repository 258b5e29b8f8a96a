#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class IngameItem;
class SpriteButton;
class StageInfo;

// The hint button and, on normal stages after the first, the button that gives a hint for a video.
class IngameItemPanel : public Node {
public:
    static IngameItemPanel* create() { return make<IngameItemPanel>(); }
    bool init();

    void onItemRecommend();
    void onUnItemRecommend();

    void onWatchAdHandler();
    void onRewardCallbackHandler(bool rewarded);
    // The video button waits until a check, every few seconds, finds a video ready.
    void onUpdateWatchAds();
    void onUpdateSchedule(float dt);

private:
    Ref<StageInfo> m_Info;
    IngameItem* m_Hint = nullptr;
    SpriteButton* m_VideoButton = nullptr;
};

} // namespace velmora
