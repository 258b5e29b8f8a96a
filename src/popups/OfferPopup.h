#pragma once

#include "ui/BasePopup.h"

namespace velmora {

struct PaymentInfo;

// The offer for a player's first purchase: gems, and as many again as a bonus.
class OfferPopup : public BasePopup {
public:
    static OfferPopup* create(int offerType) { return make<OfferPopup>(offerType); }
    bool initWithParams(int offerType);

private:
    static Node* getCreateGemContent(int count);

    void onBuyHandler(const PaymentInfo& offer);
    // Static, because the offer is used up even when the popup was closed during the purchase.
    static void onBuyCallbackHandler(const Weak<OfferPopup>& popup);
};

} // namespace velmora
