/*
 * Follows a stage from the request that starts it to its result, through steps, pauses, lost
 * connections and the ways back to the map. The tests drive the game with taps and keys, then
 * compare the running StageInfo, the open popups and sounds, and what the server has recorded.
 * Loading returns while the shutter is only beginning to open, so tests that depend on running
 * play wait for it first. The fixture's player has cleared six stages and owns two hints, which is
 * where the expected counts start.
 */
#include "StageFixture.h"
#include "data/UserInfo.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "frame/SystemPopup.h"
#include "stage/StageClear.h"
#include "stage/StageComplete.h"
#include "stage/StagePause.h"
#include "stage/StageStart.h"
#include "ui/GameTutorial.h"
#include "ui/SoundManager.h"

using namespace velmora;
using desktop::AdEnding;
using desktop::Fault;
using desktop::PlayerRecord;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using StageLoading = StageFixture;
using StageFlow = StageFixture;
using Pausing = StageFixture;
using ByTaps = StageFixture;

// The parameter says whether the network is up while the stage is played.
class ByTapsOnlineOrNot : public StageFixture, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Network, ByTapsOnlineOrNot, testing::Bool(),
                         [](const auto& run) { return run.param ? "Online" : "Offline"; });

TEST_F(StageLoading, TheRequestNamesTheStageAndItsAnswerFillsTheRunningStage)
{
    server.arrange([](PlayerRecord& record) { record.items[PlayerRecord::Shield] = 3; });
    // The second digit stands for the shield, which leaves two of three in stock.
    loadStage(4, "010");

    const desktop::Command request = server.requests("stage/postStageStart").at(0);
    // Leaves out the command name in front and whatever follows the game type.
    EXPECT_THAT(std::span(request.members).subspan(1, 5),
                testing::ElementsAre(testing::Pair("episode", "1"), testing::Pair("stage", "4"),
                                     testing::Pair("itemuse", "010"), testing::Pair("unlimited_type", "0"),
                                     testing::Pair("gametype", "1")));
    EXPECT_EQ(player.scene(), SCENE_STAGE);
    EXPECT_NE(info().m_PlayIdx, "");
    EXPECT_EQ(info().m_Star, 1);
    EXPECT_TRUE(info().m_UseShield);
    EXPECT_FALSE(info().m_UseCombo);
    EXPECT_EQ(UserInfo::getInstance()->getItemInfo(ITEM_SHIELD)->count, 2);
    EXPECT_EQ(settings().getInt("stage_interstitial", 0), 1);
}

// The game is entered online and loses the network before the stage. The play index stays empty,
// since it comes from the server, and the stars come from the player's own record.
TEST_F(StageLoading, OfflineItFallsBackOnTheTablesAndThePlayersOwnRecord)
{
    player.pressPlay();
    host.setOnline(false);

    // A string shorter than three digits is accepted, and the boosters it does not mention are
    // off.
    loadStage(4, "1");
    EXPECT_EQ(info().getItemLeftCount(), 5);
    EXPECT_EQ(info().m_Star, 1);
    EXPECT_EQ(info().m_PlayIdx, "");
    EXPECT_TRUE(info().m_UseCombo);
    EXPECT_FALSE(info().m_UseShield);

    loadLandmark(1);
    EXPECT_EQ(info().getItemLeftCount(), 7);
    EXPECT_EQ(info().m_Star, 0);
}

// The broken definition leaves no difference to find, so a hint has no target and none is used up.
// The stage can only be left through the pause menu.
TEST_F(StageLoading, ABadDefinitionGivesAStageWithoutDifferencesThatCanBeLeft)
{
    sendDefinition("[not json");
    loadStage(7);
    player.miss();
    player.screenshot("stage-bad-definition");
    EXPECT_EQ(info().getItemLeftCount(), 0);

    player.tapPicture(kHintButton);
    EXPECT_TRUE(server.requests(kUseItem).empty());

    player.tapPicture(kPauseButton);
    player.tapText("common_button_quit");
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
}

TEST_F(StageLoading, MissingPicturesAreStoodInForAndTheirDifferencesCanBeFound)
{
    allowMissingAssets();
    sendDefinition(R"({"step1_definition":[{"id":"a","x":20,"y":20},{"id":"b","x":120,"y":400},)"
                   R"({"id":"c","x":220,"y":20},{"id":"d","x":320,"y":200},{"id":"e","x":420,"y":420}]})");
    loadStage(21); // its pack was never downloaded
    player.findDifference();
    player.screenshot("stage-missing-pictures");
    EXPECT_TRUE(player.seesPicture("images/stage/no_img.png"));

    // With the find above these make five, the whole of step 1, so the stage must move on.
    player.findDifferences(4);
    player.waitForPlay();
    EXPECT_EQ(info().m_Step, 2);
}

