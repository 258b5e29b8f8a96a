#pragma once

#include "ui/BasePopup.h"

namespace velmora {

struct PaymentInfo;

// Sells three packs of one item, for gems or for watched videos; Result::ok says that the player got one.
class ItemBuyPopup : public BasePopup {
public:
    // For what is no stocked item it closes as soon as it is shown.
    static ItemBuyPopup* create(int itemType) { return make<ItemBuyPopup>(itemType); }
    bool initWithParams(int itemType);

protected:
    void onEnter() override;

private:
    struct Card {
        const PaymentInfo* pack;
        Node* node;
    };

    Node* createItem(const PaymentInfo& pack);

    void onGoldBuyHandler(const PaymentInfo& pack);
    void onBuyCallbackHandler();

    void onItemWatchHandler(const PaymentInfo& pack);
    // Static, because a video that was watched counts even when the popup is gone by its end.
    static void onWatchCallback(const std::string& productCode, const std::function<void()>& done, bool rewarded);
    void onBuyUpdate();

    int m_ItemType = 0;
    std::vector<Card> m_ItemNodes;
    std::string m_WatchProductCode; // of the pack whose video was started last
};

} // namespace velmora
