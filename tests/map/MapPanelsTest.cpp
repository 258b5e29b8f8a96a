/*
 * Checks the buttons and counters that lie over the map: what each opens, how they follow the
 * player's data, and where they stand on the screen. The fixture clears two stages on the server
 * before a test opens the map. Pictures are found by file name, and positions are read from their
 * middles, which is how the sliding list is judged to be in or out.
 */
#include "data/UserInfo.h"
#include "map/CityMap.h"
#include "map/PassPort.h"
#include "popups/GoldBuyPopup.h"
#include "popups/OfferPopup.h"
#include "popups/SeasonOffer.h"
#include "popups/SettingPopup.h"
#include "support/GameTest.h"

using namespace velmora;
using desktop::PlayerRecord;

namespace {

constexpr const char* kServices = "images/panels/icon_googleplay.png";
constexpr const char* kLeaderboard = "images/panels/icon_leaderboards.png";
constexpr const char* kCityMap = "images/panels/icon_map.png";

class MapPanels : public GameTest {
protected:
    MapPanels()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(2); });
    }

    Vec2 placeOf(const std::string& file) const { return Player::middleOf(player.findPicture(file)); }
    // The list is hidden beyond the right edge, so it counts as out once the middle of one of its
    // icons is left of that edge.
    bool isListOut() const { return placeOf(kLeaderboard).x < view().designSize().width; }

    template <class Popup>
    bool opens(const std::string& file)
    {
        player.tapPicture(file);
        // Looked up before going back, because the popup is gone afterwards. Going back leaves the
        // map free for the next button.
        const bool opened = player.find<Popup>();
        player.pressBack();
        return opened;
    }
};

TEST_F(MapPanels, EachButtonOpensItsPopup)
{
    player.openMap();
    EXPECT_TRUE(opens<PassPort>("images/panels/icon_passport.png"));
    EXPECT_TRUE(opens<CityMap>(kCityMap));
    EXPECT_TRUE(opens<SettingPopup>("images/panels/btn_option.png"));
    EXPECT_TRUE(opens<GoldBuyPopup>("images/panels/btn_plus.png"));
}

TEST_F(MapPanels, EachOfferHasItsOwnButtonAndPopup)
{
    player.openMap();
    const auto visitWith = [&](int offer) {
        // The offer is changed on the server, and loading the city again brings it to the client.
        // News that comes up on the way has to go before the button can be tapped.
        server.arrange([&](PlayerRecord& record) { record.offerType = offer; });
        GameManager::getInstance()->episodeLoading(1);
        player.dismissNews();
    };

    visitWith(OFFER_FIRST);
    EXPECT_TRUE(opens<OfferPopup>("images/panels/cbg_offer.png"));
    visitWith(OFFER_BLACK_FRIDAY);
    EXPECT_TRUE(opens<BlackFridayOffer>("images/panels/bf_offer_icon.png"));
    visitWith(OFFER_XMAS);
    EXPECT_TRUE(opens<XmasOffer>("images/panels/xmas_offer_icon.png"));
    visitWith(OFFER_VALENTINE);
    EXPECT_TRUE(opens<ValentineOffer>("images/panels/valentine_offer_icon.png"));
}

TEST_F(MapPanels, TheGemCounterFollowsThePlayersBalance)
{
    player.openMap();
    EXPECT_TRUE(player.sees("200"));

    server.arrange([](PlayerRecord& record) { record.gems = 12345; });
    // The balance changed on the server while the map was open; coming back to the app must fetch
    // it. Thousands are set apart by a comma.
    player.leaveApp(5);
    EXPECT_TRUE(player.sees("12,345"));
}

TEST_F(MapPanels, TheFirstOfferCountsDownAndGoesWhenItsTimeIsUp)
{
    server.arrange([](PlayerRecord& record) { record.offerType = PlayerRecord::FirstOffer; });
    player.openMap();

    UserInfo::getInstance()->m_OfferSeconds = 3;
    player.waitUntil([&] { return player.sees("00:00:01"); }, 3);
    // The counter shows its last second here, so 1.1 seconds takes it just past the end.
    player.wait(1.1f);
    EXPECT_FALSE(player.sees("popup_title_firstoffer"));
}

TEST_F(MapPanels, TheServicesListSlidesOutAndATapElsewhereSendsItBack)
{
    player.openMap();
    EXPECT_FALSE(isListOut());

    // The second tap comes while the list is still sliding.
    player.tapPicture(kServices);
    // The list still ends up out, so a tap during the slide must not turn it back.
    player.tapPicture(kServices);
    ASSERT_TRUE(isListOut());

    player.tapPicture(kLeaderboard);
    player.tapPicture("images/panels/icon_achievments.png");
    EXPECT_EQ(host.calls("showLeaderboard").size(), 1u);
    EXPECT_EQ(host.calls("showAchievements").size(), 1u);
    // Using the buttons of the list doesn't send it back; the tap on an empty spot below does.
    EXPECT_TRUE(isListOut());

    player.tap(Vec2(60, 320));
    EXPECT_FALSE(isListOut());
}

TEST_F(MapPanels, WithoutGameServicesTheCityMapTakesTheirCornerWithinTheSafeArea)
{
    // Store, screen and insets must be set before the map opens, since it lays out its panels
    // then.
    host.setStore("amazon");
    setScreen({1280, 640});
    view().setSafeInsets({40, 10});
    player.openMap();

    EXPECT_FALSE(player.seesPicture(kServices) || player.seesPicture(kLeaderboard));
    // On 1280 by 640 with insets of 40 and 10, this is 57 inside the safe right edge (1280 - 40 -
    // 1183) and 52 from the other (640 - 10 - 578). The options button is 49 inside both of its
    // edges: 40 + 49 and 10 + 49.
    EXPECT_EQ(placeOf(kCityMap), Vec2(1183, 578));
    EXPECT_EQ(placeOf("images/panels/btn_option.png"), Vec2(89, 59));
}

} // namespace
