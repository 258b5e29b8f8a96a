/*
 * Feeds JSON answers into the player model and checks what it holds and what the local store
 * keeps. Tests that call start also have a store, from which setLocalUserinfoAll reads the model
 * back. The list methods of the store return play that still waits to be synced, and an online
 * answer must not undo it.
 */
#include "StoreFixture.h"
#include "data/GameConfig.h"
#include "data/MapNews.h"

#include <climits>

using namespace velmora;
using testing::ElementsAre;

using PlayerModel = StoreFixture;

TEST_F(PlayerModel, TheFullAnswerFillsTheModelEvenWithoutAStore)
{
    user.setUserinfoAll(json(R"({
        "coin":"70","stage":20,"buycoin":{"coin2":"3","coin3":"3","coin5":"1","coin6":9},
        "episodes":[{"episode":1,"status":3}],"admingiftlist":"12,15","daily":1,"nogiftfriends":"[21]",
        "friends":[{"A":"2","B":"b","C":"Bea"},{"A":"21","B":"c","C":"Cy"}],
        "stages":[{"stage":20,"star":2,"playcount":4,"bestscore":5000}],
        "landmarks":[{"stage":1,"star":3,"bestscore":900},{"stage":2}],
        "items":{"U":1,"I1":5},"adspaymentlist":[{"productcode":"p","viewcount":2,"adscount":0}]})"));

    EXPECT_EQ(user.m_Coin, 70);
    EXPECT_EQ(user.getUserName(), "Me");
    // Packs 2 and 3 were both bought three times and the tie goes to the larger one; the 9 given
    // for coin6 affects neither result.
    EXPECT_EQ(user.getBestBuyCoin(), 3);
    EXPECT_EQ(user.getMaxBuyCoin(), 5);
    EXPECT_EQ(*user.getUserStage(20), (UserStage{2, 20, 4, 5000}));
    EXPECT_EQ(user.getPlayLandmarkStage(1), 2);
    EXPECT_EQ(user.getPlayLandmarkStage(INT_MAX), 0); // a city that a spoiled answer names
    EXPECT_TRUE(GameConfig::isEnabledNextEpisode());
    // Friend 21 is in nogiftfriends, and the 2 inside that number must not rule out friend 2.
    EXPECT_THAT(user.getSendLifeList(), ElementsAre(testing::Field(&FriendInfo::name, "Bea")));
    EXPECT_EQ(user.getItemInfo(ITEM_COMBO)->count, 5);
    EXPECT_TRUE(user.getItemInfo(ITEM_FREEZE)->unlocked);
    EXPECT_EQ(user.getAdsBuyCount("p"), 2);
    // With an adscount of 0 the answer is the fallback passed in, here 7.
    EXPECT_EQ(user.getItemAdsCount("p", 7), 7);
    EXPECT_THAT(MapNews::m_AdminGiftList, ElementsAre("12", "15"));
    EXPECT_TRUE(MapNews::m_DailyGift);
}

TEST_F(PlayerModel, APartialOrMistypedAnswerLeavesTheRestAlone)
{
    start();
    user.setUserInfo(json(R"({"offer":{"offertype":3,"status":9,"offerseconds":60},"items":{"I4":2}})"));
    // These texts have the wrong type as a whole or in their parts. The two later offers also lack
    // offerseconds, and type 3 with its 60 seconds has to survive them.
    for (const char* text : {"[]", "5", R"({"offer":{"offertype":1,"status":1},"items":[1]})",
                             R"({"offer":{"offertype":2,"status":10},"unlimiteditem":4,"adspaymentlist":{}})"}) {
        user.setUserInfo(json(text));
        user.setStageData(json(text), false);
    }
    EXPECT_EQ(user.m_Coin, 200);
    EXPECT_EQ(user.m_OfferType, OFFER_XMAS);
    EXPECT_EQ(user.m_OfferSeconds, 60);
    EXPECT_EQ(user.getItemInfo(ITEM_HINT)->count, 2);
    EXPECT_TRUE(user.m_StageList.empty());
}