TEST_F(StageFlow, FiveStepsLeadToTheResultWhichReachesTheServer)
{
    player.startStage(7);
    player.findDifferences(2);
    player.miss();
    player.wait(0.2f);
    player.findAllDifferences();

    // Five steps of five differences make 25 finds. Two come before the miss and pay 300; the
    // other 23 form one combo across the steps and pay 27600. The miss takes 100 off the total of
    // 27900, which leaves 27800.
    const int combos = 100 * (1 + 2) + 100 * 23 * 24 / 2;
    EXPECT_EQ(server.bestScoreOf(7), combos - 100);
    EXPECT_EQ(server.starsOf(7), 3);
    EXPECT_EQ(server.requests(kCompleted).at(0).number("step"), 5);

    player.pressBack();
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
}

// Both the used hint and the result are held back while offline. Going on to the map with the
// network restored delivers them, and the hints on the server drop from two to one.
TEST_F(StageFlow, AStageFinishedWithoutNetworkReachesTheServerLater)
{
    player.startStage(7);
    host.setOnline(false);
    player.tapPicture(kHintButton);
    player.findAllDifferences();
    EXPECT_EQ(server.starsOf(7), 0);

    host.setOnline(true);
    player.tapText("common_button_next");
    EXPECT_EQ(server.starsOf(7), 3);
    EXPECT_EQ(server.itemCount(ITEM_HINT), 1);
}

TEST_F(StageFlow, ADifferenceCountsOnceOnEitherPicture)
{
    loadStage(7);
    player.waitForPlay();
    player.findDifference(Player::Side::Left);
    // One mark on either picture, but a single check for the find.
    EXPECT_EQ(picturesShown("images/stage/stage_pointer.png"), 2);
    EXPECT_EQ(picturesShown("images/stage/icon_check.png"), 1);

    // Tapping a difference that has already been found is a miss like any other and does not count
    // it twice.
    player.tapPicture("images/stage/stage_pointer.png");
    EXPECT_EQ(info().m_MissCount, 1);
    EXPECT_EQ(info().getItemLeftCount(), 4);

    player.touchPicture(Player::Side::Left, {505, -250});
    EXPECT_EQ(info().m_MissCount, 1) << "between the pictures";
}

TEST_F(StageFlow, BetweenStepsNeitherATapNorTheBackKeyCounts)
{
    loadStage(7);
    // Completes step 1, so all that follows happens during the change to step 2.
    player.findDifferences(5);

    player.tapPicture(kPauseButton);
    player.tapPicture(kHintButton);
    player.pressBack();
    EXPECT_FALSE(player.find<BasePopup>());

    player.wait(2);
    EXPECT_EQ(info().m_Step, 2);
    // Lands on the picture before play resumes, so it must not count as a miss. Play starts again
    // between 2.6 and 2.9 seconds after the first wait began.
    player.touchPicture(Player::Side::Left, {1, -1});
    player.wait(0.6f);
    EXPECT_FALSE(isPlaying());
    player.wait(0.3f);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(info().m_MissCount, 0);
}

TEST_F(StageFlow, AConnectionLostBetweenStepsIsTakenUpAgainWithTheNextStep)
{
    loadStage(7);
    player.findDifferences(4);
    server.script(Fault::packetStatus(PACKET_ERROR), kUseItem, 3);
    // A plain touch does not wait for the answer, so the report of the hint is still under way
    // when the fifth find ends the step.
    player.touch(Player::middleOf(player.findPicture(kHintButton)));
    player.findDifference();

    player.waitFor<SystemPopup>();
    ASSERT_EQ(info().m_Step, 1);
    // Nobody taps retry. The next step itself sends the report again, which closes the message and
    // takes the hint off the server's count.
    player.waitForPlay();
    player.settle();
    EXPECT_FALSE(player.find<BasePopup>());
    EXPECT_EQ(server.itemCount(ITEM_HINT), 1);
}

TEST_F(StageFlow, WhenTheMapCannotBeLoadedThePauseMenuOffersTheWaysOn)
{
    // Ruins the local database before loadStage starts the game. Once the network is gone as well,
    // the map can be loaded from neither side.
    writeFile("velmora.db3", std::string(5000, 'x'));
    loadStage(7);
    player.waitForPlay();
    host.setOnline(false);

    player.tapPicture(kPauseButton);
    player.tapText("common_button_quit");
    player.wait(3);
    // Only the message is open; the pause menu comes back after it is confirmed.
    EXPECT_EQ(player.findAll<BasePopup>().size(), 1u);
    player.tapText("common_button_okay");
    player.waitFor<StagePause>(2);

    // The way through retry and the start popup ends at the same message and must lead back to the
    // pause menu too.
    player.tapText("common_button_retry");
    player.tapText("common_button_okay");
    player.tapClose();
    player.tapText("common_button_okay");
    player.waitFor<StagePause>(2);

    host.setOnline(true);
    player.tapText("common_button_quit");
    player.wait(1);
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_FALSE(player.find<StagePause>());
}

