#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The game's clock: the date, the milliseconds, and the player's timed states counted once a second.
class TimerUtil {
public:
    static TimerUtil* getInstance();

    // The local date, as "2026-06-01".
    static std::string getToday();
    // Milliseconds since the epoch, despite the name.
    static std::int64_t getMicroTimer();
    static std::int64_t getMicroTimerDiff(std::int64_t start);
    // Seconds since the epoch.
    static int getCurrentTime();

    void initTimer();
    // Starts the running second anew, on the return to the foreground.
    void updateTimer();

private:
    void onTick(float dt);

    double m_Accumulated = 0; // a float would round frame times away after some hours
    int m_LastSecond = 0;
};

} // namespace velmora
