/*
 * Plays real stages and landmarks through the simulated player and checks the score, the landmark
 * clock and the hint buttons. StageFixture loads a stage, the player finds, misses and waits, and
 * the results are read from the running StageInfo, from the pictures on the screen and from the
 * requests that reached the server. Most checks rest on game time, so the waits are chosen to fall
 * just before and just after a limit. Event counters have to be set up before the events they
 * count.
 */
#include "StageFixture.h"
#include "data/UserInfo.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "popups/ItemBuyPopup.h"
#include "popups/OutOfPopup.h"
#include "stage/StageComplete.h"
#include "stage/StageStart.h"

using namespace velmora;
using desktop::AdEnding;
using desktop::PlayerRecord;

namespace {

using Score = StageFixture;
using LandmarkTimer = StageFixture;
using Hints = StageFixture;

TEST_F(Score, TheComboGrowsWithQuickFindsAndEndsWithAMissOrAWait)
{
    loadStage(7);
    player.findDifferences(3);
    EXPECT_EQ(info().m_Score, 600);

    player.miss();
    player.wait(0.2f);
    player.findDifference();
    EXPECT_EQ(info().m_Score, 700);

    // This find pays 200 and is the fifth of the step, so the next one falls in step 2. It still
    // continues the combo with 300: 700 + 200 + 300 = 1200.
    player.wait(4.5f);
    player.findDifference();
    player.waitForPlay();
    player.wait(4.5f);
    player.findDifference();
    EXPECT_TRUE(player.sees("1,200")) << "the change of step costs no combo time";

    player.wait(5.3f);
    player.findDifference();
    EXPECT_EQ(info().m_Score, 1300);
}

// The first booster digit is the combo. With it a pause of 7.5 seconds keeps the combo, so the
// second find pays 1000, while 8.3 seconds end it and the third pays 500 again.
TEST_F(Score, TheComboBoosterLengthensTheWindowAndALandmarkPaysFiveTimesAsMuch)
{
    loadLandmark(1, "100");
    for (const float pause : {7.5f, 8.3f, 0.f}) {
        player.findDifference();
        player.wait(pause);
    }
    EXPECT_EQ(info().m_Score, 500 + 1000 + 500);
}

TEST_F(Score, StarsLightOneAFindAndTheBarRunsOnPastTheThreeStarScore)
{
    allowMissingAssets();
    sendDefinition(R"({"star1score":10,"star2score":20,"star3score":300,"step1_definition":[{"id":"a"},)"
                   R"({"id":"b","x":100},{"id":"c","x":200},{"id":"d","x":300},{"id":"e","x":400}]})");
    loadStage(7);
    // The scores are 100, 300, 600 and 1000. The first already exceeds the two-star score of 20,
    // yet one star lights. The bar grows 0.42 per point, so 300 points give 126 and 1000 give 420.
    for (const auto& [stars, barWidth] : {std::pair{1, 42}, {2, 126}, {3, 252}, {3, 420}}) {
        player.findDifference();
        EXPECT_EQ(picturesShown("images/stage/icon_star.png"), stars);
        EXPECT_FLOAT_EQ(player.findPicture("images/stage/score_bar.png")->width(), barWidth) << info().m_Score;
    }
}

TEST_F(LandmarkTimer, ItRunsAMinuteOfPlayAndWarnsInEachOfTheLastFifteenSeconds)
{
    const int& warnings = count("update_time_effect");
    const int& timeOuts = count("out_of_time");
    loadLandmark(1);
    player.waitForPlay();
    player.wait(30);
    EXPECT_NEAR(player.findPicture("images/stage/time_bar.png")->height(), 423.0f / 2, 2);

    player.pressBack();
    player.wait(100);
    player.tapClose();
    player.wait(29.3f);
    EXPECT_EQ(timeOuts, 0);
    player.wait(5);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(warnings, 15);

    player.tapClose();
    EXPECT_TRUE(player.find<StageStart>());
    player.tapClose();
    EXPECT_EQ(player.scene(), SCENE_EPISODE);
}

// The failed hint report holds the game for 100 seconds, longer than both the combo window and the
// minute. The next find still pays 1000, and over nine tenths of the clock are left.
TEST_F(LandmarkTimer, ItAndTheComboStandStillBehindALostConnection)
{
    loadLandmark(1);
    player.findDifference();
    server.script(desktop::Fault::packetStatus(PACKET_ERROR), kUseItem, 3);
    player.tapPicture(kHintButton);
    player.wait(100);

    player.tapText("common_button_retry");
    player.findDifference();
    EXPECT_EQ(info().m_Score, 500 + 1000);
    EXPECT_GT(player.findPicture("images/stage/time_bar.png")->height(), 423 * 0.9f);
}

// A landmark has seven differences, so two finds leave five. The finds pay 500 + 1000 before the
// time runs out, and the new combo pays 500 * (1 + 2 + 3 + 4 + 5) = 7500 after it. The misses take
// time but no points.
TEST_F(LandmarkTimer, OneMoreChanceGoesOnWithTheSameDifferencesAndAFullMinute)
{
    loadLandmark(1);
    player.findDifferences(2);
    for (int tap = 0; tap < 12; ++tap)
        player.miss();
    player.waitUntil([] { return !isPlaying(); }, 0.2f);
    // The pause button is tapped after play has stopped, to show that no pause menu joins the
    // time-over popup.
    player.tapPicture(kPauseButton);
    player.waitFor<OutOfPopup>();
    EXPECT_EQ(player.findAll<BasePopup>().size(), 1u);

    player.tapPicture("images/common/btn/btn_sb.png");
    player.waitForPlay();
    // Still playing after 55 seconds, which only a refilled clock allows.
    player.wait(55);
    EXPECT_EQ(info().getItemLeftCount(), 5);
    EXPECT_EQ(server.requests(kUseItem).at(0).number("item"), ITEM_ONE_MORE_TIME);

    player.findAllDifferences();
    EXPECT_EQ(server.player().landmarks[1].bestScore, 1500 + 7500);
}

TEST_F(LandmarkTimer, TheLastFindWinsOverAMissThatUsedUpTheTimeInTheSameInstant)
{
    loadLandmark(1);
    player.findDifferences(6);
    player.wait(57);
    // The spot is looked up beforehand, so that nothing comes between the miss and the touch. With
    // about three seconds left the miss uses up the clock, and the touch is the seventh and last
    // find.
    const Vec2 spot = player.nextDifference();
    dispatch("spot_miss");
    player.touchPicture(Player::Side::Left, spot);

    player.waitFor<StageComplete>();
    EXPECT_FALSE(player.find<OutOfPopup>());
}

TEST_F(LandmarkTimer, TheShieldAbsorbsThreeTapsAndAFreezeStopsTheCount)
{
    loadLandmark(1, "010");
    for (int tap = 0; tap < 3; ++tap)
        player.miss();
    EXPECT_EQ(info().m_MissCount, 0);
    EXPECT_FALSE(player.seesPicture(kShield));

    player.miss();
    dispatch("use_freeze");
    // The freeze holds the clock for 20 seconds. The fourth miss, the only one not absorbed, has
    // taken about five, so some 55 of the 60 remain and play ends between 74 and 76 seconds.
    player.wait(20 + 54);
    EXPECT_TRUE(isPlaying());
    player.wait(2);
    EXPECT_FALSE(isPlaying());
}

TEST_F(Hints, OnStageOneTheyAreFreeAndTwoSecondsApart)
{
    server.arrange([](PlayerRecord& record) { record.items[ITEM_HINT] = 0; });
    const int& uses = count("item_use");
    loadStage(1);
    player.waitForPlay();
    EXPECT_TRUE(player.sees("free"));
    EXPECT_FALSE(player.seesPicture(kVideoButton));

    // The taps come at 0, 1 and 2 seconds. The middle one is too early, which leaves two uses.
    for (const float pause : {1.f, 1.f, 0.f}) {
        player.tapPicture(kHintButton);
        player.wait(pause);
    }
    EXPECT_EQ(uses, 2);
    EXPECT_TRUE(server.requests(kUseItem).empty());
}

TEST_F(Hints, EachOwnedOneShowsAndIsReportedAndThenTheShopOpens)
{
    loadStage(7);
    // Four finds leave one difference in the step, so both hints must point to the same one. Each
    // shows two rings, one on either picture.
    player.findDifferences(4);
    for (const int left : {1, 0}) {
        player.tapPicture(kHintButton);
        EXPECT_EQ(picturesShown(kHintRing), 2) << "also on a difference that had one before";
        EXPECT_EQ(server.itemCount(ITEM_HINT), left);
        player.wait(2);
        EXPECT_FALSE(player.seesPicture(kHintRing));
    }
    EXPECT_EQ(server.requests(kUseItem).at(0).text("playidx"), info().m_PlayIdx);
    EXPECT_TRUE(player.seesPicture("images/common/icon/item_plus.png"));

    // With none left the button opens the shop. Play stops, but the music goes on, unlike in the
    // pause menu.
    player.tapPicture(kHintButton);
    EXPECT_TRUE(player.find<ItemBuyPopup>());
    EXPECT_FALSE(isPlaying());
    EXPECT_THAT(audio::sounding(), testing::Contains(testing::HasSubstr("stage_bgm")));
    player.pressBack();
    EXPECT_TRUE(isPlaying());
}

// The pack costs 79 of 200 gems and holds three hints, so two are left after the first use.
TEST_F(Hints, APackBoughtFromTheButtonIsThereToUseAtOnce)
{
    server.arrange([](PlayerRecord& record) { record.items[PlayerRecord::Hint] = 0; });
    loadStage(7);
    player.waitForPlay();
    player.tapPicture(kHintButton);
    player.tapText("79");

    EXPECT_FALSE(player.find<ItemBuyPopup>());
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(server.gems(), 121);

    player.tapPicture(kHintButton);
    EXPECT_EQ(picturesShown(kHintRing), 2);
    EXPECT_EQ(server.itemCount(ITEM_HINT), 2);
}

// A hint from a video is not reported as a used item. It appears only in the usehint count of the
// final report.
TEST_F(Hints, AVideoEarnsOneOnlyWhenWatchedToItsEnd)
{
    loadStage(7);
    player.waitForPlay();
    player.tapPicture(kVideoButton);
    EXPECT_TRUE(host.calls("playAds").empty()) << "not before the first check";

    for (const AdEnding ending : {AdEnding::NotRewarded, AdEnding::Rewarded}) {
        host.ads.next(ending);
        player.wait(8.5f);
        player.tapPicture(kVideoButton);
        player.wait(0.5f);
        EXPECT_EQ(player.seesPicture(kHintRing), ending == AdEnding::Rewarded);
    }

    player.findAllDifferences();
    EXPECT_TRUE(server.requests(kUseItem).empty());
    EXPECT_EQ(server.requests(kCompleted).at(0).number("usehint"), 1);
}

TEST_F(Hints, AVideoThatEndsAfterTheStageWasLeftDoesNothing)
{
    const int& uses = count("item_use");
    // The video is still running when the other stage is loaded, so its reward arrives in a stage
    // that did not ask for it.
    host.ads.next(AdEnding::Rewarded, 10);
    loadStage(7);
    player.wait(8.5f);
    player.tapPicture(kVideoButton);
    ASSERT_EQ(host.calls("playAds").size(), 1u);

    loadStage(6);
    player.wait(10);
    EXPECT_EQ(uses, 0);
}

// Without a first find there is no reminder at all, even after 31.5 seconds.
TEST_F(Hints, TheReminderComesEveryHalfMinuteAfterAFindUntilTheNext)
{
    loadStage(7);
    const Node* glow = player.findPicture("images/stage/item_recommend.png");
    player.wait(31.5f);
    EXPECT_FALSE(glow->hasActions());

    player.findDifference();
    for (int round = 0; round < 2; ++round) {
        // Checks at 29 and 31 seconds after the find, then at 59 and 61, so the glow must start
        // near 30 and 60 and be over in between.
        player.wait(round == 0 ? 29 : 28);
        EXPECT_FALSE(glow->hasActions());
        player.wait(2);
        EXPECT_TRUE(glow->hasActions());
    }
    player.findDifference();
    EXPECT_EQ(glow->opacity(), 0);
    EXPECT_EQ(player.findPicture("images/stage/icon_item_hint.png")->position().y, 0);
}

} // namespace