// Waiting 20 seconds after the key shows that the celebration does not open a second result when
// its own time is over. The sparkles must have been removed by then instead of piling up under
// their parent.
TEST_F(StageFlow, TheBackKeyCutsTheCelebrationShortAndFinishedSparklesGo)
{
    loadLandmark(1);
    player.findDifferences(7);
    player.settle();
    ASSERT_TRUE(player.find<StageClear>());
    player.pressBack();

    player.wait(20);
    EXPECT_EQ(player.findAll<StageComplete>().size(), 1u);
    EXPECT_LT(player.findPicture("images/stage/time_effect_02.png")->parent()->children().size(), 20u);
}

// Whether play is running is asked through a static function, so a value left over from the first
// stage would show here as a landmark that is playing before its shutter has opened.
TEST_F(StageFlow, AStageLeftInMidPlayDoesNotMakeTheNextOneStartEarly)
{
    loadStage(7);
    player.waitForPlay();
    GameManager::getInstance()->changeScene(SCENE_LOGIN);

    loadLandmark(1);
    EXPECT_FALSE(isPlaying());
}

// Each way in is paired with its own way out. The shutter closes and the music stops with the
// menu, and both are undone within a second of leaving it.
TEST_F(Pausing, TheCloseButtonAndTheBackKeyBothContinue)
{
    loadStage(7);
    player.waitForPlay();
    for (const bool byKey : {false, true}) {
        byKey ? player.pressBack() : player.tapPicture(kPauseButton);
        EXPECT_FALSE(isPlaying());
        EXPECT_TRUE(player.seesPicture(kBlade));
        EXPECT_THAT(audio::sounding(), Not(Contains(HasSubstr("stage_bgm"))));

        byKey ? player.pressBack() : player.tapClose();
        player.wait(1);
        EXPECT_TRUE(isPlaying());
        EXPECT_FALSE(player.seesPicture(kBlade));
        EXPECT_THAT(audio::sounding(), Contains(HasSubstr("stage_bgm")));
    }
}

TEST_F(Pausing, APauseWhileTheShutterOpensPutsOffTheStart)
{
    const int& starts = count("game_start");
    const int& timeOuts = count("out_of_time");
    loadLandmark(1, "010");
    player.wait(0.8f);
    player.tapPicture(kPauseButton);
    // Longer than a landmark's minute, so a clock that was already running would have run out.
    player.wait(70);
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(starts + timeOuts, 0);

    player.tapClose();
    // Pausing again right after closing must not leave two starts pending.
    player.tapPicture(kPauseButton);
    player.pressBack();
    player.waitForPlay();
    EXPECT_TRUE(player.seesPicture(kShield));

    // Pausing and continuing once play has begun does not announce the start again, so the count
    // stays at one.
    player.pressBack();
    player.pressBack();
    player.wait(2);
    EXPECT_EQ(starts, 1);
}

// An empty record makes this a new player, for whom the tutorial is due. It waits until the pause
// menu is closed, and the back key during it neither opens the menu nor starts play.
TEST_F(Pausing, TheFirstStagesTutorialComesAfterAPauseAndHoldsPlayBack)
{
    server.arrange([](PlayerRecord& record) { record = {}; });
    const int& starts = count("game_start");
    loadStage(1, "010");
    player.tapPicture(kPauseButton);
    player.wait(3);
    EXPECT_FALSE(player.find<GameTutorial>());

    player.tapClose();
    player.waitFor<GameTutorial>();
    player.pressBack();
    EXPECT_FALSE(isPlaying());
    EXPECT_FALSE(player.find<BasePopup>());

    player.waitForPlay();
    // With the tutorial the start event is not sent, so the shield's picture does not appear. Its
    // effect is there all the same: of four misses one counts.
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(player.seesPicture(kShield));
    for (int tap = 0; tap < 4; ++tap)
        player.miss();
    EXPECT_EQ(info().m_MissCount, 1) << "a shield that never appeared still absorbs three";
}

TEST_F(Pausing, RetryOffersTheStageAgainOrLeadsToTheMap)
{
    loadStage(7);
    // Six finds reach into step 2, so the check for step 1 and no points shows that the stage
    // really began anew.
    player.findDifferences(6);
    player.tapPicture(kPauseButton);
    player.tapText("common_button_retry");
    EXPECT_FALSE(isPlaying());

    player.tapText("common_button_play");
    player.waitForPlay();
    EXPECT_EQ(info().m_Step, 1);
    EXPECT_EQ(info().m_Score, 0);

    player.pressBack();
    player.tapText("common_button_retry");
    // The start popup now stands in place of the pause menu. Leaving it leads to the map, and the
    // broken-off play is not reported as completed.
    player.pressBack();
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_TRUE(server.requests(kCompleted).empty());
}

