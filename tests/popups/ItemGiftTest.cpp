/*
 * Shows gifts from the server in a popup, claims them, and checks what reaches the player. The
 * fixture opens the map first; a test then puts a gift into the server's record, shows the popup
 * that fetches it, and taps the receive button. Item counts and gems are read from the shared
 * UserInfo before the popup opens and compared afterwards, so most expectations are differences,
 * not totals. The last part reaches the same popup by way of the game's own start.
 */
#include "popups/ItemGift.h"

#include "data/UserInfo.h"
#include "popups/DailyStamp.h"
#include "support/GameTest.h"

using namespace velmora;
using desktop::Fault;
using desktop::PlayerRecord;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ItemGiftTest : public GameTest {
protected:
    ItemGiftTest()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(7); });
        player.openMap();
        // Opening the map makes requests of its own. Without this, the check that a refused claim
        // causes no getUserInfo would count those too.
        server.forgetRequests();
    }

    void open(const PlayerRecord::Gift& gift)
    {
        // Replaces the whole list, so a test that opens several gifts in turn has one waiting each
        // time. It must happen before the popup is shown and asks for it.
        server.arrange([&](PlayerRecord& record) { record.gifts = {gift}; });
        show(ItemGift::create(POPUP_ADMIN_GIFT, "1"));
    }

    void openWelcomeBack()
    {
        server.arrange([](PlayerRecord& record) { record.welcomeBackDue = true; });
        show(ItemGift::create(POPUP_WELCOME_BACK, ""));
    }

    UserInfo* user = UserInfo::getInstance();
};

TEST_F(ItemGiftTest, AnItemGiftIsShownAsSentAndClaimed)
{
    const int hints = user->getItemInfo(ITEM_HINT)->count;
    open({.goods = {CATEGORY_ITEM, ITEM_HINT, 37}, .title = "Sorry!", .description = "For the wait.", .type = 2});
    EXPECT_TRUE(player.sees("Sorry!") && player.sees("For the wait.") && player.sees("37"));
    EXPECT_TRUE(player.seesPicture("images/common/item/hint.png"));
    EXPECT_TRUE(player.seesPicture("images/common/character/tears.png"));

    player.tapText("common_button_receive");
    EXPECT_FALSE(player.find<ItemGift>());
    EXPECT_EQ(user->getItemInfo(ITEM_HINT)->count, hints + 37);
}

TEST_F(ItemGiftTest, GemsFlyToTheCounterAndArriveOnceWhateverThePlayerDoesMeanwhile)
{
    const int gems = user->m_Coin;
    open({.goods = {CATEGORY_GEM, 0, 50}});
    player.tapText("common_button_receive");
    // The second tap and the back key fall in the time when the gems are still flying: the popup
    // stays, the counter has not moved yet, and a single claim is sent.
    player.tapText("common_button_receive");
    player.pressBack();
    EXPECT_TRUE(player.find<ItemGift>());
    EXPECT_EQ(user->m_Coin, gems);

    player.wait(1);
    player.settle();
    EXPECT_FALSE(player.find<ItemGift>());
    EXPECT_EQ(user->m_Coin, gems + 50);
    EXPECT_THAT(server.requests("postAdminGift"), SizeIs(1));
}

TEST_F(ItemGiftTest, AClaimedGiftArrivesAlsoWhenThePopupIsGone)
{
    const int gems = user->m_Coin;
    open({.goods = {CATEGORY_GEM, 0, 50}});
    player.touch(Player::middleOf(player.findText("common_button_receive")));
    // Takes the popup away between the touch and the server's answer, so the gems must be credited
    // without it.
    GameManager::getInstance()->removeAllPopup();
    player.settle();
    EXPECT_EQ(user->m_Coin, gems + 50);
}

