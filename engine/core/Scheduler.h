#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named timers on frame time. Scheduling a name again replaces its timer, also from inside its own call.
class Scheduler {
public:
    // Told the seconds since the timer was set or last called.
    using Tick = std::function<void(float dt)>;

    static constexpr float kEveryFrame = 0;

    // At most one call a frame, however long the frame was.
    void every(std::string_view name, float interval, Tick tick);
    void after(std::string_view name, float delay, Tick tick);
    void cancel(std::string_view name);
    void cancelAll();

    bool isEmpty() const { return m_Timers.empty(); }

    // Timers set during the call start with the next one. Once `mayGoOn` says no, the rest wait for the next.
    void advance(float dt, const std::function<bool()>& mayGoOn = {});

private:
    struct Timer;

    void start(std::string_view name, float interval, bool repeats, Tick tick);

    std::vector<std::shared_ptr<Timer>> m_Timers;
};

// For work that belongs to no node: it runs whatever scene is showing.
Scheduler& globalScheduler();

} // namespace engine
