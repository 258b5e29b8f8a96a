/*
 * Buys packs of one item, for gems or for watched videos, through the popup and against a scripted
 * server and host. A test opens the popup through the shop fixture, taps its labels, then compares
 * the outcome left in result with the gems and the item count. Items start at none, so a later
 * count is what the pack delivered. Gems start at 200 unless a test sets them, so a pack for 29
 * leaves 171.
 */
#include "popups/ItemBuyPopup.h"

#include "ShopTest.h"
#include "popups/GoldBuyPopup.h"

#include <climits>

using namespace velmora;
using desktop::AdEnding;

namespace {

class ItemPacks : public ShopTest {
protected:
    ItemPacks()
    {
        server.arrange([](Record& record) { record.items = {}; });
    }

    void openPacks(int item = ITEM_HINT)
    {
        open([item] { return ItemBuyPopup::create(item); });
    }

    // And on, until the next video may be played.
    void watch(const std::string& label)
    {
        player.tapText(label);
        player.wait(11);
    }

    // Also fails the test if the client's count differs from the server's; the value returned is
    // the server's.
    int stock(int item = ITEM_HINT) const
    {
        EXPECT_EQ(UserInfo::getInstance()->getItemInfo(item)->count, server.itemCount(item));
        return server.itemCount(item);
    }
};

TEST_F(ItemPacks, EachItemIsSoldForGems)
{
    const struct {
        ItemType item;
        int price;
        int count;
    } packs[] = {
        {ITEM_COMBO, 9, 1}, {ITEM_SHIELD, 51, 3}, {ITEM_EXTRA_TIME, 133, 10}, {ITEM_HINT, 79, 3}, {ITEM_FREEZE, 29, 1}};
    // Carries the expected balance from pack to pack: 1000 - 9 = 991, then 940, 807, 728 and 699.
    int left = 1000;
    ownGems(left);
    for (const auto& [item, price, count] : packs) {
        openPacks(item);
        player.tapText(std::to_string(price));
        EXPECT_EQ(stock(item), count);
        EXPECT_EQ(gems(), left -= price);
        EXPECT_TRUE(result && result->ok);
    }
}

TEST_F(ItemPacks, OneGemTooFewOpensTheGemShopAndTheBalanceFollowsIt)
{
    ownGems(28);
    openPacks();
    player.tapText("29");
    ASSERT_TRUE(player.find<GoldBuyPopup>());
    EXPECT_TRUE(server.requests(kBuy).empty());

    player.tapText("9.99");
    waitOutSuccess();
    EXPECT_FALSE(result);
    // The 28 gems owned and the 1,130 bought make 1,158, which the popup must show without being
    // reopened.
    const Node* balance = player.findText("1,158");
    EXPECT_TRUE(balance && Player::middleOf(balance).y < Player::middleOf(player.findText("29")).y);

    player.tapText("29");
    EXPECT_EQ(stock(), 1);
}

TEST_F(ItemPacks, ADoubleTapAndTheBackKeyBuyOnePack)
{
    openPacks();
    // Taken once, before the purchase, so that the loop can go on pressing the same spot whatever
    // becomes of the label.
    const Vec2 price = Player::middleOf(player.findText("29"));
    player.touch(price);
    releaseBackKey();
    player.waitUntil([&] {
        pressTouch(price);
        releaseTouch(price);
        return result.has_value();
    });

    EXPECT_TRUE(result && result->ok);
    EXPECT_EQ(gems(), 171);
    EXPECT_EQ(stock(), 1);
}

TEST_F(ItemPacks, ARefusalDeliversNothingAndCorrectsTheBalance)
{
    openPacks();
    // Lowered after the popup has opened, so that the tap comes from a popup that opened with
    // enough gems.
    ownGems(12);
    player.tapText("29");
    EXPECT_FALSE(result);
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(gems(), 12);

    player.tapClose();
    EXPECT_TRUE(result && !result->ok);
}

TEST_F(ItemPacks, WithoutANetworkNothingIsChargedAndALaterTapBuys)
{
    openPacks();
    host.setOnline(false);
    player.tapText("29");
    player.tapText("common_button_okay");
    EXPECT_EQ(gems(), 200);

    host.setOnline(true);
    player.tapText("29");
    EXPECT_EQ(gems(), 171);
    EXPECT_EQ(stock(), 1);
}

TEST_F(ItemPacks, VideosCountDownToThePackThatTheyWereWatchedFor)
{
    // Three of five watched leaves two, hence 2/5 below. Each pack keeps its own count: one video
    // for each of two packs leaves 1/5 and 1/2, with 14/14 untouched.
    server.arrange([](Record& record) { record.videosWatched["5ab6364d8e62f"] = 3; });
    openPacks();
    watch("Watch (2/5)");
    watch("Watch (2/2)");
    EXPECT_TRUE(player.sees("Watch (1/2)") && player.sees("Watch (14/14)"));
    EXPECT_FALSE(result);
    EXPECT_EQ(stock(), 0);

    watch("Watch (1/5)");
    EXPECT_TRUE(result && result->ok);
    EXPECT_EQ(stock(), 3);
    EXPECT_EQ(gems(), 200);
}

TEST_F(ItemPacks, ACountOfVideosBelowNoneLeavesAllOfThemToWatch)
{
    // Subtracting this from 5 would overflow an int; the popup is expected to count it as no
    // videos watched.
    server.arrange([](Record& record) { record.videosWatched["5ab6364d8e62f"] = INT_MIN; });
    openPacks();
    EXPECT_TRUE(player.sees("Watch (5/5)"));
}

TEST_F(ItemPacks, AVideoThatIsNotReadyOrNotFinishedEarnsNothing)
{
    openPacks(ITEM_COMBO);
    for (const auto ending : {AdEnding::NotRewarded, AdEnding::Aborted}) {
        host.ads.next(ending);
        watch("Watch (1/1)");
    }
    host.setAdsReady(false);
    player.tapText("Watch (1/1)");

    EXPECT_TRUE(player.sees("popup_title_video_error"));
    EXPECT_EQ(host.calls("playAds").size(), 2u);
    EXPECT_TRUE(server.requests(kBuy).empty());
}

TEST_F(ItemPacks, AVideoIsPlayedOnceAndCountsAlthoughThePopupWasClosedMeanwhile)
{
    host.ads.next(AdEnding::Rewarded, 5);
    openPacks(ITEM_COMBO);
    player.tapText("Watch (1/1)");
    player.tapText("Watch (3/3)");
    player.pressBack();
    ASSERT_FALSE(player.find<ItemBuyPopup>());

    // Longer than the 5 given to the video above, so the reward comes in after the popup has gone.
    player.wait(7);
    EXPECT_EQ(host.calls("playAds").size(), 1u);
    EXPECT_EQ(stock(ITEM_COMBO), 1);
}

TEST_F(ItemPacks, WhatHasNoPacksClosesAtOnce)
{
    openPacks(6);
    EXPECT_TRUE(result && !result->ok);
    EXPECT_FALSE(player.find<ItemBuyPopup>());
}

} // namespace