TEST_F(ItemGiftTest, TheWelcomeBackGiftIsClaimed)
{
    const int hints = user->getItemInfo(ITEM_HINT)->count;
    openWelcomeBack();
    EXPECT_TRUE(player.sees("popup_title_welcome"));
    player.tapText("common_button_receive");
    EXPECT_EQ(user->getItemInfo(ITEM_HINT)->count, hints + 3);
}

TEST_F(ItemGiftTest, UnknownGoodsShowAnEmptyTileAndARefusedClaimReloadsNothing)
{
    // An item number without a picture, a negative one, and an unknown category with a valid item
    // number. The last shows that the category counts too: the combo picture must not appear just
    // because the number fits.
    for (const PlayerRecord::Goods& goods :
         {PlayerRecord::Goods{CATEGORY_ITEM, 6, 1}, {CATEGORY_ITEM, -1, 1}, {77, ITEM_COMBO, 1}}) {
        open({.goods = goods});
        EXPECT_TRUE(player.seesPicture("images/popup/item/cbg_item.png"));
        EXPECT_FALSE(player.seesPicture("images/common/item/combo.png") ||
                     player.seesPicture("images/common/default.png"));

        // Refuses the claim that the next tap sends. The popup closes all the same, and the
        // player's data is not fetched again.
        server.script(Fault::packetStatus(PACKET_REFUSED), "postAdminGift");
        player.tapText("common_button_receive");
        EXPECT_FALSE(player.find<ItemGift>());
    }
    EXPECT_THAT(server.requests("getUserInfo"), IsEmpty());
}

TEST_F(ItemGiftTest, WithoutAGiftThePopupClosesByItself)
{
    show(ItemGift::create(POPUP_EXIT, "1"));
    EXPECT_FALSE(player.find<BasePopup>());

    // Three ways to get no gift: a refusal, a successful answer with an empty list, and an HTTP
    // error. Each fault is scripted before open, because showing the popup is what sends the
    // request.
    for (const Fault& fault : {Fault::packetStatus(PACKET_REFUSED), Fault::json(R"({"packet_status":0,"gift":[]})"),
                               Fault::httpStatus(503)}) {
        server.script(fault, "getAdminGift");
        open({});
        EXPECT_FALSE(player.find<BasePopup>());
    }
}

using ReturningPlayer = GameTest;

// Uses GameTest directly, since ItemGiftTest would have opened the map already. Here the record
// has to be arranged before the game starts, and the map is reached through the play button.
TEST_F(ReturningPlayer, CollectsTheGiftAndTheDailyStampThatTheMapBringsUp)
{
    server.arrange([](PlayerRecord& record) {
        record.clearStages(7);
        record.getsNews = true;
    });
    player.openGame();
    player.pressPlay();
    UserInfo* user = UserInfo::getInstance();
    const int combos = server.itemCount(ITEM_COMBO);

    ASSERT_TRUE(player.waitFor<ItemGift>());
    player.settle();
    player.tapText("common_button_receive");
    ASSERT_TRUE(player.waitFor<DailyStamp>());
    player.settle();
    // The gems stand at 250 before the stamp is accepted and still do at the end, so the stamp
    // adds one combo and no gems.
    EXPECT_EQ(user->m_Coin, 250);
    player.tapText("common_button_great");
    EXPECT_FALSE(player.find<DailyStamp>());
    EXPECT_EQ(user->getItemInfo(ITEM_COMBO)->count, combos + 1);
    EXPECT_EQ(server.itemCount(ITEM_COMBO), combos + 1);
    EXPECT_EQ(server.gems(), 250);
    EXPECT_TRUE(server.player().gifts.at(0).claimed);
    EXPECT_EQ(server.player().stampsCollected, 1);
}

using ItemGiftScreens = ItemGiftTest;

TEST_F(ItemGiftScreens, AnApologyAndAWelcome)
{
    open({.goods = {CATEGORY_GEM, 0, 50}, .type = 2});
    player.screenshot("popups-gift");
    player.pressBack();
    openWelcomeBack();
    player.screenshot("popups-welcome-back");
}

} // namespace
