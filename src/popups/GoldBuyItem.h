#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

struct PaymentInfo;

// The card of one gem pack in the gem shop.
class GoldBuyItem : public Node {
public:
    static GoldBuyItem* create(const PaymentInfo* product, bool narrow) { return make<GoldBuyItem>(product, narrow); }
    bool initWithParams(const PaymentInfo* product, bool narrow);

    // The pack has been paid for and delivered.
    std::function<void()> m_BuyCallback;

private:
    void onPriceBuyHandler(const PaymentInfo& product);
    void onBuyCallbackHandler();
};

} // namespace velmora
