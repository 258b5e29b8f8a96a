/*
 * Opens the popup of city cards and checks how far it pages, which card takes the player elsewhere
 * and how a locked card looks. The fixture sets the progress before it arrives at the map. Cards
 * are told apart by x alone: the middle one is at 0, the city before it at -296 and the city after
 * it at 296.
 */
#include "map/CityMap.h"

#include "TravelTest.h"
#include "data/GameConfig.h"
#include "map/CityItem.h"

using namespace velmora;
using testing::ElementsAre;

namespace {

class Cities : public TravelTest {
protected:
    Cities()
    {
        arrangeProgress(45, 8);
        arrive();
    }

    // From right to left.
    std::vector<float> cardPlaces() const
    {
        std::vector<float> places;
        for (const CityItem* card : player.findAll<CityItem>())
            places.push_back(card->position().x);
        return places;
    }
    void tapCard(float x) { player.tap(GameConfig::center() + Vec2(x, -70)); }
    void page(const std::string& side) { player.tapPicture("images/popup/citymap/" + side + "_btn.png"); }
};

TEST_F(Cities, PagingStopsAtBothEndsOfTheJourney)
{
    open(CityMap::create(2));
    EXPECT_THAT(cardPlaces(), ElementsAre(296, 0, -296));
    // One page from city 2 reaches city 1, so the second press must change nothing.
    page("left");
    page("left");
    EXPECT_THAT(cardPlaces(), ElementsAre(296, 0));
    player.tapClose();

    open(CityMap::create(26));
    page("right");
    page("right");
    EXPECT_THAT(cardPlaces(), ElementsAre(0, -296));
}

TEST_F(Cities, OnlyAnotherCityThatWasReachedCanBeVisited)
{
    open(CityMap::create(3));
    // Arriving may already have asked for an episode, which would spoil the check for no request.
    server.forgetRequests();
    tapCard(0);
    tapCard(296);
    EXPECT_THAT(server.requests("getUserEpisode"), testing::IsEmpty());

    tapCard(-296);
    EXPECT_EQ(user().getCurrentEpisode(), 2);
}

TEST_F(Cities, ALockedCardIsGreyAndTheTalliesNeverExceedTheirTotals)
{
    // Both counts exceed what a city holds, 20 stages of three stars and 4 landmarks, so the
    // labels must stop at 60 and 4.
    user().getUserEpisode(3)->m_StarCount = 63;
    user().getUserEpisode(3)->m_CollectionCount = 5;
    open(CityMap::create(4));
    EXPECT_TRUE(player.sees("60/60") && player.sees("4/4"));

    // Grey shows as red close to blue, and a green above 80 rules out plain black.
    const Rgba sky = frames::pixelAt(GameConfig::center() + Vec2(-80, 20));
    EXPECT_GT(sky.g, 80);
    EXPECT_NEAR(sky.r, sky.b, 12);
}

} // namespace
