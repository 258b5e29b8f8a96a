/*
 * Counts down a stage's minute and draws what is left as a sinking bar. init() wires the stage's
 * events to handlers and starts a repeating timer. The handlers only change m_Elapsed or
 * m_FreezeLeft, and the next onTimeUpdate turns them into bar height, warnings and the final
 * event.
 */
#include "stage/TimePanel.h"

#include "stage/StageMain.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kTotalSeconds = 60;
constexpr float kWarningSeconds = 15;
constexpr float kMissSeconds = 5;
constexpr float kFreezeSeconds = 20;
constexpr Size kBarSize{36, 423};

Sprite* standing(const std::string& file)
{
    Sprite* sprite = kit::picture(file);
    sprite->setAnchor({0.5f, 0});
    return sprite;
}

} // namespace

bool TimePanel::init()
{
    add(kit::ninePatch("images/stage/landmark_time_bar.png", {15, 15, 10, 10}, {84, 515}));
    add(kit::picture("images/stage/time_bg.png"), {0, 28});
    // The bar hangs from its foot, at 28 - 211.5 = -183.5, so cropping lowers only its top.
    m_Bar = add(standing("images/stage/time_bar.png"), {0, 28 - kBarSize.height / 2});
    add(kit::picture("images/stage/icon_time.png"), {0, -211});
    m_Ice = add(standing("images/stage/effect_freeze.png"), {0, -244});
    m_Ice->setVisible(false);

    listen("spot_it", [this] { onSpotItHandler(); });
    listen("spot_miss", [this] { onSpotMissHandler(); });
    listen("onemore_chance", [this] { onExtraTime(); });
    listen("use_freeze", [this] { onFreeeze(); });
    onExtraTime();
    return true;
}

void TimePanel::onUpdate()
{
    m_Elapsed = 0;
    m_LastWarnedSecond.reset();
    showTimeLeft(kTotalSeconds);
}

void TimePanel::onExtraTime()
{
    onUpdate();
    // The timer cancels itself at zero, so a further chance has to schedule it anew.
    schedules().every("timer", 0.05f, [this](float dt) { onTimeUpdate(dt); });
}

// Time runs out in play only, so a miss just before a pause or the last find raises no popup over the other.
void TimePanel::onTimeUpdate(float dt)
{
    if (!StageMain::isTimeRunning())
        return;

    // Frozen time is used up first: with dt 0.05 and 0.02 left, only 0.03 counts as elapsed.
    const float frozen = std::min(dt, m_FreezeLeft);
    m_FreezeLeft -= frozen;
    m_Ice->setVisible(m_FreezeLeft > 0);
    m_Elapsed += dt - frozen;
    onUpdateRecommend(dt);

    const float left = std::max(kTotalSeconds - m_Elapsed, 0.f);
    showTimeLeft(left);
    // Fires once per whole second: 14.9 gives 14, and the next event waits for 13.
    if (left < kWarningSeconds && m_LastWarnedSecond != static_cast<int>(left)) {
        m_LastWarnedSecond = static_cast<int>(left);
        dispatch("update_time_effect");
    }
    if (left <= 0) {
        // Cancelled before the dispatch, so a timer restarted by a listener survives.
        schedules().cancel("timer");
        dispatch("out_of_time");
    }
}

void TimePanel::showTimeLeft(float seconds)
{
    // At 15 seconds the height is 105.75, cropped from 317.25 down the picture.
    const float height = kBarSize.height * seconds / kTotalSeconds;
    m_Bar->setTextureRect({0, kBarSize.height - height, kBarSize.width, height});
}

void TimePanel::onSpotMissHandler()
{
    m_Elapsed += kMissSeconds;
}

void TimePanel::onFreeeze()
{
    SoundManager::getInstance()->playSound("sound/stage/item_freeze.mp3");
    // Freezes add up: a second one at 12 seconds left makes 32.
    m_FreezeLeft += kFreezeSeconds;
    m_Ice->setVisible(true);
}

} // namespace velmora
