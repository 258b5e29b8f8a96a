/*
 * Shows the result popup for plays that are made up rather than played, and checks what becomes of
 * them. createResult builds a finished StageInfo and the popup for it, finish also shows it, and
 * the tests then compare the report to the server, the user's record, the news for the map and the
 * calls to the host. A test has to enter the game first, mostly through enterWith, because the
 * popup works on the loaded user data. The tests with a parameter run once with the network and
 * once without, and expect the same record both times.
 */
#include "stage/StageComplete.h"

#include "data/DatabaseUtil.h"
#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "stage/StageInfo.h"
#include "stage/StageStart.h"
#include "support/GameTest.h"

#include <climits>

using namespace velmora;
using desktop::Fault;
using desktop::PlayerRecord;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kReport = "stage/postStageCompleted";

// Tests name only what matters to them. The default score of 5000 without misses is worth two
// stars.
struct Play {
    int stage = 0;
    int score = 5000;
    int misses = 0;
    bool landmark = false;
};

class ResultPopup : public GameTest {
protected:
    // Each cleared stage has one star, which the expected star totals build on.
    void arrangeCleared(int stages)
    {
        server.arrange([&](PlayerRecord& record) { record.clearStages(stages, 1); });
    }

    // The server's record is arranged before play is pressed, so that the game starts from it.
    void enterWith(int clearedStages)
    {
        arrangeCleared(clearedStages);
        player.pressPlay();
    }

    // Builds the popup without showing it, so that a test can decide what happens in between. It
    // may be called several times in one test.
    StageComplete* createResult(const Play& play)
    {
        StageInfo* running = StageInfo::create(play.stage, "{}", StageInfo::kStepCount, play.landmark, 1);
        running->m_Score = play.score;
        running->m_MissCount = play.misses;
        running->m_AdHintCount = 2;
        running->m_PlayIdx = "p1";
        // Comes after the score is set, because the stars are worked out from it here.
        running->onStageComplete();
        GameManager::getInstance()->m_StageInfo = running;
        // Forgets the news and host calls of earlier results, so that what a test reads next comes
        // from this play alone. The server's requests are kept.
        MapNews::forgetVisit();
        host.forgetCalls();

        StageComplete* popup = StageComplete::create(play.stage, play.landmark);
        popup->m_CloseCallback = [this](const Result&) { ++closings; };
        return popup;
    }

    void finish(const Play& play) { show(createResult(play)); }

    // The total is the last argument of each call. Only calls since the latest createResult are
    // included.
    std::vector<std::string> starTotalsSubmitted() const
    {
        std::vector<std::string> totals;
        for (const auto& arguments : host.calls("submitLeaderboard"))
            totals.push_back(arguments.back());
        return totals;
    }

    UserInfo* user = UserInfo::getInstance();
    int closings = 0;
};

// The parameter says whether the network is up when the stage ends.
class ResultOnlineOrNot : public ResultPopup, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Network, ResultOnlineOrNot, testing::Bool(),
                         [](const auto& run) { return run.param ? "Online" : "Offline"; });

using ResultScreens = ResultPopup;

// A miss costs 100 points, but the penalty stops at 2500: 2650 with five misses loses 150, not
// 500. A score already at or below 2500 loses nothing and is not raised either. One miss at 8000
// costs the third star.
TEST_F(ResultPopup, MissesCostPointsAndStarsButNeverAddAny)
{
    enterWith(3);
    const struct {
        int score, misses;
        const char* penalty;
        int finalScore, stars;
    } cases[] = {
        {4800, 2, "-200", 4600, 2}, {2650, 5, "-150", 2500, 1}, {8000, 0, "0", 8000, 3},
        {8000, 1, "-100", 7900, 2}, {2500, 2, "-0", 2500, 1},   {1200, 3, "-0", 1200, 1},
    };
    for (const auto& given : cases) {
        finish({2, given.score, given.misses});
        // Requests pile up over the cases, so the last one belongs to this play.
        const desktop::Command report = server.requests(kReport).back();
        EXPECT_EQ(report.number("bestscore"), given.finalScore);
        EXPECT_EQ(report.number("star"), given.stars) << given.finalScore;
        EXPECT_TRUE(player.sees(given.penalty)) << given.penalty;
        player.tapText("common_button_good");
    }
}

TEST_F(ResultPopup, TheReportNamesThePlay)
{
    enterWith(3);
    finish({4, 4800, 2});

    auto members = server.requests(kReport).at(0).members;
    // Only the first nine members are compared; whatever follows them is left open.
    members.resize(9);
    using testing::Pair;
    EXPECT_THAT(members, ElementsAre(Pair("cmd", kReport), Pair("stage", "4"), Pair("episode", "1"), Pair("step", "5"),
                                     Pair("bestscore", "4600"), Pair("playidx", "p1"), Pair("star", "2"),
                                     Pair("usehint", "2"), Pair("gametype", "1")));
}

