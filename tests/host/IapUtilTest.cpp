/*
 * Checks that purchases for money, gems or videos are charged, reported to the server and
 * delivered once, however the store, the network or the player gets in the way. A store purchase
 * is charged by the host, stored locally as a report, sent to the server and cleared when the
 * server has answered; the player then reads a notice, and the buyer's callback runs as it closes.
 * A report that got no answer stays stored and is sent again later. Tests therefore compare the
 * charges, the stored reports, the requests, the gems and the list of callbacks.
 */
#include "host/IapUtil.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "host/ServiceTest.h"
#include "host/StoreReport.h"
#include "popups/NoticePopup.h"

#include <fmt/core.h>

using namespace velmora;
using namespace desktop;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr const char* kBuy = "payment/postBuyProduct";
constexpr const char* kGems100 = "5ab637adb743b";
constexpr const char* kGems310 = "5ab637d3a2052";
constexpr const char* kHint = "5ab635ff5a6f6";     // 29 gems or two videos
constexpr const char* kTenHints = "5b8645b8526b9"; // 203 gems
constexpr const char* kSuccess = "popup_title_payment_success";
constexpr const char* kFailure = "popup_title_payment_failure";

class Purchases : public ServiceTest {
protected:
    Purchases()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(1); });
    }

    void buy(const char* code, IapType type = IAP_STORE, int offerType = OFFER_NONE)
    {
        // Each callback adds its product code, so the list shows double deliveries and their order
        // as well as missing ones.
        iap->buyProduct(
            code, [this, code] { delivered.emplace_back(code); }, type, offerType);
    }

    // Waits for the notice, and until it has closed itself.
    void read(const char* notice)
    {
        player.waitUntil([&] { return player.sees(notice); });
        player.waitUntil([&] { return !player.find<NoticePopup>(); });
    }

    void buyAndLoseTheReport(const char* code)
    {
        // The report is lost on the way to the server after the store has charged, so it stays
        // stored for a later attempt.
        server.script(Fault::httpStatus(503), kBuy);
        buy(code);
        read(kFailure);
    }

    static void storeReports(InappEvent event, const std::string& orderId, const std::string& productId)
    {
        // Calls the callback as the store would, without a purchase on the host. The doubled
        // braces come out of the formatting as single ones.
        native::onPurchaseCallback(event, fmt::format(R"({{"orderid":"{}","productid":"{}"}})", orderId, productId));
    }

    void expectGems(int gems)
    {
        // The server's balance and the game's copy have to agree, so an amount credited on one
        // side only is caught.
        EXPECT_EQ(server.gems(), gems);
        EXPECT_EQ(UserInfo::getInstance()->m_Coin, gems);
    }

    IapUtil* iap = IapUtil::getInstance();
    std::vector<std::string> delivered;
};

TEST_F(Purchases, AStorePurchaseIsStoredReportedAndDeliveredOnceDespiteADoubleTap)
{
    connect();
    buy(kGems100, IAP_STORE, OFFER_XMAS);
    // The second tap comes while the first purchase is under way and must be ignored; only one
    // charge may result.
    buy(kGems310);
    player.waitUntil([&] { return !host.charges().empty(); });
    const std::string order = host.charges()[0].orderId;
    // The report is already stored when the charge shows up, before the server has credited
    // anything, so a crash in between loses nothing.
    EXPECT_EQ(settings().getString("payment_info"),
              fmt::format("{0}||receipt-{0}||signature-{0}||token-{0}||{1}", order, kGems100));

    player.waitFor<NoticePopup>();
    expectGems(300);
    EXPECT_THAT(delivered, IsEmpty());
    read(kSuccess);

    EXPECT_THAT(delivered, ElementsAre(kGems100));
    EXPECT_THAT(host.charges(), SizeIs(1));
    EXPECT_EQ(settings().getString("payment_info"), "");
    EXPECT_THAT(log(), Not(HasSubstr(order)));

    auto members = server.requests(kBuy).at(0).members;
    // Cuts off the envelope, which follows the eleven members that belong to the command.
    members.resize(11);
    const std::string device = server.requests("mobile/connect").at(0).text("deviceid");
    // The outer parentheses keep the macro from taking the commas inside the braces for its own.
    EXPECT_EQ(members, (decltype(members){{"cmd", kBuy},
                                          {"deviceid", device},
                                          {"playerid", "player-" + device},
                                          {"product_code", kGems100},
                                          {"payment_id", order},
                                          {"receipt", "receipt-" + order},
                                          {"receiptCipheredPayload", "signature-" + order},
                                          {"usecoin", "0"},
                                          {"signed_request", "token-" + order},
                                          {"offertype", "3"},
                                          {"restore", "0"}}));
}

