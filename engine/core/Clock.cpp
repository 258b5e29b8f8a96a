/*
 * Reads the system's clocks until hold() is called; from then on both times come from one stored
 * count of microseconds.
 */
#include "engine/core/Clock.h"

#include "engine/core/Object.h"

#include <chrono>
#include <cmath>

namespace engine {

using namespace std::chrono;

double Clock::steadySeconds() const
{
    if (m_Held)
        return static_cast<double>(m_HeldMicroseconds) / 1e6;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::epochMilliseconds() const
{
    if (m_Held)
        return m_HeldMicroseconds / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::hold(std::int64_t epochMilliseconds)
{
    // The moment is stored before the flag, so a thread that sees the clock held also sees the
    // moment.
    m_HeldMicroseconds = epochMilliseconds * 1000;
    m_Held = true;
}

void Clock::advance(double seconds)
{
    m_HeldMicroseconds += std::llround(seconds * 1e6);
}

Clock& gameClock()
{
    return *immortal<Clock>();
}

} // namespace engine
