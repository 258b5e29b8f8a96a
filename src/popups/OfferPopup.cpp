/*
 * Builds a gem offer from its payment entry, with the paid gems on the left, the bonus gems on the
 * right and the price button below. A tap on that button starts a store purchase by the offer's
 * code. When the purchase calls back, the offer is cleared from UserInfo first, and the popup is
 * closed afterwards if it still exists.
 */
#include "popups/OfferPopup.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "host/IapUtil.h"
#include "popups/ShopKit.h"
#include "util/StringUtil.h"

namespace velmora {

bool OfferPopup::initWithParams(int offerType)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::picture("images/popup/shop/offer_bg.png"), {0, -18});
    placeTopLeft(kit::picture("images/popup/shop/offer_title_cbg.png"), {480, 91});
    placeTopLeft(kit::text("popup_title_firstoffer", {305, 75}, "popup_sans_014", 45), {511, 95});
    placeTopLeft(kit::text("popup_msg_firstoffer", {460, 50}, "popup_arial_018", 24), {480, 176});
    placeTopLeft(kit::ninePatch("images/popup/shop/offer_cbg.png", {95, 45, 10, 10}, {509, 275}), {480, 338});

    const PaymentInfo& offer = *PaymentConfig::getOfferInfo(offerType);
    // A half that is not gems, or has no count, leaves its side bare; the plus sign between them
    // is placed either way.
    if (offer.category == CATEGORY_GEM && offer.count > 0)
        place(getCreateGemContent(offer.count), {-120, -20});
    if (offer.bonusCategory == CATEGORY_GEM && offer.bonusCount != 0)
        place(getCreateGemContent(offer.bonusCount), {120, -20});
    place(kit::picture("images/popup/shop/offer_icon_plus.png"), {0, -30});

    placeTopLeft(kit::offerButton(offer, 70, 55, [this, &offer] { onBuyHandler(offer); }), {492, 520});
    placeTopLeft(kit::picture("images/popup/shop/offer_icon_sale.png"), {398, 520});
    placeTopLeft(kit::saleLabel(offer.salePercent, 26), {398, 512});
    placeTopLeft(kit::button("images/popup/shop/offer_xbtn.png", [this] { onClose(); }), {734, 144});
    return true;
}

Node* OfferPopup::getCreateGemContent(int count)
{
    Node* block = Node::create();
    block->setCascading(true);
    block->add(kit::picture("images/popup/shop/offer_gem_cbg.png"));
    block->add(kit::text("common_txt_gem", {108, 45}, "popup_sans_006", 30), {0, 84});
    block->add(kit::label(StringUtil::getItoS(count), {108, 40}, "btn_sans_007", 40), {0, -70});
    return block;
}

void OfferPopup::onBuyHandler(const PaymentInfo& offer)
{
    // The weak handle is bound as the first argument, so the callback can run after the popup is
    // gone without a dangling `this`.
    IapUtil::getInstance()->buyProduct(offer.code, std::bind_front(onBuyCallbackHandler, Weak(this)), IAP_STORE);
}

void OfferPopup::onBuyCallbackHandler(const Weak<OfferPopup>& popup)
{
    UserInfo* user = UserInfo::getInstance();
    // Cleared ahead of the close, so code that runs on closing finds the offer already gone.
    user->m_OfferSeconds = 0;
    user->m_OfferType = OFFER_NONE;
    if (popup.get())
        popup.get()->onClose();
}

} // namespace velmora
