/*
 * Tells the time from the game clock and counts the player's timed states. The scheduler calls
 * onTick for each frame once initTimer has set the starting point; onTick adds up frame times and
 * calls countSecond when the whole second rises. The offer and the unlimited item run down, the
 * watch time runs up.
 */
#include "util/TimerUtil.h"

#include "data/UserInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

#include <fmt/chrono.h>

#include <climits>

namespace velmora {

namespace {

constexpr int kMillisecondsPerSecond = 1000;

void countSecond(UserInfo& user)
{
    if (user.m_OfferType > OFFER_NONE && user.m_OfferSeconds > 0)
        --user.m_OfferSeconds;
    // Reaching 0 clears the type in the same tick.
    if (user.m_UnlimitedItemType > ITEM_NONE && user.m_UnlimitedLeftSeconds > 0 && --user.m_UnlimitedLeftSeconds == 0)
        user.m_UnlimitedItemType = ITEM_NONE;
    // A count of 0 stays 0 here, and the upper bound prevents an overflow.
    if (user.m_WatchLastSeconds > 0 && user.m_WatchLastSeconds < INT_MAX)
        ++user.m_WatchLastSeconds;
}

} // namespace

TimerUtil* TimerUtil::getInstance()
{
    return immortal<TimerUtil>();
}

std::string TimerUtil::getToday()
{
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(getMicroTimer() / kMillisecondsPerSecond));
}

std::int64_t TimerUtil::getMicroTimer()
{
    return gameClock().epochMilliseconds();
}

std::int64_t TimerUtil::getMicroTimerDiff(std::int64_t start)
{
    return getMicroTimer() - start;
}

int TimerUtil::getCurrentTime()
{
    return static_cast<int>(getMicroTimer() / kMillisecondsPerSecond);
}

void TimerUtil::initTimer()
{
    updateTimer();
    globalScheduler().every("player_timers", Scheduler::kEveryFrame, [this](float dt) { onTick(dt); });
}

void TimerUtil::updateTimer()
{
    // Both fields start from the same whole number, so the next count comes a full second of frame
    // time later; the number itself does not matter.
    m_LastSecond = static_cast<int>(getMicroTimer() % 100);
    m_Accumulated = m_LastSecond;
}

void TimerUtil::onTick(float dt)
{
    m_Accumulated += dt;
    const int second = static_cast<int>(m_Accumulated);
    if (second > std::exchange(m_LastSecond, second))
        countSecond(*UserInfo::getInstance());
}

} // namespace velmora
