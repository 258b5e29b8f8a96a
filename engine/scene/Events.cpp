/*
 * Delivers named events, touches and the back key to the listeners in the running scene. A
 * dispatch, press or back key first takes a front-to-back snapshot of the matching listeners, then
 * locks each target just before its call, so that a handler may remove nodes or listeners on the
 * way. A press records in m_Holders who accepted it, and the later move, release or cancel goes to
 * those without another walk. The free functions at the end forward to the dispatcher.
 */
#include "engine/scene/Events.h"

#include "engine/scene/Listener.h"
#include "engine/scene/SceneSwitcher.h"

#include <algorithm>
#include <deque>

namespace engine {

// Finds the listeners by walking the running scene, so that nothing has to be registered or kept in order.
class Dispatcher {
public:
    void dispatch(std::string_view name, const Event& event);
    void listenGlobally(std::string name, EventHandler handler);
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    void cancel();
    void backKey();

private:
    using Filter = std::function<bool(const Node::Listener&)>;

    // The node is held weakly, since an earlier handler may have ended its life. The shared
    // listener outlives its removal from the node, so that its `removed` flag can still be read.
    struct Target {
        Weak<Node> node;
        std::shared_ptr<Node::Listener> listener;

        // The node, kept alive for the call; null when it no longer listens.
        Ref<Node> lock() const
        {
            return node.get() && node.get()->isRunning() && !listener->removed ? node.get() : nullptr;
        }
    };

    static std::vector<Target> frontToBack(const Filter& wanted, const Touch* touch = nullptr);
    static void collect(Node& node, const Filter& wanted, const Touch* touch, std::vector<Target>& targets);
    static void tellCancelled(const Target& target);

    std::deque<Node::Listener> m_Global; // a deque, so that adding one never moves the one that is running
    std::vector<Target> m_Holders;       // those who accepted the touch under way
};

std::vector<Dispatcher::Target> Dispatcher::frontToBack(const Filter& wanted, const Touch* touch)
{
    std::vector<Target> targets;
    if (Scene* scene = scenes().running())
        collect(*scene, wanted, touch, targets);
    return targets;
}

// Walks in the reverse of the drawing order. Children with z of -1, 0 and 2 are collected as 2, 0,
// the node itself, then -1; among equal z the last added comes first.
void Dispatcher::collect(Node& node, const Filter& wanted, const Touch* touch, std::vector<Target>& targets)
{
    // A node that hides the touch from its children still has its own listeners collected.
    const bool reachesChildren = !touch || node.passesTouchToChildren(touch->location);
    const auto collectChildren = [&](bool inFront) {
        const auto& children = node.children();
        std::for_each(children.rbegin(), children.rend(), [&](const auto& child) {
            if (reachesChildren && (child->z() >= 0) == inFront)
                collect(*child, wanted, touch, targets);
        });
    };

    collectChildren(true);
    for (const auto& listener : node.m_Listeners)
        if (wanted(*listener))
            targets.push_back({&node, listener});
    collectChildren(false);
}

void Dispatcher::dispatch(std::string_view name, const Event& event)
{
    const auto wanted = [name](const Node::Listener& listener) {
        return listener.onEvent && listener.eventName == name;
    };
    // Counted before any handler runs, so a global listener added during this dispatch first hears
    // the next one. The loop goes by index because adding to a deque invalidates its iterators.
    const std::size_t globalCount = m_Global.size();

    for (const Target& target : frontToBack(wanted))
        if (const auto node = target.lock())
            target.listener->onEvent(event);
    for (std::size_t i = 0; i < globalCount; ++i)
        if (wanted(m_Global[i]))
            m_Global[i].onEvent(event);
}

void Dispatcher::listenGlobally(std::string name, EventHandler handler)
{
    m_Global.push_back({.eventName = std::move(name), .onEvent = std::move(handler)});
}

// A scene that is about to be replaced takes no more input.
void Dispatcher::press(Vec2 location)
{
    // Ends a touch that was never released, so that m_Holders belongs to one touch at a time.
    cancel();
    Touch touch{location};
    for (const Target& target : frontToBack([](auto& listener) { return !!listener.touch.began; }, &touch)) {
        if (touch.stopped || scenes().isSwitching())
            return;
        if (const auto node = target.lock(); node && target.listener->touch.began(touch)) {
            // A listener that accepts is recorded even if it stopped the touch or began a scene
            // switch in the same call; the loop ends only at the next target.
            m_Holders.push_back(target);
            if (target.listener->touch.swallows)
                return;
        }
    }
}

void Dispatcher::move(Vec2 location)
{
    Touch touch{location};
    // Walks a copy, because a handler may cancel the touch or start another and so change
    // m_Holders.
    for (const Target& target : std::vector(m_Holders))
        if (const auto node = target.lock(); node && !touch.stopped && target.listener->touch.moved)
            target.listener->touch.moved(touch);
}

void Dispatcher::release(Vec2 location)
{
    Touch touch{location};
    // m_Holders is emptied before the first call, so a handler that cancels the touch does not
    // reach these holders again. The test is made for each one: if the first of two calls stop()
    // in `ended`, the second gets `cancelled`.
    for (const Target& target : std::exchange(m_Holders, {})) {
        if (touch.stopped || scenes().isSwitching())
            tellCancelled(target);
        else if (const auto node = target.lock(); node && target.listener->touch.ended)
            target.listener->touch.ended(touch);
    }
}

void Dispatcher::cancel()
{
    for (const Target& target : std::exchange(m_Holders, {}))
        tellCancelled(target);
}

void Dispatcher::tellCancelled(const Target& target)
{
    if (const auto node = target.lock(); node && target.listener->touch.cancelled)
        target.listener->touch.cancelled();
}

// The key takes over from a finger that is still down, which could otherwise press a button under a new popup.
void Dispatcher::backKey()
{
    cancel();
    // The key goes on to the listeners behind as well, until a scene switch begins.
    for (const Target& target : frontToBack([](auto& listener) { return !!listener.onBackKey; }))
        if (const auto node = target.lock(); node && !scenes().isSwitching())
            target.listener->onBackKey();
}

void dispatch(std::string_view name, const Event& event)
{
    immortal<Dispatcher>()->dispatch(name, event);
}

void listenGlobally(std::string name, EventHandler handler)
{
    immortal<Dispatcher>()->listenGlobally(std::move(name), std::move(handler));
}

void pressTouch(Vec2 location)
{
    immortal<Dispatcher>()->press(location);
}

void moveTouch(Vec2 location)
{
    immortal<Dispatcher>()->move(location);
}

void releaseTouch(Vec2 location)
{
    immortal<Dispatcher>()->release(location);
}

void cancelTouch()
{
    immortal<Dispatcher>()->cancel();
}

void releaseBackKey()
{
    immortal<Dispatcher>()->backKey();
}

} // namespace engine
