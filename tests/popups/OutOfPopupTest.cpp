/*
 * Lets a stage run out of time and tries each way on from the popup that follows: gems, money, a
 * video or giving up. Most tests play a landmark until the popup appears, pay, and then check that
 * the stage is still running 20 seconds later. More time costs 89 gems, and the player starts with
 * 200 unless a test sets another balance. The last test opens the popup without a stage to look at
 * the result it hands back.
 */
#include "popups/OutOfPopup.h"

#include "ShopTest.h"
#include "popups/GoldBuyPopup.h"
#include "stage/StageMain.h"
#include "stage/StageStart.h"

using namespace velmora;

namespace {

class TimeOver : public ShopTest {
protected:
    void runOutOfTime()
    {
        player.startLandmark(1);
        player.waitForPlay();
        // Plays no move and waits for the time to run out. A popup that fails to appear is not
        // reported here, but by the steps that follow in the test.
        player.waitFor<OutOfPopup>(70);
        player.settle();
    }

    void payGems() { player.tapPicture("images/common/btn/btn_sb.png"); }

    void expectTheStageToGoOn()
    {
        EXPECT_FALSE(player.find<OutOfPopup>());
        player.wait(20);
        EXPECT_TRUE(StageMain::isPlaying());
    }
};

TEST_F(TimeOver, TheLastGemsBuyMoreTimeToFinishTheLandmark)
{
    // Exactly the price, so the purchase must succeed and leave zero.
    ownGems(89);
    runOutOfTime();
    payGems();
    EXPECT_EQ(gems(), 0);
    expectTheStageToGoOn();

    player.findAllDifferences();
    EXPECT_GT(server.player().landmarks[1].stars, 0);
}

TEST_F(TimeOver, OneGemTooFewLeadsThroughTheGemShop)
{
    ownGems(88);
    runOutOfTime();
    payGems();
    ASSERT_TRUE(player.find<GoldBuyPopup>());
    player.tapText("2.99");
    waitOutSuccess();
    // 88 gems and the 310 bought make 398; paying 89 then leaves 309.
    EXPECT_TRUE(player.sees("398"));

    payGems();
    EXPECT_EQ(gems(), 309);
    expectTheStageToGoOn();
}

TEST_F(TimeOver, PayingAgainAfterALostAnswerIsChargedOnce)
{
    runOutOfTime();
    // The server carries out the purchase, but its answer is lost. Paying again must count as the
    // same purchase: 200 - 89 = 111, not 22.
    server.script(Fault::dropped().afterApplying(), kBuy);
    payGems();
    player.tapText("common_button_okay");
    payGems();
    EXPECT_EQ(gems(), 111);
    expectTheStageToGoOn();

    player.waitFor<OutOfPopup>(70);
    payGems();
    EXPECT_EQ(gems(), 22) << "the next chance is a purchase of its own";
}

TEST_F(TimeOver, WonBuyMoreTimeWhenTheBackKeyClosesTheNotice)
{
    host.setStore("onestore");
    runOutOfTime();
    EXPECT_TRUE(player.seesPicture("images/common/icon/won_s.png"));
    player.tapText("1,100");
    ASSERT_TRUE(player.sees("popup_title_payment_success"));
    player.pressBack();

    EXPECT_FALSE(player.find<NoticePopup>());
    expectTheStageToGoOn();
    EXPECT_EQ(host.charges().size(), 1u);
    EXPECT_EQ(gems(), 200);
}

TEST_F(TimeOver, TheBackKeyDoesNotEndAStageThatIsBeingPaidFor)
{
    host.purchases.next(PurchaseEnding::Bought, 3);
    runOutOfTime();
    touchText("0.99");
    // Presses the back key over and over until the notice appears, so that no moment of the
    // running purchase is left out.
    player.waitUntil([&] {
        releaseBackKey();
        return player.find<NoticePopup>();
    });
    EXPECT_TRUE(player.find<OutOfPopup>());

    waitOutSuccess();
    expectTheStageToGoOn();
}

TEST_F(TimeOver, AfterACancelledPurchaseTheBackKeyEndsTheStage)
{
    host.purchases.next(PurchaseEnding::Cancelled);
    runOutOfTime();
    player.tapText("0.99");
    waitOutFailure();
    ASSERT_TRUE(player.find<OutOfPopup>());

    player.pressBack();
    EXPECT_TRUE(player.waitFor<StageStart>());
    EXPECT_EQ(gems(), 200);
}

TEST_F(TimeOver, OnlyARewardedVideoHandsBackWhatThePopupWasGiven)
{
    open([] { return OutOfPopup::create(POPUP_TIME_OVER, 7, true); });
    // Applies to the first video, which therefore leaves result empty for the second pass. The
    // second one is rewarded and returns the 7 and the true, as 1, that were given to create.
    host.ads.next(desktop::AdEnding::NotRewarded);
    for (int video = 0; video < 2; ++video) {
        ASSERT_FALSE(result);
        player.find<OutOfPopup>()->onWatchAdHandler();
        player.wait(1);
    }
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok && result->value == 7 && result->value2 == 1);

    open([] { return OutOfPopup::create(POPUP_OUT_OF_LIFE, 7, true); });
    EXPECT_FALSE(player.sees("popup_title_timeover"));
    player.pressBack();
    ASSERT_TRUE(result);
    EXPECT_TRUE(!result->ok && result->value == 0 && result->value2 == 0);
}

} // namespace