// After stage 4 as a first clear, both the next and the share button lead on to stage 5. A
// repeated stage does not, and neither do first clears of stages 1, 5, 20 and 540. With INT_MAX as
// the highest stage, adding one to it would overflow.
TEST_F(ResultPopup, OnlyTheFirstClearOfTheNewestStageLeadsOnToTheNext)
{
    enterWith(3);
    const struct {
        int highest, stage;
        const char* button;
        int next;
    } cases[] = {
        {3, 4, "common_button_next", 5},     {3, 4, "common_button_share", 5},      {3, 2, "common_button_good", 0},
        {0, 1, "common_button_good", 0},     {4, 5, "common_button_good", 0},       {19, 20, "common_button_good", 0},
        {539, 540, "common_button_good", 0}, {INT_MAX, 7, "common_button_good", 0},
    };
    for (const auto& given : cases) {
        // Set anew for each case, since a first clear raises it.
        user->m_Stage = given.highest;
        finish({given.stage});
        player.tapText(given.button);
        EXPECT_EQ(MapNews::m_NextStage, given.next) << "after stage " << given.stage;
    }
    EXPECT_EQ(closings, std::size(cases));
}

// Closing with the back key leaves no next stage, though stage 4 is a first clear. Retry bypasses
// the close callback and sends an event to the running scene, so the count of closings stays at
// one.
TEST_F(ResultPopup, TheBackKeyGoesToTheMapAndRetryDoesNot)
{
    enterWith(3);
    finish({4});
    player.pressBack();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(MapNews::m_NextStage, 0);

    int retries = 0;
    scenes().running()->listen("retry", [&] { ++retries; });
    finish({4});
    player.tapText("common_button_retry");
    EXPECT_FALSE(player.find<StageComplete>());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(closings, 1);
}

// Three plays of one stage: a first clear, a worse one and a better one. The worse one changes
// neither the record nor the news and submits nothing.
TEST_P(ResultOnlineOrNot, TheRecordKeepsTheBestPlayAndOnlyGainedStarsAreSubmitted)
{
    enterWith(3);
    host.setOnline(GetParam());

    finish({4, 4800});
    EXPECT_EQ(*user->getUserStage(4), (UserStage{2, 4, 1, 4800}));
    EXPECT_EQ(user->m_Stage, 4);
    EXPECT_EQ(MapNews::m_UpdateStage, 4);
    EXPECT_FALSE(MapNews::m_EpisodeCompleted);
    EXPECT_TRUE(player.seesPicture("images/popup/stage/rank_item_cbg_me.png"));
    // Three stages with one star each and the two stars just earned.
    EXPECT_THAT(starTotalsSubmitted(), ElementsAre("5"));
    player.pressBack();

    finish({4, 3000});
    EXPECT_EQ(*user->getUserStage(4), (UserStage{2, 4, 1, 4800}));
    EXPECT_EQ(MapNews::m_UpdateStage, 0);
    EXPECT_THAT(starTotalsSubmitted(), IsEmpty());
    player.pressBack();

    // The leaderboard counts the stars before the penalty.
    finish({4, 8000, 1});
    // 8000 points are worth three stars, but the miss leaves 7900 and two. The record therefore
    // keeps two stars while 3 + 3 = 6 is submitted.
    EXPECT_EQ(*user->getUserStage(4), (UserStage{2, 4, 1, 7900}));
    EXPECT_THAT(starTotalsSubmitted(), ElementsAre("6"));
    // Without the network the reports wait in the local database to be sent.
    EXPECT_EQ(DatabaseUtil::getInstance()->hasSync(), !GetParam());
}

TEST_F(ResultPopup, TheSubmittedStarTotalStopsAtTheLargestNumber)
{
    enterWith(3);
    user->m_Stage = INT_MAX;
    // One stage alone reaches the limit, so adding the stars of the others would overflow an int.
    user->getUserStage(2)->star = INT_MAX;

    finish({4, 8000});
    EXPECT_THAT(starTotalsSubmitted(), ElementsAre(std::to_string(INT_MAX)));
}

// An attempt without a clear already leaves a record for the stage. The popup must therefore not
// take an existing record as a sign of an earlier clear; the assertion makes sure that the records
// are there.
TEST_P(ResultOnlineOrNot, AFirstClearIsNewsAlsoAfterAnAbandonedAttempt)
{
    server.arrange([](PlayerRecord& record) { record.stages[6].playCount = record.landmarks[1].playCount = 1; });
    enterWith(5);
    ASSERT_TRUE(user->getUserStage(6) && user->getLandmarkStage(1));
    host.setOnline(GetParam());

    finish({6});
    EXPECT_EQ(MapNews::m_UpdateStage, 6);
    player.pressBack();

    finish({.stage = 1, .landmark = true});
    EXPECT_EQ(MapNews::m_UpdateLandmark, 1);
}