TEST_F(Purchases, TheBackKeyOnTheSuccessNoticeStillDeliversOnce)
{
    connect();
    buy(kGems100);
    player.waitFor<NoticePopup>();
    // Gives the notice time to stand, as the back key does not reach a popup before that.
    player.wait(1.2f);

    player.pressBack();
    EXPECT_FALSE(player.sees(kSuccess));
    EXPECT_THAT(delivered, ElementsAre(kGems100));

    // Long enough for the notice's own closing to deliver a second time, had the back key not
    // ended it.
    player.wait(5);
    EXPECT_THAT(delivered, SizeIs(1));
}

TEST_F(Purchases, APurchaseStillArrivesWhenItsPopupWasClosedDuringTheStoresFlow)
{
    connect();
    NoticePopup* shop = show(NoticePopup::create(POPUP_NO_READY_VIDEO));
    host.purchases.next(PurchaseEnding::Bought, 5);
    // The callback is tied to the popup, which the back key closes during the 5 seconds of the
    // store's flow. The gems still arrive, but the callback must not run.
    iap->buyProduct(kGems100, whileAlive(shop, [] { ADD_FAILURE(); }), IAP_STORE);

    releaseBackKey();
    read(kSuccess);

    expectGems(300);
}

TEST_F(Purchases, APurchaseThatFailsInTheStoreChangesNothingAndLetsThePlayerTryAgain)
{
    connect();
    // Each round can only reach the store if the one before has released the purchase, so four
    // store calls prove that the player can try again.
    for (const auto ending :
         {PurchaseEnding::Cancelled, PurchaseEnding::Error, PurchaseEnding::Ended, PurchaseEnding::Garbage}) {
        host.purchases.next(ending);
        buy(kGems100);
        read(kFailure);
        EXPECT_TRUE(player.isSettled());
    }

    EXPECT_THAT(host.calls("buyInapp"), SizeIs(4));
    EXPECT_THAT(server.requests(kBuy), IsEmpty());
    EXPECT_THAT(delivered, IsEmpty());
    expectGems(200);
}

TEST_F(Purchases, GemsAndVideosBuyWithoutANotice)
{
    connect();
    const int hints = server.itemCount(ITEM_HINT);
    // The gem purchase brings one hint for 29 gems. The two videos bring one more between them,
    // although each runs the callback. That makes hints + 2, three deliveries and 200 - 29 = 171
    // gems.
    for (const IapType type : {IAP_GEM, IAP_ADS, IAP_ADS}) {
        buy(kHint, type);
        player.settle();
        EXPECT_FALSE(player.find<NoticePopup>());
    }

    EXPECT_THAT(delivered, SizeIs(3));
    EXPECT_EQ(UserInfo::getInstance()->getItemInfo(ITEM_HINT)->count, hints + 2);
    expectGems(171);
    const Command request = server.requests(kBuy).at(0);
    EXPECT_THAT(request.keys(), ElementsAre("cmd", "product_code", "payment_id", "buytype", "version", "api_version",
                                            "sessionkey", "devicetype"));
    // The game builds this id itself from the product code and the player's index, since no store
    // order exists.
    EXPECT_THAT(request.text("payment_id"),
                StartsWith(fmt::format("{}|{}|", kHint, UserInfo::getInstance()->m_UserIdx)));
}

TEST_F(Purchases, AGemPurchaseWithoutNetworkCostsNothingAndCanBeMadeLater)
{
    connect();
    host.setOnline(false);
    buy(kHint, IAP_GEM);
    player.tapText("common_button_okay");
    expectGems(200);

    host.setOnline(true);
    buy(kHint, IAP_GEM);
    player.settle();

    expectGems(171);
    EXPECT_THAT(delivered, SizeIs(1));
}

TEST_F(Purchases, ARefusalDeliversNothingAndForGemsOnlyCorrectsTheBalance)
{
    connect();
    // The game believes it can pay 203 gems while the server knows of only 200. The server's
    // refusal shows no notice but reloads the player, which brings the balance back to 200.
    UserInfo::getInstance()->m_Coin = 999;
    buy(kTenHints, IAP_GEM);
    player.settle();
    EXPECT_FALSE(player.find<NoticePopup>());
    EXPECT_THAT(server.requests("getUserInfo"), SizeIs(1));

    for (const IapType type : {IAP_ADS, IAP_STORE}) {
        server.script(Fault::packetStatus(PACKET_REFUSED), kBuy);
        buy(kGems100, type);
        read(kFailure);
    }

    EXPECT_THAT(delivered, IsEmpty());
    // A refusal is a final answer, so the report is dropped and not kept for another attempt.
    EXPECT_THAT(StoreReport::loadAll(), IsEmpty());
    expectGems(200);
}

TEST_F(Purchases, LostAnswersAndARetryChargeAndDeliverOnce)
{
    connect();
    for (const auto& [code, type] : {std::pair(kHint, IAP_GEM), std::pair(kGems100, IAP_STORE)}) {
        // The server books the purchase but its answers arrive empty three times. The retry is the
        // fourth request, which makes eight for the two products, yet each is booked once: 200 -
        // 29 + 100 = 271.
        server.script(Fault::emptyBody().afterApplying(), kBuy, 3);
        buy(code, type);
        player.tapText("common_button_retry");
        player.wait(10);
    }

    EXPECT_THAT(server.requests(kBuy), SizeIs(8));
    EXPECT_THAT(delivered, ElementsAre(kHint, kGems100));
    expectGems(200 - 29 + 100);
}

