/*
 * Checks the purchase of a ticket to the next city: which kinds the stars allow, what each costs,
 * and what happens when the purchase fails. `finishFirstCity()` arranges the record, arrives and
 * opens the popup; `choose()` then taps a ticket and waits for the outcome. `expectBought()`
 * compares the request sent, the server's record and the client's data. Other tests go offline,
 * script the answer or change the balance in between, to see that the client's status and gems
 * stay in step.
 */
#include "map/Ticketing.h"

#include "TravelTest.h"
#include "map/Departure.h"
#include "popups/GoldBuyPopup.h"
#include "ui/LanguageManager.h"
#include "ui/SpriteButton.h"

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kCommand[] = "episode/postTicketing";

class Tickets : public TravelTest {
protected:
    // Takes 20 to 60 stars, since each of the 20 stages has at least one.
    void finishFirstCity(int stars, int gems = kStartingGems)
    {
        server.arrange([=](PlayerRecord& record) {
            record.clearStages(kStagesPerEpisode, 1);
            // Deals out the stars above one for each stage in turn. For 35 stars there are 15
            // extra ones, so stages 1 to 15 get a second star; for 40 every stage has two.
            for (int extra = 0; extra < stars - kStagesPerEpisode; ++extra)
                ++record.stages[1 + extra % kStagesPerEpisode].stars;
            record.gems = gems;
        });
        arrive();
        open(Ticketing::create());
    }

    SpriteButton* button(TicketType ticket) const
    {
        // Indexed by `TicketType`, so the labels must stay in the order of its values.
        constexpr const char* kLabels[] = {"popup_txt_free_ticket", "common_button_watch", "GET"};
        Node* node = player.findText(kLabels[ticket]);
        // The text lies somewhere inside the button, so this climbs until it meets one. Without
        // such a label the result is null.
        while (node && !dynamic_cast<SpriteButton*>(node))
            node = node->parent();
        return static_cast<SpriteButton*>(node);
    }

    std::vector<TicketType> onOffer() const
    {
        std::vector<TicketType> tickets{TICKET_FREE, TICKET_ADS, TICKET_GEM};
        // Tickets that are not on offer stay visible but disabled, so all three buttons must exist
        // while the popup is open.
        std::erase_if(tickets, [this](TicketType ticket) { return !button(ticket)->isEnabled(); });
        return tickets;
    }

    void choose(TicketType ticket)
    {
        player.tap(button(ticket));
        player.wait(1); // a video's length
        player.settle();
    }

    void expectBought(TicketType ticket, int gemsLeft)
    {
        // Exactly one command may have been sent, so a double purchase fails here too. It names
        // the city being left, while the server then has the next one as the last reached.
        ASSERT_EQ(server.requests(kCommand).size(), 1u);
        EXPECT_EQ(server.requests(kCommand)[0].text("episode"), "1");
        EXPECT_EQ(server.requests(kCommand)[0].number("ticket"), ticket);
        EXPECT_EQ(server.player().lastEpisode, 2);
        EXPECT_EQ(status(), EPISODE_TICKETED);
        EXPECT_EQ(user().m_Coin, gemsLeft);
        EXPECT_TRUE(result);
    }

    static EpisodeStatus status() { return user().getUserEpisode(1)->m_Status; }
};

TEST_F(Tickets, TheStarsDecideWhichAreOnOffer)
{
    finishFirstCity(20);
    // The limits lie at 30 and 40 stars: 29 leaves gems alone, 30 adds the video, and from 40 the
    // free ticket replaces both.
    const std::pair<int, std::vector<TicketType>> cases[] = {
        {29, {TICKET_GEM}}, {30, {TICKET_ADS, TICKET_GEM}}, {39, {TICKET_ADS, TICKET_GEM}}, {40, {TICKET_FREE}}};
    for (const auto& [stars, expected] : cases) {
        manager().removeAllPopup();
        // Changes the client's count alone, which is enough because the popup reads it when it is
        // built.
        user().getUserEpisode(1)->m_StarCount = stars;
        open(Ticketing::create());
        EXPECT_EQ(onOffer(), expected) << stars << " stars";
        EXPECT_TRUE(player.sees("Your stars (" + std::to_string(stars) + "/60)"));
    }

    manager().removeAllPopup();
    // Without any record of a city the popup must still open, with no stars and no ticket to take.
    user().m_EpisodeList.clear();
    open(Ticketing::create());
    EXPECT_THAT(onOffer(), IsEmpty());
    EXPECT_TRUE(player.sees("Your stars (0/60)"));
}

TEST_F(Tickets, TheFreeOneCostsNothing)
{
    finishFirstCity(40, 0);
    EXPECT_TRUE(player.sees("You have seen all of " + LanguageManager::getInstace()->getEpisodeName(1) +
                            "! Pick a ticket to the next city."));
    choose(TICKET_FREE);
    expectBought(TICKET_FREE, 0);
}

