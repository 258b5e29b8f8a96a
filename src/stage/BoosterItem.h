#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class ItemCount;
class TextBox;
struct ItemInfo;

// One booster slot of the stage start popup: a tap selects the booster, or opens its shop when none is left.
class BoosterItem : public Node {
public:
    static BoosterItem* create(int itemType) { return make<BoosterItem>(itemType); }
    bool initWithParams(int itemType);

    // The unlimited booster always is.
    bool isSelected() const;
    // Shows the glow and the countdown; does nothing unless this is the player's unlimited booster.
    void onUnlimited();

private:
    bool isUnlimited() const;
    Node* createSheet() const;
    void onItemClick();
    void onItemBuyCallback(const Result& result);
    void onUpdateTimer(float dt);
    void endUnlimited();

    const ItemInfo* m_ItemInfo = nullptr;
    int m_ItemType = 0;
    ItemCount* m_Badge = nullptr;
    TextBox* m_Name = nullptr;
    Node* m_Glow = nullptr; // these two while the booster is unlimited
    TextBox* m_Countdown = nullptr;
};

} // namespace velmora
