#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

// Named events, touches and the back key. All reach the nodes of the running scene from front to back.
namespace engine {

// What a named event carries. The payload belongs to the sender and is valid during the dispatch only.
class Event {
public:
    Event() = default;
    template <class T>
    explicit Event(const T* payload) : m_Payload(payload), m_Type(&typeid(T))
    {
    }

    // Null when the event carries nothing, or something else.
    template <class T>
    const T* payload() const
    {
        return m_Type && *m_Type == typeid(T) ? static_cast<const T*>(m_Payload) : nullptr;
    }

private:
    const void* m_Payload = nullptr;
    const std::type_info* m_Type = nullptr;
};

using EventHandler = std::function<void(const Event&)>;

// Calls the listening nodes, then the global listeners.
void dispatch(std::string_view name, const Event& event = {});

template <class T>
void dispatch(std::string_view name, const T* payload)
{
    dispatch(name, Event(payload));
}

// Listens for the rest of the run, whatever scene is showing.
void listenGlobally(std::string name, EventHandler handler);

// The one finger, in the design units of the screen.
struct Touch {
    Vec2 location{0, 0};
    bool stopped = false;

    // Hides this step of the touch from the listeners behind.
    void stop() { stopped = true; }
};

struct TouchListener {
    // True accepts the touch; only then do the other three follow.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    // In place of `ended`, when a listener in front stopped the end or the app left the foreground.
    std::function<void()> cancelled;
    // A touch that this listener accepts does not reach those behind it.
    bool swallows = false;
};

// Input comes in here, from the window or from whatever stands in for it.
void pressTouch(Vec2 location);
void moveTouch(Vec2 location);
void releaseTouch(Vec2 location);
void cancelTouch();
void releaseBackKey();

} // namespace engine
