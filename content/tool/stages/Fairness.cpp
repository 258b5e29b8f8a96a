/*
 * Judges whether a player could spot a difference, and words the first figure that falls short.
 * The figures that geometry gives come first: the change required, the gaps to border and
 * neighbours, and a mirror's asymmetry. If these pass, both sides are painted within a small area
 * and compared for the number of changed pixels and their depth inside the frame. After an early
 * return change and rimGap are still 0, so shortfall repeats the misplacement test before it looks
 * at them.
 */
#include "content/tool/stages/Fairness.h"

#include "content/tool/stages/Canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr int kLeastChange = 450;
constexpr float kLeastAsymmetry = 0.3f;
constexpr int kLeastBorderGap = 2;
constexpr int kLeastRimGap = 2;
constexpr int kLeastNeighbourGap = 1;

int gapBetween(const Rect& first, const Rect& second)
{
    // Along one axis the gap is negative where the spans overlap, so the larger of the two axes
    // decides. Spans 0 to 10 and 15 to 20 are 5 apart even if the rows overlap; touching frames
    // give 0, overlapping ones less.
    const int across = std::max(first.x - (second.x + second.width), second.x - (first.x + first.width));
    const int down = std::max(first.y - (second.y + second.height), second.y - (first.y + first.height));
    return std::max(across, down);
}

int borderGapOf(const Rect& frame)
{
    const int left = frame.x;
    const int top = frame.y;
    const int right = kPictureSide - (frame.x + frame.width);
    const int bottom = kPictureSide - (frame.y + frame.height);
    // For a frame 10 pixels from both left and top, the edges leave 10 - 1 = 9 but the corner (20
    // - 12) / 1.41, rounded down to 5, so the gap is 5.
    int gap = std::min({left, top, right, bottom}) - kBorderEdge;
    // A corner triangle reaches the frame's nearest corner first, along the diagonal.
    for (const auto& [across, down] : {std::pair(left, top), {right, top}, {left, bottom}, {right, bottom}})
        gap = std::min(gap, static_cast<int>(std::floor((across + down - kBorderCorner) / std::sqrt(2.f))));
    return gap;
}

bool isMirror(const Difference& difference)
{
    // Figures are compared by address, and a prop that stands on one side alone is no mirror.
    return difference.left && difference.right && difference.left->figure == difference.right->figure &&
           difference.left->mirrored != difference.right->mirrored;
}

} // namespace

int Fairness::leastChangeOf(const Difference& difference)
{
    // Turning a round or grey thing changes some pixels too, but nobody would see it.
    constexpr float kShare = 0.22f;
    constexpr float kMirrorShare = 0.36f;
    float size = 0;
    for (const std::optional<Prop>& prop : {difference.left, difference.right})
        size = std::max(size, prop ? prop->size : 0);
    const float share = isMirror(difference) ? kMirrorShare : kShare;
    // Size 100 demands 2200 pixels, or 3600 for a mirror; for plain edits up to size 45 the fixed
    // minimum is the larger.
    return std::max(kLeastChange, static_cast<int>(share * size * size));
}

Fairness Fairness::of(const Scene& scene, const Difference& difference)
{
    Fairness fairness = {.leastChange = leastChangeOf(difference), .borderGap = borderGapOf(difference.frame)};
    if (isMirror(difference)) {
        fairness.asymmetry = difference.left->figure->asymmetry;
        fairness.mirrored = difference.left->figure->character;
    }
    fairness.neighbourGap = kPictureSide;
    for (const Difference& other : scene.differences) {
        // Told apart by address, so the difference must be the scene's own element: a copy would
        // be measured against its original and seem to overlap it.
        if (&other != &difference)
            fairness.neighbourGap = std::min(fairness.neighbourGap, gapBetween(other.frame, difference.frame));
    }
    // Painting is the costly part, and a misplaced difference is unfair whatever it changes.
    if (!fairness.misplacement().empty())
        return fairness;

    // Beyond the difference's own reach both sides show the same.
    const Rect reach = Canvas::reachOf(difference);
    const int left = std::max(reach.x, difference.frame.x);
    const int top = std::max(reach.y, difference.frame.y);
    const Rect& frame = difference.frame;
    const Rect within = {left, top, std::min(reach.x + reach.width, frame.x + frame.width) - left,
                         std::min(reach.y + reach.height, frame.y + frame.height) - top};
    // Limited to where reach and frame meet, which keeps the painting small.
    Canvas before(scene.backdrop, within);
    Canvas after = before;
    before.paint(scene, Side::Left);
    after.paint(scene, Side::Right);
    fairness.change = before.visibleChange(after);
    fairness.rimGap = before.depthOfChange(after, frame);
    return fairness;
}

std::string Fairness::misplacement() const
{
    if (asymmetry < kLeastAsymmetry)
        return fmt::format("mirrors an object that its mirror image moves by only {:.2f}", asymmetry);
    if (borderGap < kLeastBorderGap)
        return fmt::format("lies {} pixels from the border", borderGap);
    if (neighbourGap < kLeastNeighbourGap)
        return fmt::format("lies {} pixels from another", neighbourGap);
    return "";
}

std::string Fairness::shortfall() const
{
    if (std::string misplaced = misplacement(); !misplaced.empty())
        return misplaced;
    if (change < leastChange)
        return fmt::format("changes {} pixels of the {} it must", change, leastChange);
    if (rimGap < kLeastRimGap)
        return fmt::format("changes pixels {} from its frame's edge", rimGap);
    return "";
}

} // namespace content
