/*
 * Takes screenshots of the travel popups for a player who starts with 40 cleared stages and 7
 * collected landmarks. The tests hand a new popup to look(), which puts it in place of the last
 * one, or call look() without one to picture what a tap did to the popup already on screen. They
 * assert nothing themselves.
 */
#include "TravelTest.h"
#include "map/AllLandMark.h"
#include "map/CityMap.h"
#include "map/Departure.h"
#include "map/DownloadPopup.h"
#include "map/ItemUnlock.h"
#include "map/LandMarkAchieved.h"
#include "map/LandMarkReward.h"
#include "map/PassPort.h"
#include "map/Ticketing.h"

using namespace velmora;

namespace {

class TravelScreens : public TravelTest {
protected:
    TravelScreens()
    {
        arrangeProgress(40, 7);
        arrive();
    }

    void look(const std::string& name, BasePopup* popup = nullptr)
    {
        // Otherwise the popups would pile up and the earlier ones could show in the later
        // pictures.
        if (popup) {
            manager().removeAllPopup();
            show(popup);
        }
        player.wait(1);
        player.screenshot("travel-" + name);
    }
};

TEST_F(TravelScreens, PapersAndTickets)
{
    look("passport", PassPort::create(2, false));
    look("passport-complete", PassPort::create(1, false));
    // Written straight into the model, so the next PassPort is built from it.
    user().getUserEpisode(1)->m_RewardType = LANDMARK_REWARD_FIRST_TIER;
    look("passport-rewarded", PassPort::create(1, false));
    look("cities", CityMap::create(2));
    look("ticket-free", Ticketing::create());
    user().getUserEpisode(2)->m_StarCount = 35;
    look("ticket", Ticketing::create());
    look("departure", Departure::create());

    look("download", DownloadPopup::create(0, false));
    // The download popup stays open, so the tap is made offline.
    host.setOnline(false);
    player.tapText("common_button_download");
    look("download-offline");
}

TEST_F(TravelScreens, Rewards)
{
    look("item-unlock", ItemUnlock::create());
    look("landmark", LandMarkAchieved::create(7));
    look("all-landmarks", AllLandMark::create(1));
    look("reward", LandMarkReward::create(1));
    player.tapPicture("images/popup/stage/gift_box.png");
    look("reward-open");
}

} // namespace
