/*
 * Walks through the item, gem, offer, notice and rate popups and takes screenshots of them,
 * asserting nothing itself. Each test opens the map once, sets the user data or the store where a
 * popup needs it, and passes each new popup to look, which puts it alone on the screen.
 */
#include "ShopTest.h"
#include "popups/GoldBuyPopup.h"
#include "popups/ItemBuyPopup.h"
#include "popups/OfferPopup.h"
#include "popups/OutOfPopup.h"
#include "popups/RatePopup.h"
#include "popups/SeasonOffer.h"

using namespace velmora;

namespace {

class ShopScreens : public ShopTest {
protected:
    // The popups of the previous call are removed first, so that the picture holds only this one.
    // The argument has already been created by then.
    void look(const std::string& name, BasePopup* popup)
    {
        GameManager::getInstance()->removeAllPopup();
        show(popup);
        player.screenshot("popups-" + name);
    }
};

TEST_F(ShopScreens, GemsItemsAndTime)
{
    ownGems(12345);
    player.openMap();
    look("item-packs", ItemBuyPopup::create(ITEM_HINT));
    look("time-over", OutOfPopup::create(POPUP_TIME_OVER, 1, false));
    look("gem-shop", GoldBuyPopup::create());
    player.tapText("common_button_more");
    player.screenshot("popups-gem-shop-all");

    // Set before the second shop is created, so that it is built under this store.
    host.setStore("onestore");
    look("gem-shop-won", GoldBuyPopup::create());
}

TEST_F(ShopScreens, Offers)
{
    player.openMap();
    UserInfo::getInstance()->m_OfferSeconds = 80000;
    look("offer-first", OfferPopup::create(OFFER_FIRST));
    look("offer-black-friday", BlackFridayOffer::create());
    look("offer-xmas", XmasOffer::create());

    UserInfo::getInstance()->m_OfferType = OFFER_VALENTINE;
    UserInfo::getInstance()->m_TotalPayment = 151;
    look("offer-valentine", ValentineOffer::create());
}

TEST_F(ShopScreens, NoticesAndTheRatePopup)
{
    player.openMap();
    look("notice-paid", NoticePopup::create(POPUP_PAYMENT_SUCCESS));
    look("notice-not-paid", NoticePopup::create(POPUP_PAYMENT_CANCEL));
    look("notice-no-video", NoticePopup::create(POPUP_NO_READY_VIDEO));
    look("rate", RatePopup::create());
}

} // namespace
