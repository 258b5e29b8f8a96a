#pragma once

#include "ui/SelectButton.h"

namespace velmora {

class SpriteAnimation;

// One of the three gift boxes of the landmark reward.
class LandMarkGift : public SelectButton {
public:
    static LandMarkGift* create(int itemType, int = 1) { return make<LandMarkGift>(itemType); }
    bool initWithParams(int itemType);

    int getItemType() const { return m_ItemType; }

    // Lets those items rise out of the box; without a kind or a count it only shows what the box was made with.
    void openGift(int itemType, int count);

private:
    static Node* getItem(int itemType, int count, bool effect);

    SpriteAnimation* m_BoxAnimation = nullptr;
    int m_ItemType = 0;
    int m_Count = 0;
};

} // namespace velmora
