/*
 * Advances the global scheduler by hand and watches the countdowns and counters that TimerUtil
 * keeps in the shared UserInfo.
 */
#include "util/TimerUtil.h"

#include "data/UserInfo.h"
#include "engine/core/Scheduler.h"
#include "support/Sandbox.h"

using namespace velmora;

class Timers : public Sandbox {
protected:
    Timers() { TimerUtil::getInstance()->initTimer(); }

    // 1/64 has an exact binary value, so 64 frames add up to one second without a rounding error
    // that could shift a tick.
    static void pass(double seconds)
    {
        for (int frame = 0; frame < seconds * 64; ++frame)
            globalScheduler().advance(1.0f / 64);
    }

    UserInfo& user = *UserInfo::getInstance();
};

TEST_F(Timers, AnOfferStopsAtZeroAndAnUnlimitedBoosterEnds)
{
    user.m_OfferType = OFFER_XMAS;
    user.m_OfferSeconds = 2;
    user.m_UnlimitedItemType = ITEM_SHIELD;
    user.m_UnlimitedLeftSeconds = 2;
    pass(1);
    EXPECT_EQ(user.m_OfferSeconds, 1);
    EXPECT_EQ(user.m_UnlimitedItemType, ITEM_SHIELD);

    // Four seconds in all exceed both countdowns of 2. The offer stays at 0 and keeps its type,
    // while the booster loses its own.
    pass(3);
    EXPECT_EQ(user.m_OfferSeconds, 0);
    EXPECT_EQ(user.m_OfferType, OFFER_XMAS);
    EXPECT_EQ(user.m_UnlimitedItemType, ITEM_NONE);
    // A zero here is not counted up, unlike the 5 in the next test.
    EXPECT_EQ(user.m_WatchLastSeconds, 0);
}

TEST_F(Timers, ALongFrameCountsOnceAndTheForegroundStartsAWholeSecond)
{
    user.m_WatchLastSeconds = 5;
    globalScheduler().advance(30.75f);
    EXPECT_EQ(user.m_WatchLastSeconds, 6);

    // Starts the second afresh. With a fraction kept from the long frame, the tick would come
    // before the full 0.75 + 0.25.
    TimerUtil::getInstance()->updateTimer();
    pass(0.75);
    EXPECT_EQ(user.m_WatchLastSeconds, 6);
    pass(0.25);
    EXPECT_EQ(user.m_WatchLastSeconds, 7);
}
