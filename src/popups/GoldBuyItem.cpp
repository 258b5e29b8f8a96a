/*
 * Draws one gem pack's card and starts its purchase. The price button leads to
 * onPriceBuyHandler(), which passes the product code to IapUtil; its callback returns through
 * onBuyCallbackHandler() to whatever the card's owner put in m_BuyCallback.
 */
#include "popups/GoldBuyItem.h"

#include "data/PaymentConfig.h"
#include "host/IapUtil.h"
#include "popups/ShopKit.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

struct Badge {
    const char* productKey;
    const char* file;
};

constexpr Badge kBadges[] = {
    {product::kGems630, "images/popup/shop/icon_hot.png"},
    {product::kGems1130, "images/popup/shop/icon_top.png"},
    {product::kGems6100, "images/popup/shop/icon_best.png"},
};

} // namespace

bool GoldBuyItem::initWithParams(const PaymentInfo* product, bool narrow)
{
    const int width = narrow ? 144 : 194;
    setCascading(true);
    add(kit::ninePatch("images/popup/shop/cbg02.png", {40, 70, 20, 5}, {width, 317}));

    Sprite* gem = kit::picture("images/popup/shop/icon_gem.png");
    gem->setScale(0.7f);
    add(kit::label(StringUtil::getItoS(product->count), {width - 20, 35}, "popup_arial_011", 24), {0, 133})
        ->addIcon(gem, 2);

    add(kit::gemPile(product->count));
    // The badge is centred 33 in from the card's left edge at either width: x is -39 on the narrow
    // card and -64 on the wide one.
    for (const Badge& badge : kBadges)
        if (product->key == badge.productKey)
            add(kit::picture(badge.file), {33 - width / 2, 86});
    // The lambda keeps the pointer, not a copy, so the PaymentInfo must outlive the card.
    add(kit::priceButton(*product, 0, [this, product] { onPriceBuyHandler(*product); }), {0, -113});
    return true;
}

void GoldBuyItem::onPriceBuyHandler(const PaymentInfo& product)
{
    // Without a product code a press does nothing.
    if (!product.code.empty())
        IapUtil::getInstance()->buyProduct(product.code, whileAlive(this, &GoldBuyItem::onBuyCallbackHandler),
                                           IAP_STORE);
}

void GoldBuyItem::onBuyCallbackHandler()
{
    // The owner sets this after creation; calling it while empty would throw.
    if (m_BuyCallback)
        m_BuyCallback();
}

} // namespace velmora
