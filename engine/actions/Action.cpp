/*
 * Builds animations out of small callables that can be nested. Each takes the frame's seconds and
 * gives back nothing while it goes on, or the seconds it did not need; sequences and loops hand
 * that rest to the next step, so no time is lost where steps meet. Actions with a duration rest on
 * `tween`, immediate ones on `instant`. Progress lives inside the callable itself, so a copy of an
 * action that has not been played starts from the beginning. The containers look at `run.stopped`
 * after each step and play nothing more once it is set.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <glm/gtx/easing.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Leftover = std::optional<float>;

// Six frames of 1/60 s must end a tenth of a second, whichever way they were rounded.
constexpr float kRoundingSlack = 1e-4f;

// The Back eases overshoot, so a result may lie below 0 or above 1.
float eased(Ease ease, float t)
{
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::SineIn:
        return glm::sineEaseIn(t);
    case Ease::SineOut:
        return glm::sineEaseOut(t);
    case Ease::BackIn:
        return glm::backEaseIn(t);
    case Ease::BackOut:
        return glm::backEaseOut(t);
    case Ease::BackInOut:
        return glm::backEaseInOut(t);
    case Ease::BounceIn:
        return glm::bounceEaseIn(t);
    case Ease::BounceOut:
        return glm::bounceEaseOut(t);
    }
    return t;
}

// Calls `apply(node, progress)` every frame, with a progress of exactly 1 in the last.
template <class Apply>
Action tween(float seconds, Ease ease, Apply apply)
{
    return [=, elapsed = 0.f](Performance& run, float dt) mutable -> Leftover {
        elapsed += dt;
        // A duration of 0 fails this test on the first call, so the division below never sees it.
        if (elapsed + kRoundingSlack < seconds) {
            apply(run.node, eased(ease, elapsed / seconds));
            return std::nullopt;
        }
        apply(run.node, 1.f);
        // The slack can end the tween just before its time, which would make the difference
        // negative.
        return std::max(0.f, elapsed - seconds);
    };
}

// A tween that is told what `read(node)` gave when it began: `apply(node, from, progress)`.
template <class Read, class Apply>
Action tweenFrom(float seconds, Ease ease, Read read, Apply apply)
{
    // Empty until the first frame, so the start value is the node's at that moment and not at the
    // time the action was built.
    std::optional<std::invoke_result_t<Read, Node&>> from;
    return tween(seconds, ease, [=](Node& node, float t) mutable {
        if (!from)
            from = std::invoke(read, node);
        apply(node, *from, t);
    });
}

// A tween that adds to a property, on top of whatever else changes it meanwhile.
template <class T>
Action tweenBy(float seconds, Ease ease, T (Node::*read)() const, void (Node::*write)(T), T amount)
{
    return tweenFrom(seconds, ease, read,
                     [=, drift = T{}, written = T{}, begun = false](Node& node, T from, float t) mutable {
                         // Whatever the property gained since the last write came from elsewhere
                         // and is kept. From 10 by 20, half way writes 20; if something else adds
                         // 5, the next read gives 25, drift becomes 5, and the end writes 10 + 5 +
                         // 20 = 35. The first call has no earlier write to compare with.
                         if (std::exchange(begun, true))
                             drift += (node.*read)() - written;
                         written = from + drift + amount * t;
                         (node.*write)(written);
                     });
}

template <class T>
T between(T from, T to, float t)
{
    // Weighted this way, a progress of 1 gives `to` exactly, with no rounding error left from a
    // difference.
    return from * (1 - t) + to * t;
}

Action fadeTo(float seconds, float opacity, Ease ease)
{
    return tweenFrom(seconds, ease, &Node::opacity, [opacity](Node& node, float from, float t) {
        // Clamped before the cast, because an overshooting ease leaves the range and such a float
        // has no defined value as a byte.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(between(from, opacity, t), 0.f, 255.f)));
    });
}

template <class Deed>
Action instant(Deed deed)
{
    return [deed = std::move(deed)](Performance& run, float dt) -> Leftover {
        deed(run.node);
        // Takes no time, so the whole frame goes on to the next action.
        return dt;
    };
}

// Plays the action again and again, for as many passes as given or without end.
Action loop(std::optional<int> passes, const Action& action)
{
    // `action` stays unplayed as the pattern; `pass` is the copy in play, and is replaced once its
    // progress is used up.
    return [passes, action, pass = action](Performance& run, float dt) mutable -> Leftover {
        while (!passes || *passes > 0) {
            // One frame can hold several passes: with passes of 0.1 s and a frame of 0.25 s, two
            // end, and the third begins with the remaining 0.05 s.
            const Leftover left = pass(run, dt);
            if (!left || run.stopped)
                return std::nullopt;
            pass = action;
            if (passes)
                --*passes;
            else if (*left >= dt)
                return std::nullopt; // a pass that takes no time is played once a frame
            dt = *left;
        }
        return dt;
    };
}

} // namespace

Action moveTo(float seconds, Vec2 position, Ease ease)
{
    return tweenFrom(seconds, ease, &Node::position,
                     [position](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); });
}

Action moveBy(float seconds, Vec2 distance, Ease ease)
{
    return tweenBy(seconds, ease, &Node::position, &Node::setPosition, distance);
}

Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease)
{
    return tweenFrom(seconds, ease, &Node::position, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1; at t = 0 only `from` counts, and at t = 1 only `end`.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

Action scaleTo(float seconds, float scale, Ease ease)
{
    return tweenFrom(seconds, ease, &Node::scale,
                     [scale](Node& node, Vec2 from, float t) { node.setScale(between(from, Vec2(scale), t)); });
}

Action rotateBy(float seconds, float degrees, Ease ease)
{
    return tweenBy(seconds, ease, &Node::rotation, &Node::setRotation, degrees);
}

Action fadeIn(float seconds, Ease ease)
{
    return fadeTo(seconds, 255, ease);
}

Action fadeOut(float seconds, Ease ease)
{
    return fadeTo(seconds, 0, ease);
}

Action wait(float seconds)
{
    return tween(seconds, Ease::Linear, [](Node&, float) {});
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function)
{
    return instant([function = std::move(function)](Node&) { function(); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions)
{
    // `next` outlasts the frame, so ended actions are not called again. An empty sequence ends at
    // once and hands on all of dt.
    return [actions = std::move(actions), next = std::size_t{0}](Performance& run, float dt) mutable -> Leftover {
        for (; next < actions.size(); ++next) {
            const Leftover left = actions[next](run, dt);
            if (!left || run.stopped)
                return std::nullopt;
            dt = *left;
        }
        return dt;
    };
}

Action together(std::vector<Action> actions)
{
    return [actions = std::move(actions)](Performance& run, float dt) mutable -> Leftover {
        // The group ends with its slowest member, so the smallest rest counts: 0.03 s and 0.01 s
        // left give 0.01 s. Members that ended in earlier frames are already erased and do not
        // lower it.
        float leftByLongest = dt;
        for (auto action = actions.begin(); action != actions.end() && !run.stopped;) {
            const Leftover left = (*action)(run, dt);
            leftByLongest = std::min(leftByLongest, left.value_or(0));
            action = left ? actions.erase(action) : action + 1;
        }
        return actions.empty() ? Leftover(leftByLongest) : std::nullopt;
    };
}

Action repeat(int times, Action action)
{
    // With a count of 0 or less nothing is played, and the whole frame is left over.
    return loop(times, action);
}

Action forever(Action action)
{
    return loop(std::nullopt, action);
}

} // namespace engine
