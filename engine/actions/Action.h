#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

// Animations as expressions: `node->run(sequence(wait(0.15f), together(scaleTo(0.2f, 3), fadeOut(0.2f))))`.
namespace engine {

class Node;

// One run of an action on one node.
struct Performance {
    Node& node;
    bool stopped = false;
};

// Moves on by dt seconds. Gives nothing while it goes on, and the seconds left over once it has ended.
// An action is a value: each run plays a copy, so one action may serve many nodes.
using Action = std::function<std::optional<float>(Performance&, float dt)>;

enum class Ease { Linear, SineIn, SineOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut };

Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 distance, Ease ease = Ease::Linear);
// Along the cubic Bezier curve from the node's position; all three points are in its parent's space.
Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
// From the opacity that the node has when the fade begins.
Action fadeIn(float seconds, Ease ease = Ease::Linear);
Action fadeOut(float seconds, Ease ease = Ease::Linear);

Action wait(float seconds);
Action show();
Action hide();
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more)
{
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace engine
