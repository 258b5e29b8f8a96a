/*
 * Holds the hint button and, where hints are neither free nor the stage a landmark, a button that
 * earns one by video. That button starts disabled, and a check repeats every 8 seconds until play
 * is running and a video is ready. Enabling it ends the checks, and the reward callback starts
 * them again.
 */
#include "stage/IngameItemPanel.h"

#include "data/GameTypes.h"
#include "host/AdsUtil.h"
#include "stage/IngameItem.h"
#include "stage/ItemUse.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr float kVideoCheckSeconds = 8;

} // namespace

bool IngameItemPanel::init()
{
    m_Info = StageInfo::running();
    m_Hint = add(IngameItem::create(ITEM_HINT));

    if (!m_Info->m_IsLandmark && !m_Info->hasFreeHints()) {
        m_VideoButton = add(kit::button("images/stage/item_hint_free.png", [this] { onWatchAdHandler(); }), {-80, 0});
        kit::oneShot(kit::disabled(m_VideoButton));
        onUpdateWatchAds();
    }
    return true;
}

void IngameItemPanel::onItemRecommend()
{
    m_Hint->onItemRecommend();
}

void IngameItemPanel::onUnItemRecommend()
{
    m_Hint->unItemRecommend();
}

void IngameItemPanel::onUpdateWatchAds()
{
    schedules().after("video-check", kVideoCheckSeconds, [this](float dt) { onUpdateSchedule(dt); });
}

void IngameItemPanel::onUpdateSchedule(float)
{
    if (StageMain::isPlaying() && AdsUtil::getInstance()->isReady(kRewardedVideo))
        m_VideoButton->setEnabled(true);
    else
        onUpdateWatchAds();
}

void IngameItemPanel::onWatchAdHandler()
{
    AdsUtil* ads = AdsUtil::getInstance();
    // Readiness is asked again, because the video may have gone since the button was enabled.
    if (ads->isReady(kRewardedVideo))
        ads->showVideo(kRewardedVideo, whileAlive(this, &IngameItemPanel::onRewardCallbackHandler));
}

void IngameItemPanel::onRewardCallbackHandler(bool rewarded)
{
    if (rewarded) {
        // The count goes up before "item_use" is sent, so its listeners already see this hint
        // included.
        ++m_Info->m_AdHintCount;
        const ItemUse use{kRewardedVideo, ""};
        dispatch("item_use", &use);
    }
    onUpdateWatchAds();
}

} // namespace velmora
