#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class IngameItemCount;
class SpriteButton;
struct ItemInfo;

// The hint button: it uses one of the player's hints, or opens the item shop when there is none.
class IngameItem : public Node {
public:
    static IngameItem* create(int kind) { return make<IngameItem>(kind); }
    bool initWithParams(int kind);

    void onItemClickHandler();
    void onItemBuyHandler(const Result& result);
    // Shows the current count.
    void onUpdate();
    void setButtonEnabled(bool enabled);

    // The reminder: the button glows and its icon bounces.
    void onItemRecommend();
    void onStartRecommend();
    void unItemRecommend();

private:
    int m_Kind = 0;
    const ItemInfo* m_ItemInfo = nullptr;
    bool m_Free = false;
    SpriteButton* m_Button = nullptr;
    Node* m_Icon = nullptr;
    Node* m_Glow = nullptr;
    IngameItemCount* m_Badge = nullptr;
};

} // namespace velmora
