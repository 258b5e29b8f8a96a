/*
 * Plays stages and sends commands to the local store, then compares the lists it prepares for
 * syncing, the user data read back from it and the raw bytes of its database file. Each test calls
 * start() before anything else. In the lists "|" parts the fields of a row and "&&" the rows.
 */
#include "StoreFixture.h"
#include "data/MapNews.h"
#include "engine/io/Files.h"
#include "util/TimerUtil.h"

using namespace velmora;

class LocalStore : public StoreFixture {
protected:
    std::vector<int> itemCounts()
    {
        std::vector<int> counts;
        for (const int item : kStockedItems)
            counts.push_back(user.getItemInfo(item)->count);
        return counts;
    }

    // Read once per test, so the expected rows of a test share one day.
    const std::string today = TimerUtil::getToday();
    const std::string path = files::writableDirectory() + "velmora.db3";
};

TEST_F(LocalStore, RowsChangedOfflineAreListedUntilTheyAreSynced)
{
    start();
    EXPECT_EQ(user.m_Coin, 200);
    EXPECT_TRUE(store.hasSync());
    EXPECT_EQ(store.getEpisodeList(), "1|0|0|" + today + "|");
    EXPECT_EQ(store.getItemList(), "");

    // Stage 12 is finished before stage 5, yet the list below is ordered by stage number.
    finishOffline(12, 2, 5000);
    finishOffline(5, 3, 9000);
    finishOffline(1, 1, 700, GAME_TYPE_LANDMARK);
    store.send(json(R"({"cmd":"postLandmarkReward","episode":"2","rewardtype":"4","itemtype":"3"})"));
    EXPECT_EQ(store.getStageList(), "5|1|1|3|9000&&12|1|1|2|5000");
    EXPECT_EQ(store.getLandmarkStageList(), "1|1|1|1|700");
    EXPECT_EQ(store.getEpisodeList(), fmt::format("1|0|0|{0}|&&2|4|3|{0}|", today));

    // Syncing clears the pending mark but keeps the rows, from which the user data is rebuilt: 2 +
    // 3 stars give 5, and the landmark counts as a collection instead of adding its star.
    store.syncComplete();
    EXPECT_FALSE(store.hasSync());
    user.setLocalUserinfoAll();
    EXPECT_EQ(user.m_Stage, 12);
    EXPECT_EQ(user.getCurrentEpisode(), 2);
    EXPECT_EQ(user.getUserEpisode(1)->m_StarCount, 5);
    EXPECT_EQ(user.getUserEpisode(1)->m_CollectionCount, 1);
}

TEST_F(LocalStore, AWorseRetryBeforeTheNextMapKeepsTheBetterResult)
{
    start();
    const JsonDocument startStage = json(R"({"cmd":"stage/postStageStart","stage":"3","episode":"1","gametype":"1"})");
    store.send(startStage);
    finishOffline(3, 3, 9000);
    store.send(startStage);
    finishOffline(3, 1, 2000);
    // The third field has risen to 2 with the second play, while 3 stars and 9000 stay from the
    // first.
    EXPECT_EQ(store.getStageList(), "3|1|2|3|9000");
}

TEST_F(LocalStore, TheLastStageCompletesItsEpisodeOnce)
{
    start();
    finishOffline(20, 2, 5000);
    // Reading the flag also clears it, so the check at the end can tell whether the second finish
    // sets it again.
    EXPECT_TRUE(std::exchange(MapNews::m_EpisodeCompleted, false));
    EXPECT_EQ(store.getEpisodeList(), fmt::format("1|0|0|{0}|{0}", today));

    user.setLocalEpisodeData(1);
    finishOffline(20, 3, 9000);
    EXPECT_EQ(user.m_CurrentEpisode->m_Status, EPISODE_COMPLETED);
    EXPECT_FALSE(MapNews::m_EpisodeCompleted);
}

TEST_F(LocalStore, OnlyItemsThatThePlayerHoldsAndPaysForAreCharged)
{
    start();
    const JsonDocument unlock = json(R"({"cmd":"postItemUnlock"})");
    store.send(unlock);
    store.send(json(R"({"cmd":"stage/postStageStart","stage":"2","itemuse":"11","unlimited_type":"2"})"));
    for (const int item : {4, 4, 4, 0, 6, 10, -1})
        store.send(json(fmt::format(R"({{"cmd":"stage/postStageUseItem","item":"{}"}})", item)));
    store.send(unlock);

    user.initItemList(); // as the next run finds them
    // What is left and the first five fields of the list add up to 2 per item: 1+1, 2+0, 2+0, 0+2,
    // 2+0. Item 4 was used three times but charged twice, and the repeated unlock added no stock.
    EXPECT_THAT(itemCounts(), testing::ElementsAre(1, 2, 2, 0, 2));
    EXPECT_EQ(store.getItemList(), "1&&0&&0&&2&&0&&0");
}

TEST_F(LocalStore, AMirroredCommandIsOneTransaction)
{
    // Byte 27 is the lowest byte of SQLite's big-endian change counter. The cast keeps values
    // above 127 from turning negative.
    start();
    // The file's header counts the transactions that changed it.
    const auto commits = [this] { return static_cast<unsigned char>(files::read(path)->at(27)); };
    const int before = commits();
    finishOffline(20, 2, 5000);
    EXPECT_EQ(commits(), before + 1);
}

TEST_F(LocalStore, ADamagedFileIsNotUsedAndNotTouched)
{
    start();
    std::string spoiltPage = *files::read(path);
    // Overwrites the start of the third 4096-byte page and leaves the file header intact, so this
    // file still looks like a database, unlike the 5000 letters below.
    std::fill_n(spoiltPage.begin() + 2 * 4096, 64, '\x7f');
    files::remove(path);
    // The temporary connection closes at the end of the statement, before the file is read.
    SqlConnection(path).run("CREATE TABLE tbl_stage (other text)");
    const std::string otherColumns = *files::read(path);

    for (const std::string& bytes : {std::string(5000, 'x'), spoiltPage}) {
        writeFile("velmora.db3", bytes);
        store.init();
        finishOffline(1, 3, 9000);
        EXPECT_FALSE(store.canUse());
        EXPECT_FALSE(store.hasSync());
        // Compared inside EXPECT_TRUE so that a mismatch does not print the whole file.
        EXPECT_TRUE(files::read(path) == bytes);
    }
    writeFile("velmora.db3", otherColumns);
    store.init();
    EXPECT_FALSE(store.canUse());
}

TEST_F(LocalStore, ResetLeavesNothingOfTheOtherPlayer)
{
    start();
    user.setUserinfoAll(json(R"({"episodes":[{"episode":1},{"episode":2}],"stages":[{"stage":1,"star":3}],
                                 "items":{"U":1,"I1":5}})"));
    finishOffline(2, 3, 9000);
    store.reset();
    drainAutoreleased();

    EXPECT_FALSE(store.hasSync());
    EXPECT_EQ(user.m_CurrentEpisode->m_Episode, 1);
    // Loads from the store again, so the checks below cover its rows as well as the objects in
    // memory.
    user.setLocalUserinfoAll();
    user.initItemList();
    EXPECT_EQ(user.getUserStage(1), nullptr);
    EXPECT_EQ(user.getUserEpisode(1), nullptr);
    EXPECT_THAT(itemCounts(), testing::Each(0));
    EXPECT_FALSE(user.getItemInfo(ITEM_COMBO)->unlocked);
}
