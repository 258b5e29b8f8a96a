/*
 * Checks the daily stamp card against the local server: which days it shows, what it pays out and
 * when it stays away. A test either arranges the player's record and lets the server answer, or
 * scripts the answer itself to reach days and errors that a record would not give. The card is
 * then closed through its button, and the balance in the user model is compared with the one
 * before.
 */
#include "popups/DailyStamp.h"

#include "data/UserInfo.h"
#include "engine/scene/Sprite.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using namespace velmora;
using desktop::Fault;
using desktop::PlayerRecord;

namespace {

class DailyStampTest : public GameTest {
protected:
    DailyStampTest()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(7); });
        player.openMap();
    }

    void openOnDay(int day)
    {
        // The day due is one past those collected, so day 6 needs 5 collected stamps.
        server.arrange([&](PlayerRecord& record) {
            record.stampDue = true;
            record.stampsCollected = day - 1;
        });
        show(DailyStamp::create());
    }

    int cellsOf(const std::string& look) const
    {
        // Finds one sprite with the wanted picture and counts all sprites that share its texture.
        // If none is shown there is no sample, and the count is 0.
        const auto* sample = static_cast<Sprite*>(player.findPicture("images/popup/daily/cbg_" + look + ".png"));
        return sample ? std::ranges::count(player.findAll<Sprite>(), sample->texture(), &Sprite::texture) : 0;
    }

    UserInfo* user = UserInfo::getInstance();
};

TEST_F(DailyStampTest, ThePlayerCollectsItemsAndOnTheLastDayGems)
{
    const int hints = user->getItemInfo(ITEM_HINT)->count;
    const int gems = user->m_Coin;

    openOnDay(6);
    EXPECT_TRUE(player.sees("x 2"));
    player.tapText("common_button_great");
    EXPECT_EQ(user->getItemInfo(ITEM_HINT)->count, hints + 2);
    EXPECT_EQ(server.requests("postDailyStamp").at(0).text("ver"), "1");
    EXPECT_FALSE(player.find<DailyStamp>());

    openOnDay(7);
    player.tapText("common_button_great");
    EXPECT_EQ(user->m_Coin, gems + 30);
    EXPECT_TRUE(player.sees(std::to_string(gems + 30)));
}

TEST_F(DailyStampTest, TheCardShowsTheDaysUpToTheOneThatIsDue)
{
    const struct {
        int day, collected, due, ahead;
        // On day 7 six cells are collected, one is due and none lies ahead. Past the week all
        // seven are collected and no reward is shown; the largest int must not upset this.
        const char* count;
    } cases[] = {{1, 0, 1, 6, "x 1"}, {7, 6, 1, 0, "x 30"}, {8, 7, 0, 0, nullptr}, {INT_MAX, 7, 0, 0, nullptr}};

    for (const auto& [day, collected, due, ahead, count] : cases) {
        SCOPED_TRACE(day);
        // Doubled braces are literal ones to fmt, so day 1 gives "daily":1.
        server.script(Fault::json(fmt::format(R"({{"packet_status":0,"daily":{},"count":0}})", day)), "getDailyStamp");
        show(DailyStamp::create());
        EXPECT_EQ(cellsOf("on"), collected);
        EXPECT_EQ(cellsOf("daily"), due);
        EXPECT_EQ(cellsOf("off"), ahead);
        EXPECT_TRUE(!count || player.sees(count));

        player.tapText("common_button_great");
        EXPECT_FALSE(player.find<DailyStamp>());
    }
}

TEST_F(DailyStampTest, WithoutADueDayTheCardClosesByItself)
{
    for (const Fault& fault :
         {Fault::json(R"({"packet_status":0,"daily":0})"), Fault::json(R"({"packet_status":0,"daily":-3})"),
          Fault::json(R"({"packet_status":200,"daily":2})"), Fault::httpStatus(503)}) {
        server.script(fault, "getDailyStamp");
        show(DailyStamp::create());
        EXPECT_FALSE(player.find<BasePopup>());
    }
}

TEST_F(DailyStampTest, AnAnswerWithoutGemsLeavesTheBalance)
{
    const int gems = user->m_Coin;
    openOnDay(1);
    // A coin value of 0 here must not be taken for an empty purse.
    server.script(Fault::json(R"({"packet_status":0,"coin":0})"), "postDailyStamp");
    player.tapText("common_button_great");
    EXPECT_EQ(user->m_Coin, gems);
}

TEST_F(DailyStampTest, TheRewardArrivesAlsoWhenTheCardIsGone)
{
    const int gems = user->m_Coin;
    openOnDay(7);
    // The card is removed right after the touch, before the game has settled, so the reward has to
    // arrive without it.
    player.touch(Player::middleOf(player.findText("common_button_great")));
    GameManager::getInstance()->removeAllPopup();
    player.settle();
    EXPECT_EQ(user->m_Coin, gems + 30);
}

using DailyStampScreens = DailyStampTest;

// The alias gives the screenshots a suite name of their own on the same fixture.
TEST_F(DailyStampScreens, TheThirdAndTheLastDay)
{
    for (const int day : {3, 7}) {
        openOnDay(day);
        player.wait(0.5f);
        player.screenshot(fmt::format("popups-stamp-{}", day));
        player.tapText("common_button_great");
    }
}

} // namespace
