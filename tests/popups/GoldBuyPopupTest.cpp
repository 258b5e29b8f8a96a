/*
 * Checks the gem shop from the tap on a pack through the store's flow to the report to the server
 * and the new balance. The tests choose how the store ends a purchase or how the server answers,
 * then wait out the success or failure popup. Throughout, one payment may deliver its gems only
 * once, even if the shop closes, the connection fails or the game is killed in between.
 */
#include "popups/GoldBuyPopup.h"

#include "ShopTest.h"
#include "popups/GoldBuyItem.h"

using namespace velmora;

namespace {

class GemShop : public ShopTest {
protected:
    void openShop() { open(GoldBuyPopup::create); }

    // The player starts with 200 gems, so one pack of 100 makes 300; a second delivery would make
    // 400.
    void expectOnePackOf100()
    {
        EXPECT_EQ(host.charges().size(), 1u);
        EXPECT_EQ(gems(), 300);
    }
};

TEST_F(GemShop, TheToggleSwitchesBetweenThreePicksAndAllSixPacks)
{
    openShop();
    EXPECT_EQ(player.findAll<GoldBuyItem>().size(), 3u);
    EXPECT_TRUE(player.sees("0.99") && player.sees("2.99") && player.sees("9.99"));
    EXPECT_TRUE(player.seesPicture("images/popup/shop/icon_top.png"));
    EXPECT_FALSE(player.seesPicture("images/popup/shop/icon_hot.png"));

    // The same place in the shop offers "more" and then "back", so the toggle is followed both
    // ways.
    player.tapText("common_button_more");
    EXPECT_EQ(player.findAll<GoldBuyItem>().size(), 6u);
    for (const std::string pile : {"1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(player.seesPicture("images/common/icon/dia" + pile + ".png")) << pile;

    player.tapText("common_button_back");
    EXPECT_EQ(player.findAll<GoldBuyItem>().size(), 3u);
    player.tapClose();
    EXPECT_TRUE(result);
}

TEST_F(GemShop, EachPackIsDeliveredAndClosesTheShop)
{
    const std::pair<const char*, int> packs[] = {{"0.99", 100},  {"2.99", 310},   {"5.99", 630},
                                                 {"9.99", 1130}, {"19.99", 2400}, {"49.99", 6100}};
    int expected = 200;
    for (const auto& [price, count] : packs) {
        // A purchase closes the shop, so it is opened anew for each pack, and only the longer list
        // holds all six prices.
        openShop();
        player.tapText("common_button_more");
        player.tapText(price);
        waitOutSuccess();

        // The balance adds up over the passes: 300, 610, 1240 and so on to 10870.
        EXPECT_EQ(gems(), expected += count);
        ASSERT_TRUE(result);
        // The shop closes with ok unset even though the pack was bought.
        EXPECT_FALSE(result->ok);
    }
    EXPECT_EQ(host.charges().size(), std::size(packs));
}

TEST_F(GemShop, OneStoreShowsWon)
{
    host.setStore("onestore");
    openShop();
    EXPECT_TRUE(player.seesPicture("images/common/icon/won_s.png"));
    EXPECT_FALSE(player.seesPicture("images/common/icon/dollar_s.png"));
    EXPECT_TRUE(player.sees("11,000"));

    player.tapText("1,100");
    waitOutSuccess();
    expectOnePackOf100();
}

TEST_F(GemShop, TapsDuringTheStoresFlowBuyAndToggleNothing)
{
    // The store takes 3 seconds, while the four touches are over in less than one, so the later
    // ones all fall within the first purchase.
    host.purchases.next(PurchaseEnding::Bought, 3);
    openShop();
    for (const char* text : {"0.99", "0.99", "2.99", "common_button_more"}) {
        touchText(text);
        player.wait(0.2f);
    }
    EXPECT_EQ(player.findAll<GoldBuyItem>().size(), 3u);

    waitOutSuccess();
    expectOnePackOf100();
}

TEST_F(GemShop, APackArrivesAlthoughTheShopWasClosedDuringTheStoresFlow)
{
    host.purchases.next(PurchaseEnding::Bought, 3);
    openShop();
    touchText("0.99");
    // The back key closes the shop a moment into the flow, and the wait of 1 second ends well
    // before the store does.
    releaseBackKey();
    player.wait(1);
    ASSERT_FALSE(player.find<GoldBuyPopup>());

    waitOutSuccess();
    expectOnePackOf100();
}

TEST_F(GemShop, APurchaseThatFailsChangesNoBalanceAndLeavesTheShopReadyForAnother)
{
    openShop();
    for (const auto ending :
         {PurchaseEnding::Cancelled, PurchaseEnding::Error, PurchaseEnding::Ended, PurchaseEnding::Garbage}) {
        host.purchases.next(ending);
        player.tapText("0.99");
        waitOutFailure();
    }
    EXPECT_TRUE(host.charges().empty());

    // Here the store has sold the pack and it is the server that refuses it.
    server.script(Fault::packetStatus(PACKET_REFUSED), kBuy);
    player.tapText("0.99");
    waitOutFailure();
    EXPECT_EQ(gems(), 200);
    // An empty result means the shop is still open, so the next tap can buy.
    EXPECT_FALSE(result);

    player.tapText("0.99");
    waitOutSuccess();
    EXPECT_EQ(gems(), 300);
}

TEST_F(GemShop, AReportThatIsRetriedAfterALostConnectionDeliversOnce)
{
    openShop();
    // The server credits the pack but its answer is empty, so the game cannot know and must report
    // again. The balance shows that the repeats add nothing.
    server.script(Fault::emptyBody().afterApplying(), kBuy, desktop::LocalServer::kAlways);
    player.tapText("0.99");
    ASSERT_TRUE(player.sees("common_button_retry"));

    server.clearScript();
    player.tapText("common_button_retry");
    waitOutSuccess();
    EXPECT_GT(server.requests(kBuy).size(), 1u);
    expectOnePackOf100();
    EXPECT_TRUE(result);
}

TEST_F(GemShop, APackPaidForBeforeARestartArrivesOnceAfterIt)
{
    // The first report never reaches the server; the answer to the second never reaches the game.
    server.script(Fault::dropped(), kBuy);
    server.script(Fault::dropped().afterApplying(), kBuy);
    inEarlierRun(
        [this] {
            openShop();
            player.tapText("0.99");
        },
        Ending::Killed);
    EXPECT_EQ(server.gems(), 200);
    // Merely starting the game reports the unfinished purchase again. The server now credits it,
    // 200 + 100 = 300, but the game is killed without the answer.
    inEarlierRun([this] { player.pressPlay(); }, Ending::Killed);
    EXPECT_EQ(server.gems(), 300);

    player.pressPlay();
    waitOutSuccess();
    // One report for each run; the third is answered, and the pack is not credited again.
    EXPECT_EQ(server.requests(kBuy).size(), 3u);
    EXPECT_EQ(gems(), 300);
    // This last run makes no charge of its own.
    EXPECT_TRUE(host.charges().empty());
}

} // namespace
