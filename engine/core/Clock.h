#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The one clock behind the frames, the millisecond clock and the date; any thread may read it.
class Clock {
public:
    // Seconds since some fixed moment; never goes back.
    double steadySeconds() const;
    std::int64_t epochMilliseconds() const;

    // Stops the clock at a moment. From then on only `advance` moves it.
    void hold(std::int64_t epochMilliseconds);
    void advance(double seconds);

private:
    std::atomic<bool> m_Held = false;
    std::atomic<std::int64_t> m_HeldMicroseconds = 0;
};

Clock& gameClock();

} // namespace engine
