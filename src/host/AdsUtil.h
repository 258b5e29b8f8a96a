#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

inline constexpr const char* kRewardedVideo = "rewarded_video";
inline constexpr const char* kStageInterstitial = "stage_interstitial";

// Says when an ad may be shown, plays it, and pauses the music meanwhile.
class AdsUtil {
public:
    using VideoCallback = std::function<void(bool rewarded)>;

    static AdsUtil* getInstance();

    void init();

    // Asks the host to load an ad when none is ready.
    bool isReady(const std::string& placement);
    bool canPlayRewardedVideo();
    bool canPlayStageInterstitial();

    // The callback never runs when the ad is aborted or another is asked for. It may outlive its node: see whileAlive.
    void showVideo(const std::string& placement, VideoCallback callback);
    bool isPlaying() const { return m_IsPlaying; }

    bool showBanner(const std::string& placement);
    void hideBanner(const std::string& placement);

    void onAdsCallback(const std::string& placement, int event, bool rewarded, bool spare);

private:
    bool m_IsPlaying = false;
    std::int64_t m_LastInterstitialTime = 0;
    std::int64_t m_LastRewardedTime = 0;
    VideoCallback m_VideoCallback;
};

} // namespace velmora
