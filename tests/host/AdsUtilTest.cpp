/*
 * Checks when an ad may be shown, who gets its answer and what happens to the music meanwhile. The
 * simulated host decides how each ad ends and how long it runs, and the answers are collected in
 * order. The rules on distance are tested by moving the game clock, and those on stage and payment
 * by setting the user data directly.
 */
#include "host/AdsUtil.h"

#include "data/UserInfo.h"
#include "engine/core/Clock.h"
#include "support/GameTest.h"
#include "ui/SoundManager.h"

using namespace velmora;
using namespace desktop;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class Ads : public GameTest {
protected:
    Ads() { player.openGame(); }

    void watch(const char* placement)
    {
        ads->showVideo(placement, [this](bool rewarded) { answers.push_back(rewarded); });
        player.waitUntil([&] { return !ads->isPlaying(); });
    }

    AdsUtil* ads = AdsUtil::getInstance();
    std::vector<bool> answers;
};

TEST_F(Ads, OnlyAFinishedAdAnswersAndOnlyItsLastCaller)
{
    // Three ads give two answers: true, then false, and nothing for the aborted one. The callback
    // sent after the loop finds nobody waiting and adds none.
    for (const AdEnding ending : {AdEnding::Rewarded, AdEnding::NotRewarded, AdEnding::Aborted}) {
        host.ads.next(ending);
        watch(kRewardedVideo);
    }
    native::onAdsCallback(kRewardedVideo, ADS_FINISHED, true, false);
    EXPECT_THAT(answers, ElementsAre(true, false));

    // The next request replaces this caller before the ad ends, so its callback must not run.
    ads->showVideo(kRewardedVideo, [](bool) { ADD_FAILURE(); });
    watch(kRewardedVideo);
    player.wait(1);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(Ads, ACallbackMayAskForTheNextAd)
{
    ads->showVideo(kRewardedVideo, [&](bool) {
        // Asked for from inside the first answer, so the new caller must not be cleared along with
        // the old one.
        ads->showVideo(kRewardedVideo, [this](bool rewarded) { answers.push_back(rewarded); });
    });
    player.wait(0.4f);
    EXPECT_TRUE(ads->isPlaying());
    player.wait(1);

    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, TheMusicPausesWhileAnAdPlays)
{
    SoundManager::getInstance()->playBgm(BGM_MAP);
    host.ads.next(AdEnding::Rewarded, 5);
    ads->showVideo(kRewardedVideo, nullptr);

    player.wait(1);
    EXPECT_THAT(audio::sounding(), IsEmpty());
    player.wait(5);
    EXPECT_THAT(audio::sounding(), Not(IsEmpty()));
}

TEST_F(Ads, EachPlacementKeepsItsOwnDistance)
{
    UserInfo::getInstance()->m_Stage = 5;
    watch(kRewardedVideo);
    EXPECT_TRUE(ads->canPlayStageInterstitial());
    gameClock().advance(10);
    EXPECT_FALSE(ads->canPlayRewardedVideo());

    watch(kStageInterstitial);
    EXPECT_TRUE(ads->canPlayRewardedVideo());
    gameClock().advance(480);
    // Exactly 480 after the ad is still too soon; the distance has to be exceeded, if only by
    // 0.01.
    EXPECT_FALSE(ads->canPlayStageInterstitial());
    gameClock().advance(0.01);
    EXPECT_TRUE(ads->canPlayStageInterstitial());
}

TEST_F(Ads, BeginnersAndPayingPlayersGetNoInterstitial)
{
    // Stage 5 is the first to get an interstitial, and a total payment of 5 still allows it while
    // 6 does not.
    for (const auto& [stage, payment, shown] : {std::tuple(4, 0, false), {5, 5, true}, {5, 6, false}}) {
        UserInfo::getInstance()->m_Stage = stage;
        UserInfo::getInstance()->m_TotalPayment = payment;
        EXPECT_EQ(ads->canPlayStageInterstitial(), shown) << stage << " " << payment;
    }
}

TEST_F(Ads, AnAdThatIsNotReadyIsLoadedForNextTime)
{
    host.setAdsReady(false);

    EXPECT_FALSE(ads->canPlayRewardedVideo());
    // Asking whether an ad can play is what triggers the loading of that placement.
    EXPECT_THAT(host.calls("cacheAds"), ElementsAre(ElementsAre(kRewardedVideo)));
}

} // namespace
