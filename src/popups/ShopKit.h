#pragma once

#include "ui/Kit.h"

namespace velmora {
struct PaymentInfo;
}

// The pieces that the shops and offers share.
namespace velmora::kit {

// The more gems, the grander the picture.
Sprite* gemPile(int gems);

// The price in the store's currency: won on "onestore", else dollars. `dollarY` raises the dollar sign.
SpriteButton* priceButton(const PaymentInfo& product, int dollarY, Click click);
// Offers have no won price, and show dollars on every store.
SpriteButton* offerButton(const PaymentInfo& product, int dollarX, int leftInset, Click click);
SpriteButton* gemButton(Node* sheet, const PaymentInfo& product, int gemY, Click click);

TextBox* saleLabel(int percent, int size);

} // namespace velmora::kit
