/*
 * Checks the passport's pages, gift, stamps and player ID, and the popup that unlocks the first
 * items. Both fixtures set up the server's record and arrive on the map before a popup is opened.
 * The passport tests then turn pages or change the client's record and look for pictures and
 * texts. The unlocking tests compare the stored setting with the item counts on the client and the
 * server.
 */
#include "map/PassPort.h"

#include "TravelTest.h"
#include "data/SettingKeys.h"
#include "engine/io/Settings.h"
#include "host/HostBridge.h"
#include "map/ItemUnlock.h"
#include "map/LandMarkReward.h"
#include "ui/LanguageManager.h"

using namespace velmora;

namespace {

class Passport : public TravelTest {
protected:
    Passport()
    {
        // 7 landmarks make the first city complete with 4 and leave the second at 3, so one
        // passport has both a gift to open and one still closed.
        arrangeProgress(36, 7);
        arrive();
    }

    static std::string picture(const std::string& name) { return "images/popup/passport/" + name + ".png"; }
    bool sees(const std::string& name) const { return player.seesPicture(picture(name)); }
    void tap(const std::string& name) { player.tapPicture(picture(name)); }
    bool isOnPage(int episode) const
    {
        // The page is told by its heading, which holds the English text and the name of the city.
        return player.sees("Landmarks in " + LanguageManager::getInstace()->getEpisodeName(episode));
    }
};

TEST_F(Passport, ItOpensOnTheCurrentCityAndPagesThroughThoseReached)
{
    open(PassPort::create(0, false));
    // Zero opened the current city, which is the second and the last one reached, so this tap must
    // not turn the page.
    tap("right_btn");
    EXPECT_TRUE(isOnPage(2));
    EXPECT_TRUE(player.seesPicture("images/landmark/7.png"));
    EXPECT_FALSE(player.seesPicture("images/landmark/8.png"));

    tap("left_btn");
    // The second tap comes on the first page and must do nothing; a single tap to the right then
    // leads back to city 2.
    tap("left_btn");
    EXPECT_TRUE(isOnPage(1));
    tap("right_btn");
    EXPECT_TRUE(isOnPage(2));
}

TEST_F(Passport, TheGiftOpensOnlyWithAllFourLandmarksAndOnlyUntilItIsTaken)
{
    open(PassPort::create(2, false));
    EXPECT_TRUE(player.sees("/4"));
    // The second city has 3 of its 4 landmarks, so the gift must not open.
    tap("gift_btn");
    EXPECT_FALSE(player.find<LandMarkReward>());

    tap("left_btn");
    EXPECT_TRUE(player.sees("popup_txt_received"));
    tap("gift_btn");
    player.tapPicture("images/popup/stage/gift_box.png");
    player.tapText("common_button_ohyeah");
    EXPECT_GT(server.player().episodes[1].rewardTier, 0);

    // Turning the page and coming back builds it again, so the opened box must come from the
    // stored tier.
    tap("right_btn");
    tap("left_btn");
    EXPECT_TRUE(sees("open_gift"));
    EXPECT_FALSE(sees("gift_btn"));
}

TEST_F(Passport, TheStampsShowWhatIsKnownOfArrivalAndDeparture)
{
    // The arrival stays the same in every case and must show as "Mar..05" and "2021", whatever the
    // departure is.
    user().getUserEpisode(1)->m_Arrive = "2021-03-05";
    const struct {
        const char* departure;
        bool departed;
        // A date of zeros or an empty one means not departed. "2022" alone counts as departed, but
        // it isn't a full date, so the stamp stays undated.
        bool dated;
    } cases[] = {{"0000-00-00", false, false}, {"", false, false}, {"2022-04-09", true, true}, {"2022", true, false}};
    for (const auto& [departure, departed, dated] : cases) {
        SCOPED_TRACE(departure);
        user().getUserEpisode(1)->m_Departure = departure;
        open(PassPort::create(1, false));
        EXPECT_TRUE(player.sees("Mar..05") && player.sees("2021"));
        EXPECT_EQ(sees("stamp_depature_on"), departed);
        EXPECT_EQ(sees("stamp_depature_off"), !departed);
        EXPECT_EQ(player.sees("2022"), dated);
        player.tapClose();
    }
}

TEST_F(Passport, APageWithoutARecordHasNoStamps)
{
    // City 5 is far beyond those reached and has no record, yet its page must open, just without
    // stamps.
    open(PassPort::create(5, false));
    EXPECT_TRUE(isOnPage(5));
    EXPECT_FALSE(sees("stamp_arrived") || sees("stamp_depature_on") || sees("stamp_depature_off"));
}

TEST_F(Passport, TheIdLineTakesTheBestIdThereIs)
{
    user().m_UserIdx = "17";
    user().m_PlayerId = "g42";
    for (std::string* best : {&user().m_UserIdx, &user().m_PlayerId}) {
        open(PassPort::create(1, false));
        // `std::exchange` hands over the ID for the comparison and empties it, so the next round
        // falls back to the one after it: first "17", then "g42", and after the loop the device's
        // identifier.
        EXPECT_TRUE(player.sees("Player ID: " + std::exchange(*best, "")));
        player.tapClose();
    }
    open(PassPort::create(1, false));
    EXPECT_TRUE(player.sees("Player ID: " + getUniqueIdentifier()));
}

class Unlocking : public TravelTest {
protected:
    Unlocking()
    {
        server.arrange([](PlayerRecord& record) { record.recordResult(1, false, {3, 5000, 1}); });
        arrive();
        open(ItemUnlock::create());
    }

    static bool isUnlocked() { return settings().getBool(setting::kItemUnlock, false); }
};

TEST_F(Unlocking, AcceptingBringsTheFirstItemsWhileBackingOutLeavesThemLocked)
{
    player.pressBack();
    // Going back also answers the popup, so an answer alone doesn't mean that the items were
    // unlocked.
    EXPECT_TRUE(result);
    EXPECT_FALSE(isUnlocked());

    open(ItemUnlock::create());
    player.tapText("common_button_accept");
    EXPECT_TRUE(result);
    EXPECT_TRUE(isUnlocked());
    EXPECT_GT(server.itemCount(ITEM_SHIELD), 0);
    // The client must take over the counts that the server granted, not just the unlocked state.
    EXPECT_EQ(user().getItemInfo(ITEM_SHIELD)->count, server.itemCount(ITEM_SHIELD));
}

TEST_F(Unlocking, ItWorksOfflineToo)
{
    host.setOnline(false);
    player.tapText("common_button_accept");
    EXPECT_TRUE(result);
    // Without a server the setting is still stored, so the items count as unlocked on this device.
    EXPECT_TRUE(isUnlocked());
}

} // namespace