// A landmark gets three stars even for 700 points, and its four misses cost nothing. It is kept
// apart from the ordinary stage of the same number, which stays at one star, and its stars do not
// go to the leaderboard.
TEST_P(ResultOnlineOrNot, ALandmarkCountsAsCollectedWhateverItsScore)
{
    enterWith(10);
    host.setOnline(GetParam());
    finish({.stage = 2, .score = 700, .misses = 4, .landmark = true});

    EXPECT_EQ(*user->getLandmarkStage(2), (UserStage{3, 2, 1, 700}));
    EXPECT_EQ(user->getStageCount(2, false), 1);
    EXPECT_EQ(MapNews::m_UpdateLandmark, 2);
    EXPECT_EQ(host.calls("submitAchieved").at(0).at(0), "achievement_2");
    EXPECT_THAT(starTotalsSubmitted(), IsEmpty());
    EXPECT_FALSE(player.sees("common_button_share"));
    player.tapText("common_button_good");

    // Offline, the map can count the landmark only from what the device has stored.
    host.setOnline(false);
    GameManager::getInstance()->episodeLoading(1);
    player.settle();
    EXPECT_EQ(user->m_CurrentEpisode->m_CollectionCount, 1);
}

// The run is killed while the popup is still open, so the result must be stored when it is shown
// and not when it is closed.
TEST_P(ResultOnlineOrNot, AShownResultSurvivesAKillAndAnOfflineStart)
{
    arrangeCleared(19);
    inEarlierRun(
        [this] {
            player.pressPlay();
            host.setOnline(GetParam());
            finish({20, 8100});
            EXPECT_TRUE(MapNews::m_EpisodeCompleted);
        },
        Ending::Killed);

    host.setOnline(false);
    player.pressPlay();
    EXPECT_EQ(user->m_Stage, 20);
    EXPECT_EQ(user->getStageCount(20, false), 3);
    // Nineteen stages with one star each and three for stage 20.
    EXPECT_EQ(user->m_CurrentEpisode->m_StarCount, 22);
    EXPECT_EQ(user->m_CurrentEpisode->m_Status, EPISODE_COMPLETED);

    // If the stage ended offline, loading the map with the network back is what brings the result
    // to the server.
    host.setOnline(true);
    GameManager::getInstance()->episodeLoading(1);
    player.settle();
    EXPECT_EQ(server.bestScoreOf(20), 8100);
}

// This stage is really played. Going offline before the start popup is closed forces the map to be
// built from the local record, which must already hold the three stars.
TEST_P(ResultOnlineOrNot, RetryShowsTheStarsJustEarnedAndTheMapKeepsThem)
{
    arrangeCleared(2);
    player.startStage(3);
    host.setOnline(GetParam());
    player.findAllDifferences();
    player.tapText("common_button_retry");
    player.waitFor<StageStart>();
    EXPECT_EQ(user->getStageCount(3, false), 3);
    EXPECT_TRUE(player.seesPicture("images/popup/stage/complete_star.png"));

    host.setOnline(false);
    player.tapClose();
    player.waitUntil([this] { return player.scene() == SCENE_EPISODE; });
    EXPECT_EQ(user->getStageCount(3, false), 3);
    EXPECT_EQ(user->m_Stage, 3);
}

// 9000 points would earn three stars, but the refusal leaves the single star from before. The
// popup can still be closed as usual.
TEST_F(ResultPopup, APlayThatTheServerRefusesIsNotRecorded)
{
    enterWith(3);
    server.script(Fault::packetStatus(PACKET_REFUSED), kReport);
    finish({2, 9000});
    EXPECT_EQ(user->getStageCount(2, false), 1);

    player.tapText("common_button_good");
    EXPECT_EQ(closings, 1);
}

TEST_F(ResultPopup, TheResultCountsWhenThePopupIsGoneBeforeTheAnswer)
{
    enterWith(3);
    // Shown directly and removed before anything settles, so the server's answer finds no popup.
    GameManager::getInstance()->showPopup(createResult({4}));
    GameManager::getInstance()->removeAllPopup();
    player.settle();

    EXPECT_EQ(user->m_Stage, 4);
    EXPECT_EQ(user->getStageCount(4, false), 2);
}

TEST_F(ResultPopup, APlayerWhoHasPaidSeesNoInterstitial)
{
    enterWith(8);
    // A total payment of 5 is enough to be spared, while 4 still brings one ad. The host's calls
    // are forgotten with each result, so the count covers one popup.
    for (const auto& [payment, ads] : {std::pair{5, 0}, {4, 1}}) {
        user->m_TotalPayment = payment;
        finish({7});
        EXPECT_EQ(host.calls("playAds").size(), ads);
        player.pressBack();
    }
}

TEST_F(ResultScreens, OfAStageAndOfALandmark)
{
    host.setLoggedIn(true);
    enterWith(10);
    finish({11, 7850, 3});
    player.wait(2);
    player.screenshot("stage-result");
    player.pressBack();

    finish({12, 7850});
    player.wait(2);
    player.screenshot("stage-result-no-miss");
    player.pressBack();

    // At 2500 points the two misses cost nothing, which the popup shows differently from a real
    // penalty.
    finish({13, 2500, 2});
    player.wait(2);
    player.screenshot("stage-result-free-misses");
    player.pressBack();

    finish({.stage = 1, .score = 1900, .landmark = true});
    player.wait(2);
    player.screenshot("stage-result-landmark");
}

} // namespace
