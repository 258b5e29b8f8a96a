#pragma once

#include "content/tool/stages/Scene.h"

#include <string>

namespace content {

// What the stage border, drawn over the picture, covers of it: the outermost row and column, and at each corner a
// triangle whose legs are this long.
constexpr int kBorderEdge = 1;
constexpr int kBorderCorner = 12;

// The figures by which a difference is fair, measured on the picture at full size as the player sees it.
struct Fairness {
    // Pixels that plainly differ between the two sides.
    int change = 0;
    // What `change` must reach: more for a large object, whose mirror or new colour is judged against its size.
    int leastChange = 0;
    // For a mirror, how much of the object's outline its mirror image moves; 1 for the other edits.
    float asymmetry = 1;
    // The emoji that a mirror turns round.
    char32_t mirrored = 0;
    // From the frame to the nearest pixel that the border covers.
    int borderGap = 0;
    // From the change to the frame's edge: a change that reached it would be cut off.
    int rimGap = 0;
    // To the nearest other frame of the step.
    int neighbourGap = 0;

    // Measures the difference among the props and the other differences of the scene.
    static Fairness of(const Scene& scene, const Difference& difference);
    static int leastChangeOf(const Difference& difference);

    // What falls short, in words; empty for a fair difference.
    std::string shortfall() const;

private:
    // What falls short of the figures that need no painting.
    std::string misplacement() const;
};

} // namespace content
