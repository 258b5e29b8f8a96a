/*
 * Keeps named timers in the order they were set and counts them down by the frame time given to
 * advance(). Callbacks may set or cancel timers, so advance() walks a copy of the list and relies
 * on each timer's cancelled flag.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Object.h"

#include <cmath>

namespace engine {
namespace {

// Thirty frames of 1/60 s must make half a second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-4;

} // namespace

struct Scheduler::Timer {
    std::string name;
    double interval;
    bool repeats;
    Tick tick;
    double untilDue = interval;
    double sinceLastCall = 0;
    bool cancelled = false;
};

void Scheduler::every(std::string_view name, float interval, Tick tick)
{
    start(name, interval, true, std::move(tick));
}

void Scheduler::after(std::string_view name, float delay, Tick tick)
{
    start(name, delay, false, std::move(tick));
}

void Scheduler::start(std::string_view name, float interval, bool repeats, Tick tick)
{
    cancel(name);
    m_Timers.push_back(std::make_shared<Timer>(Timer{std::string(name), interval, repeats, std::move(tick)}));
}

void Scheduler::cancel(std::string_view name)
{
    // The assignment is meant: it marks the timer for an advance() under way, whose copy still
    // holds it.
    std::erase_if(m_Timers, [name](const auto& timer) { return timer->cancelled = timer->name == name; });
}

void Scheduler::cancelAll()
{
    for (const auto& timer : std::exchange(m_Timers, {}))
        timer->cancelled = true;
}

void Scheduler::advance(float dt, const std::function<bool()>& mayGoOn)
{
    for (const auto& timer : std::vector(m_Timers)) {
        if (timer->cancelled || (mayGoOn && !mayGoOn()))
            continue;
        timer->sinceLastCall += dt;
        timer->untilDue -= dt;
        if (timer->untilDue > kRoundingSlack)
            continue;

        // Removed before its call, so that a timer the callback sets under the same name survives.
        if (!timer->repeats)
            cancel(timer->name);
        else if (timer->interval > 0)
            timer->untilDue = timer->interval + std::fmod(timer->untilDue, timer->interval);
        timer->tick(static_cast<float>(std::exchange(timer->sinceLastCall, 0)));
    }
}

Scheduler& globalScheduler()
{
    return *immortal<Scheduler>();
}

} // namespace engine