TEST_F(PlayerModel, AStageKeepsItsBestAndASyncedLandmarkTakesWhatComes)
{
    start();
    for (const char* text :
         {R"([{"stage":1,"star":3,"playcount":2,"bestscore":9000}])", R"([{"A":1,"B":1,"C":4000}])"}) {
        const JsonDocument records = json(text);
        // The compact form names the stage A, the stars B and the score C. It has no play count,
        // so the 2 plays of the first record remain in both lists.
        const bool compact = JsonUtil::has(records[0], "A");
        user.setStageData(records, compact);
        user.setLandmarkStageData(records, compact);
    }
    // Reading back from the store shows that the merged records were written and not just held in
    // memory.
    user.setLocalUserinfoAll();
    EXPECT_THAT(user.m_StageList, ElementsAre(UserStage{3, 1, 2, 9000}));
    EXPECT_THAT(user.m_LandmarkStageList, ElementsAre(UserStage{1, 1, 2, 4000}));
    EXPECT_EQ(store.getStageList() + store.getLandmarkStageList(), "");
}

TEST_F(PlayerModel, AnAnswerNeverTakesBackWhatIsNotYetSynced)
{
    start();
    finishOffline(20, 3, 9000);
    finishOffline(1, 2, 800, GAME_TYPE_LANDMARK);
    store.send(json(R"({"cmd":"postLandmarkReward","episode":"1","rewardtype":"4","itemtype":"3"})"));

    // This answer is behind the offline play, with stage 19 against 20 and one landmark star
    // against two, but it still contributes the arrival date.
    user.setUserinfoAll(json(R"({"stage":19,"episodes":[{"episode":1,"status":1,"arrive":"2026-01-01"}],
        "stages":[{"stage":20,"playcount":1}],"landmarks":[{"stage":1,"star":1,"bestscore":100}]})"));

    EXPECT_EQ(user.m_Stage, 20);
    EXPECT_EQ(user.getStageCount(20, false), 3);
    EXPECT_EQ(user.m_CurrentEpisode->m_Status, EPISODE_COMPLETED);
    // The fields run stage, city, plays, stars, score.
    EXPECT_EQ(store.getStageList(), "20|1|1|3|9000");
    EXPECT_EQ(store.getLandmarkStageList(), "1|1|1|2|800");
    EXPECT_THAT(store.getEpisodeList(), testing::StartsWith("1|4|3|2026-01-01|2026-"));
}

TEST_F(PlayerModel, ACityReachedOnlineIsStillThereOffline)
{
    start();
    // The quote in the date would end an SQL string early if it were pasted into a statement.
    user.setEpisodeData(json(R"({"episode":2,"status":1,"starcount":6,"arrive":"it's '); DROP"})"));
    user.setLocalUserinfoAll();
    ASSERT_EQ(user.getLastEpisode(), 2);
    EXPECT_EQ(user.m_CurrentEpisode->m_StarCount, 6);
    EXPECT_EQ(user.m_CurrentEpisode->m_Arrive, "it's '); DROP");
}

TEST_F(PlayerModel, TheCurrentEpisodeOutlivesItsList)
{
    user.setEpisodes(json(R"([{"episode":0},{"episode":2}])"));
    const Weak<UserEpisode> first = user.getUserEpisode(1);
    const Weak<UserEpisode> second = user.getUserEpisode(2);
    user.setEpisodes(json("[]"));
    // A weak handle turns null once the last owner is gone, so the autorelease pool has to let go
    // first.
    drainAutoreleased();

    EXPECT_EQ(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(user.getCurrentEpisode(), 2);
}

TEST_F(PlayerModel, TheBestBoughtPackIsTheLargestOfThoseBoughtMostOftenEvenBelowNone)
{
    using Counters = std::array<int, kGemPackCount>;
    // Packs count from 1. The highest count wins and a tie goes to the later pack, so -2, -1, -1,
    // -5, -3, -4 gives pack 3. If the highest count is 0, the answer is 0. The largest pack is
    // sought among counts above 0, which is why it is 0 in that same row.
    const struct {
        Counters bought;
        int best, largest;
    } cases[] = {
        {{0, 3, 3, 0, 0, 0}, 3, 3}, {{1, 0, 0, 0, 0, 4}, 6, 6},       {{0, 0, 0, 0, 0, 2}, 6, 6},     {{}, 0, 0},
        {{5, 0, 1, 0, 0, 0}, 1, 3}, {{-2, -1, -1, -5, -3, -4}, 3, 0}, {{-1, 0, -3, 0, -2, -1}, 0, 0},
    };
    for (const auto& given : cases) {
        user.m_BuyCoin = given.bought;
        EXPECT_EQ(user.getBestBuyCoin(), given.best) << testing::PrintToString(given.bought);
        EXPECT_EQ(user.getMaxBuyCoin(), given.largest) << testing::PrintToString(given.bought);
    }
}
