/*
 * Buys the first offer and the seasonal ones for real money, and follows their countdown. The
 * offer's type and remaining seconds live in the shared UserInfo, where the tests set them before
 * the popup is created and read them after the purchase. Buying the first offer clears both, while
 * a seasonal offer keeps its type.
 */
#include "popups/OfferPopup.h"

#include "ShopTest.h"
#include "popups/SeasonOffer.h"

using namespace velmora;

namespace {

class Offers : public ShopTest {
protected:
    template <class Popup>
    void openOffer(OfferType type, int seconds = 3661)
    {
        // The state is written inside the factory, directly before create, so that the popup
        // starts with it. The default of 3661 seconds is 1:01:01.
        open([&]() -> BasePopup* {
            user().m_OfferType = type;
            user().m_OfferSeconds = seconds;
            if constexpr (std::is_same_v<Popup, OfferPopup>)
                return Popup::create(type);
            else
                return Popup::create();
        });
    }

    template <class Popup>
    void buySeasonOffer(OfferType type)
    {
        openOffer<Popup>(type);
        player.tapText("2.99");
        waitOutSuccess();
        EXPECT_TRUE(result);
        EXPECT_EQ(server.requests(kBuy).back().number("offertype"), type);
        EXPECT_EQ(user().m_OfferType, type);
    }

    static UserInfo& user() { return *UserInfo::getInstance(); }
};

TEST_F(Offers, TheFirstOfferCostsDollarsOnEveryStoreAndEndsOnceBought)
{
    // This store shows other prices in won, but the first offer must keep its dollar sign and
    // price.
    host.setStore("onestore");
    host.purchases.next(PurchaseEnding::Cancelled);
    openOffer<OfferPopup>(OFFER_FIRST);
    EXPECT_TRUE(player.sees("60%") && player.seesPicture("images/common/icon/dollar_s.png"));
    player.tapText("1.99");
    waitOutFailure();
    EXPECT_EQ(user().m_OfferType, OFFER_FIRST);
    EXPECT_FALSE(result);

    player.tapText("1.99");
    waitOutSuccess();
    EXPECT_TRUE(result);
    // The 200 gems at the start and 620 from the offer.
    EXPECT_EQ(gems(), 820);
    EXPECT_EQ(user().m_OfferType, OFFER_NONE);
    EXPECT_EQ(user().m_OfferSeconds, 0);
}

TEST_F(Offers, TheFirstOfferEndsAlthoughItsPopupWasClosedDuringThePurchase)
{
    host.purchases.next(PurchaseEnding::Bought, 3);
    openOffer<OfferPopup>(OFFER_FIRST);
    touchText("1.99");
    releaseBackKey();
    player.wait(1);
    ASSERT_FALSE(player.find<OfferPopup>());

    waitOutSuccess();
    EXPECT_EQ(gems(), 820);
    EXPECT_EQ(user().m_OfferType, OFFER_NONE);
}

TEST_F(Offers, EachSeasonSellsTheDoublePackThatSuitsWhatThePlayerHasPaid)
{
    // With this purchase on record the offers cost 2.99 and bring 310 twice. Without it, as in the
    // last test, the price is 0.99 and the gems go from 200 to 400.
    server.arrange([](Record& record) { record.purchases["5ab6381d31bd1"] = 1; }); // 9.99
    buySeasonOffer<BlackFridayOffer>(OFFER_BLACK_FRIDAY);
    buySeasonOffer<XmasOffer>(OFFER_XMAS);
    buySeasonOffer<ValentineOffer>(OFFER_VALENTINE);
    EXPECT_EQ(gems(), 200 + 3 * (310 + 310));
}

TEST_F(Offers, ASeasonOfferCountsDownAndClosesItself)
{
    openOffer<XmasOffer>(OFFER_XMAS, 3663);
    // Starting two seconds above 01:01:01 leaves time for the popup to open before that text is
    // due.
    player.waitUntil([&] { return player.sees("01:01:01"); }, 3);
    player.waitUntil([&] { return player.sees("01:01:00"); }, 1.1f);

    // The open popup follows this value: it is still there after 0.5 seconds and gone after 2.5.
    user().m_OfferSeconds = 2;
    player.wait(0.5f);
    EXPECT_FALSE(result);
    player.wait(2);
    EXPECT_TRUE(result);
}

TEST_F(Offers, ASeasonOfferThatRunsOutDuringItsPurchaseIsStillDelivered)
{
    // The purchase takes longer than the 3 seconds left on the offer, so the popup closes first
    // and the gems arrive without it.
    host.purchases.next(PurchaseEnding::Bought, 6);
    openOffer<ValentineOffer>(OFFER_VALENTINE, 3);
    touchText("0.99");
    player.wait(4);
    ASSERT_TRUE(result);

    waitOutSuccess();
    EXPECT_EQ(gems(), 400);
}

} // namespace
