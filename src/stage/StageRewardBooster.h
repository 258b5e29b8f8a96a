#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// Announces the unlimited booster that a video has earned; its Result is `ok` when the player chooses to play at once.
class StageRewardBooster : public BasePopup {
public:
    static StageRewardBooster* create(int itemType) { return make<StageRewardBooster>(itemType); }
    bool initWithParams(int itemType);

private:
    void onEnter() override;
    Node* getItem() const;
    void onPlayHandler();

    int m_ItemType = 0;
};

} // namespace velmora
