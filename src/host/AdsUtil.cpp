/*
 * Gates ads by readiness, player progress and the time since the last one finished. showVideo
 * stores a callback and hands the placement to the host, whose events come back through
 * onAdsCallback; that updates the shared state and runs the callback when an ad finishes. init has
 * to come first, or the events reach nobody.
 */
#include "host/AdsUtil.h"

#include "data/UserInfo.h"
#include "host/Host.h"
#include "host/HostBridge.h"
#include "ui/SoundManager.h"
#include "util/Engine.h"
#include "util/TimerUtil.h"

namespace velmora {
namespace {

constexpr std::int64_t kRewardedGapMs = 10'000;
constexpr std::int64_t kInterstitialGapMs = 480'000;

// Beginners and players who have paid are spared the interstitials.
constexpr int kInterstitialFromStage = 5;
// Inclusive: a total of 5 still gets interstitials, 6 does not.
constexpr int kInterstitialUpToPayment = 5;

} // namespace

AdsUtil* AdsUtil::getInstance()
{
    return immortal<AdsUtil>();
}

void AdsUtil::init()
{
    initAds(std::bind_front(&AdsUtil::onAdsCallback, this));
}

bool AdsUtil::isReady(const std::string& placement)
{
    if (isAvailableAds(placement))
        return true;

    cacheVideoAds(placement);
    return false;
}

bool AdsUtil::canPlayRewardedVideo()
{
    // isReady stands first, so a missing ad is asked for even while the gap is still running. A
    // difference of exactly 10000 is still too soon.
    return isReady(kRewardedVideo) && TimerUtil::getMicroTimer() - m_LastRewardedTime > kRewardedGapMs;
}

bool AdsUtil::canPlayStageInterstitial()
{
    const UserInfo* user = UserInfo::getInstance();
    return isReady(kStageInterstitial) && user->m_TotalPayment <= kInterstitialUpToPayment &&
           user->m_Stage >= kInterstitialFromStage &&
           TimerUtil::getMicroTimer() - m_LastInterstitialTime > kInterstitialGapMs;
}

void AdsUtil::showVideo(const std::string& placement, VideoCallback callback)
{
    // State is set before the host is called, so an event raised during that call already finds
    // it. A callback still waiting is overwritten.
    m_VideoCallback = std::move(callback);
    m_IsPlaying = true;
    playVideoAds(placement);
}

bool AdsUtil::showBanner(const std::string& /*placement*/)
{
    return showBannerAds();
}

void AdsUtil::hideBanner(const std::string& /*placement*/)
{
    hideBannerAds();
}

void AdsUtil::onAdsCallback(const std::string& placement, int event, bool rewarded, bool /*spare*/)
{
    if (event == ADS_STARTED) {
        SoundManager::getInstance()->pauseBgm();
        m_IsPlaying = true;
    } else if (event == ADS_ABORTED) {
        m_VideoCallback = nullptr;
        m_IsPlaying = false;
    } else if (event == ADS_FINISHED) {
        // The gaps count from the end of an ad, whether or not it was rewarded.
        SoundManager::getInstance()->resumeBgm();
        if (placement == kStageInterstitial)
            m_LastInterstitialTime = TimerUtil::getMicroTimer();
        else if (placement == kRewardedVideo)
            m_LastRewardedTime = TimerUtil::getMicroTimer();

        // Settled first, because the callback may ask for the next ad.
        m_IsPlaying = false;
        // The exchange empties the member before the call, so a callback stored by a nested
        // showVideo is not wiped afterwards.
        if (const VideoCallback callback = std::exchange(m_VideoCallback, nullptr))
            callback(rewarded);
    }
}

} // namespace velmora
