#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class SpriteButton;
struct PaymentInfo;

// The gem shop: three packs picked for the player, or all six. A purchase closes it, and its Result stays empty.
class GoldBuyPopup : public BasePopup {
public:
    static GoldBuyPopup* create() { return make<GoldBuyPopup>(); }
    bool init();

    // Pays for the product with gems, or opens the shop when the player has too few. `done` is as for IapUtil.
    static void buyWithGems(const PaymentInfo& product, std::function<void()> done);

private:
    void onChangeItemList();
    void onUpdateContent();
    void onGlodBuyHandler() { onClose(); }

    Node* m_Frame = nullptr;
    Node* m_ListNode = nullptr;
    SpriteButton* m_CloseButton = nullptr;
    SpriteButton* m_ToggleButton = nullptr;
    bool m_IsExpanded = false;
};

} // namespace velmora