TEST_F(Pausing, TheSwitchesTakeEffectAtOnce)
{
    loadStage(7);
    player.miss();
    EXPECT_THAT(log(), HasSubstr("vibrating"));
    player.tapPicture(kPauseButton);
    for (const char* name : {"bgm", "effect", "vibe"})
        player.tapPicture(std::string("images/popup/common/btn_") + name + ".png");
    const SoundManager* sound = SoundManager::getInstance();
    EXPECT_FALSE(sound->m_BgmEnabled || sound->m_SoundEnabled || sound->m_VibeEnabled);

    player.tapClose();
    EXPECT_THAT(audio::sounding(), Not(Contains(HasSubstr("stage_bgm"))));
    // Remembers the length of the log, because the vibration of the first miss is still in it.
    const std::size_t seen = log().size();
    player.miss();
    EXPECT_EQ(info().m_MissCount, 2);
    EXPECT_THAT(log().substr(seen), Not(HasSubstr("vibrating")));

    player.tapPicture(kPauseButton);
    // Switching the music on is heard at once, even while the menu that silenced it is open.
    player.tapPicture("images/popup/common/btn_bgm.png");
    EXPECT_THAT(audio::sounding(), Contains(HasSubstr("stage_bgm")));
}

TEST_P(ByTapsOnlineOrNot, AStageWithEveryAidToItsResultAndAgainUntilTheQuit)
{
    server.arrange([](PlayerRecord& record) { record.items[PlayerRecord::Shield] = 1; });
    player.openMap();
    player.tapStagePin(7);
    player.waitFor<StageStart>();
    player.settle();
    player.tapPicture("images/common/item/shield.png");
    player.tapText("common_button_play");
    // Goes offline only after the stage has started, so the shield has been sent with the request
    // in both cases.
    host.setOnline(GetParam());

    player.findDifferences(2);
    // The shield takes three of the four, and the last one ends the combo. The finds therefore pay
    // 300 before it and 600 after it.
    for (int tap = 0; tap < 4; ++tap)
        player.miss();
    player.tapPicture(kHintButton);
    EXPECT_TRUE(player.seesPicture(kHintRing));
    player.findDifferences(3);
    EXPECT_EQ(info().m_Score, 100 + 200 + 100 + 200 + 300) << "a miss ends the combo";

    player.waitForPlay();
    player.tapPicture(kPauseButton);
    player.tapClose();
    host.ads.next(AdEnding::Rewarded);
    // The video button works only after a while of play, so the wait comes before the tap.
    player.wait(8.5f);
    player.tapPicture(kVideoButton);
    player.wait(0.5f);
    EXPECT_EQ(player.seesPicture(kHintRing), GetParam()) << "a video needs the network";

    player.findAllDifferences();
    // Worked out now, because playing again replaces the running stage and its score. The 100 are
    // for the one miss that counted.
    const int finalScore = info().m_Score - 100;
    // Back online before the retry, so that results held back by the offline run can reach the
    // server before they are checked.
    host.setOnline(true);
    player.tapText("common_button_retry");
    player.tapText("common_button_play");
    player.tapPicture(kPauseButton);
    player.tapText("common_button_quit");
    player.settle();

    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_EQ(server.requests("stage/postStageStart").at(0).text("itemuse"), "010");
    EXPECT_EQ(server.bestScoreOf(7), finalScore);
    EXPECT_EQ(server.starsOf(7), info().starsFor(finalScore));
    EXPECT_EQ(server.itemCount(ITEM_HINT), 1) << "the video's hint is free";
    EXPECT_EQ(server.itemCount(ITEM_SHIELD), 0);
}

TEST_F(ByTaps, TheFirstStageOfANewPlayerWithItsLessonsAndFreeHints)
{
    // Also clears the fixture's stages and hints, so the hints below cannot come from the player's
    // stock.
    server.arrange([](PlayerRecord& record) { record = {}; });
    player.startStage(1);
    player.waitForPlay();
    for (int use = 0; use < 3; ++use) {
        player.tapPicture(kHintButton);
        EXPECT_TRUE(player.seesPicture(kHintRing));
        player.findDifference();
        // Free hints are two seconds apart; without this wait the next tap would be ignored.
        player.wait(2);
    }
    player.findAllDifferences();
    player.tapText("common_button_good");

    EXPECT_EQ(player.scene(), SCENE_EPISODE);
    EXPECT_TRUE(server.requests(kUseItem).empty());
    EXPECT_GE(server.starsOf(1), 1);
}

} // namespace