TEST_F(Purchases, AReportOfARunThatWasKilledIsSentOnceThePlayerHasLoaded)
{
    inEarlierRun(
        [&] {
            connect();
            buy(kGems310);
            // Ends the run once the store has charged but before the server has credited anything,
            // which leaves only the stored report.
            player.waitUntil([&] { return !host.charges().empty(); });
        },
        Ending::Killed);
    EXPECT_EQ(server.gems(), 200);

    connect();
    read(kSuccess);

    expectGems(510);
    EXPECT_THAT(StoreReport::loadAll(), IsEmpty());
}

TEST_F(Purchases, LaterPurchasesNeitherClearNorOverwriteAReportThatIsStillStored)
{
    connect();
    buyAndLoseTheReport(kGems100);
    buyAndLoseTheReport(kGems310);
    // This setting shows the newest report; the older one must survive too, as the resending below
    // proves.
    EXPECT_THAT(settings().getString("payment_info"), EndsWith(kGems310));
    buy(kHint, IAP_GEM);
    player.settle();
    buy(kGems100);
    read(kSuccess);
    // The new purchase of the same product adds its own 100 and clears its own report only. The
    // two lost ones are still uncredited.
    expectGems(200 - 29 + 100);
    server.forgetRequests();

    iap->inappCheck();
    // The second check comes while the first is still at work and must not send the reports twice.
    iap->inappCheck();
    player.wait(10);

    const auto resent = server.requests(kBuy);
    ASSERT_THAT(resent, SizeIs(2));
    EXPECT_EQ(resent[0].text("product_code"), kGems100);
    EXPECT_EQ(resent[1].text("product_code"), kGems310);
    // The resent reports add 100 and 310, which gives 681 in all. They run no callback, since the
    // purchases they belong to have already ended in a failure notice.
    expectGems(200 - 29 + 100 + 100 + 310);
    EXPECT_THAT(delivered, ElementsAre(kHint, kGems100));
    EXPECT_THAT(StoreReport::loadAll(), IsEmpty());
}

TEST_F(Purchases, OtherReportsLeaveThePurchaseUnderWayAlone)
{
    connect();
    buyAndLoseTheReport(kGems100);
    host.purchases.next(PurchaseEnding::Bought, 20);
    buy(kGems310, IAP_STORE, OFFER_XMAS);

    iap->inappCheck();
    // This product id carries a leading p, and the product is recognised all the same: the lost
    // report and this one add 100 each to reach 400.
    storeReports(INAPP_PURCHASED, "late", std::string("p") + kGems100);
    player.wait(10);

    expectGems(400);
    // The stray report must not borrow the offer type of the purchase that is still waiting for
    // the store.
    EXPECT_EQ(server.requests(kBuy).back().text("offertype"), "0");
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_TRUE(iap->m_IsPurchasing);
    EXPECT_FALSE(player.isSettled());

    read(kSuccess);
    expectGems(710);
    EXPECT_THAT(delivered, ElementsAre(kGems310));
}

TEST_F(Purchases, ARestoredPurchaseGoesUnderItsOwnIdAndSucceedsAlsoWhenRefused)
{
    connect();
    // Leaves a different product as the last one bought, so the restored purchase would show if it
    // were reported under that code.
    buy(kHint, IAP_GEM);
    player.settle();
    // Without this method the host sends no report of its own, and the one made by hand below is
    // the only one.
    host.removeMethod("restoreInapp");
    server.script(Fault::packetStatus(PACKET_REFUSED), kBuy);

    iap->restoreProduct([this] { delivered.emplace_back("restored"); });
    storeReports(INAPP_RESTORED, "old", kGems310);
    read(kSuccess);

    EXPECT_EQ(server.requests(kBuy).back().text("product_code"), kGems310);
    EXPECT_EQ(server.requests(kBuy).back().text("restore"), "1");
    EXPECT_THAT(delivered, ElementsAre(kHint, "restored"));
}

TEST_F(Purchases, TheStoresPricesFillTheCatalogue)
{
    player.openGame();
    const size_t products = PaymentConfig::m_PaymentList.size();

    // Only the first entry counts. A bare number, an id without a known code and an empty price
    // are passed over, and the empty price does not erase the one set before it. The broken list
    // that follows changes nothing either.
    native::onPurchaseCallback(INAPP_PRICE_LIST, R"([{"productid":"p5ab637adb743b","price":"0,99 €"}, 7,
        {"productid":"p","price":"1"}, {"productid":"p5ab637adb743b","price":""}])");
    native::onPurchaseCallback(INAPP_PRICE_LIST, "{");

    EXPECT_EQ(PaymentConfig::getPaymentInfo(product::kGems100)->storePrice, "0,99 €");
    EXPECT_THAT(PaymentConfig::m_PaymentList, SizeIs(products));
}

} // namespace