TEST_F(Tickets, TheVideoOneNeedsAVideoWatchedToItsEnd)
{
    // 35 stars lie between the two limits, where the video ticket is on offer.
    finishFirstCity(35);
    host.setAdsReady(false);
    choose(TICKET_ADS);
    host.setAdsReady(true);
    // Holds for the next video alone: the first try finds no video, the second isn't rewarded, and
    // the third one pays.
    host.ads.next(desktop::AdEnding::NotRewarded);
    choose(TICKET_ADS);
    EXPECT_THAT(server.requests(kCommand), IsEmpty());

    choose(TICKET_ADS);
    expectBought(TICKET_ADS, kStartingGems);
}

TEST_F(Tickets, TheGemOneTakesThirtyNineGems)
{
    // Exactly the price, so the balance must end at 0; the test with 38 gems covers one too few.
    finishFirstCity(20, 39);
    choose(TICKET_GEM);
    expectBought(TICKET_GEM, 0);
}

TEST_F(Tickets, OneThatWasPaidForIsStillThereOffline)
{
    finishFirstCity(20);
    choose(TICKET_GEM);
    host.setOnline(false);
    // The load can't ask the server, so the status must come from what the client kept of the
    // purchase.
    manager().episodeLoading(1);
    player.settle();

    EXPECT_EQ(status(), EPISODE_TICKETED);
}

TEST_F(Tickets, TooFewGemsLeadToTheShop)
{
    finishFirstCity(20, 38);
    choose(TICKET_GEM);
    EXPECT_TRUE(player.find<GoldBuyPopup>());
    EXPECT_THAT(server.requests(kCommand), IsEmpty());
    // The ticket popup hasn't answered, so the player can come back to it from the shop.
    EXPECT_FALSE(result);
}

TEST_F(Tickets, ARefusalUpdatesTheBalanceAndLetsThePlayerChooseAgain)
{
    finishFirstCity(20);
    // The client still believes in the starting balance and sends the command; the server finds
    // just 7 gems and refuses.
    server.arrange([](PlayerRecord& record) { record.gems = 7; });
    choose(TICKET_GEM);

    EXPECT_EQ(user().m_Coin, 7);
    EXPECT_EQ(status(), EPISODE_COMPLETED);
    // The button must be enabled again after the refusal, and the popup must still be open.
    EXPECT_THAT(onOffer(), ElementsAre(TICKET_GEM));
}

TEST_F(Tickets, AnAnswerWithoutBalanceOrStatusKeepsBoth)
{
    finishFirstCity(40);
    // A success that names neither gems nor status: missing fields must not be read as zero. The
    // popup still closes.
    server.script(Fault::json(R"({"packet_status":0})"), kCommand);
    choose(TICKET_FREE);

    EXPECT_EQ(user().m_Coin, kStartingGems);
    EXPECT_EQ(status(), EPISODE_COMPLETED);
    EXPECT_TRUE(result);
}

TEST_F(Tickets, OfflineThePopupClosesWithNothingBought)
{
    finishFirstCity(20);
    host.setOnline(false);
    choose(TICKET_GEM);

    EXPECT_TRUE(result);
    EXPECT_EQ(status(), EPISODE_COMPLETED);
    EXPECT_EQ(user().m_Coin, kStartingGems);
}

TEST_F(Tickets, ALateAnswerStillReachesThePlayer)
{
    finishFirstCity(20);
    // The map is left after the touch and before the answer, so status and gems must be booked
    // without the popup. The price of 39 is taken off once.
    leaveWhileWaiting(kCommand, [&] { player.touch(Player::middleOf(button(TICKET_GEM))); });

    EXPECT_EQ(status(), EPISODE_TICKETED);
    EXPECT_EQ(user().m_Coin, kStartingGems - 39);
}

TEST_F(Tickets, OneBoughtAfterReturningToTheMapLeadsToTheNextCityAndItsPack)
{
    finishFirstCity(40);
    manager().episodeLoading(1);
    player.settle();
    // After the load, the current city and the entry in the list are two different objects. The
    // rest of the test has a point only then, as the purchase must work for both.
    ASSERT_NE(user().m_CurrentEpisode.get(), user().getUserEpisode(1));

    player.dismissNews();
    player.tapPicture("images/episode/air.png");
    choose(TICKET_FREE);
    ASSERT_TRUE(player.find<Departure>());
    player.tapText("common_button_ohyeah");
    player.tapText("common_button_download");

    // 21 is the first stage of the second city, so reaching it shows that the journey was made and
    // the pack can be played.
    player.startStage(21);
    EXPECT_EQ(player.scene(), SCENE_STAGE);
}

} // namespace
