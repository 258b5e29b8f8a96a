/*
 * Turns a rough selection into one clean piece with a soft edge, and answers questions about the
 * weights. The public lookups take picture coordinates, while the private steps work in the area's
 * own, starting at 0. `outlined` runs those steps on a copy in a fixed order: `keepConnected`
 * reduces the weights to 0 or 1, `fillHoles` and `spread` rely on that, and `blur` comes last
 * because it makes fractions.
 */
#include "content/tool/stages/Mask.h"

#include "content/tool/stages/Flood.h"

#include <glm/common.hpp>

#include <algorithm>
#include <numeric>

namespace content {
namespace {

// Radii in pixels. Growing and then shrinking by 2 closes straight gaps up to 4 pixels wide;
// shrinking and then growing by 1 removes strips up to 2 wide.
constexpr int kSmoothing = 2;
constexpr int kSpur = 1;
constexpr int kEdge = 1;

} // namespace

Mask::Mask(const Rect& area) : m_Area(area), m_Weights(static_cast<std::size_t>(area.width * area.height)) {}

float Mask::weightAt(glm::vec2 point) const
{
    // Rounds down before the cast, which would otherwise truncate towards zero and put a point at
    // -0.5 into pixel 0 instead of -1.
    const int x = static_cast<int>(std::floor(point.x)) - m_Area.x;
    const int y = static_cast<int>(std::floor(point.y)) - m_Area.y;
    return within(x, y) ? m_Weights[index(x, y)] : 0;
}

float Mask::total() const
{
    return std::accumulate(m_Weights.begin(), m_Weights.end(), 0.f);
}

Rect Mask::bounds() const
{
    // Starts beyond every pixel, so the first weighted one sets both corners; a `high` still at -1
    // means there was none.
    glm::ivec2 low(m_Area.width, m_Area.height);
    glm::ivec2 high(-1);
    for (int y = 0; y < m_Area.height; ++y) {
        for (int x = 0; x < m_Area.width; ++x) {
            if (m_Weights[index(x, y)] > 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
    }
    if (high.x < 0)
        return {};
    // Both corners are inclusive, hence the 1: columns 3 to 5 make a width of 3.
    return {m_Area.x + low.x, m_Area.y + low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Mask Mask::outlined() const
{
    // The largest part that is sure of itself is the piece; the rest is its surroundings of a like colour.
    std::vector<bool> seen(m_Weights.size());
    std::vector<int> largest;
    for (int start = 0; start < std::ssize(m_Weights); ++start) {
        if (seen[start] || m_Weights[start] < kSure)
            continue;
        seen[start] = true;
        std::vector<int> part = flood(m_Area.width, m_Area.height, {start}, [&](int, int next) {
            return !seen[next] && m_Weights[next] >= kSure && (seen[next] = true);
        });
        // Of two parts equally large, the one found first stays.
        if (part.size() > largest.size())
            largest = std::move(part);
    }

    Mask piece = *this;
    piece.keepConnected(largest);
    piece.fillHoles();
    // The order matters: closing notches first keeps thin necks from being cut off when spurs are
    // removed next.
    piece.spread(kSmoothing, true);
    piece.spread(kSmoothing, false);
    piece.spread(kSpur, false);
    piece.spread(kSpur, true);
    piece.spread(kEdge, true);
    // Two passes weigh five neighbours 1, 2, 3, 2, 1 in ninths. Across a straight edge the
    // outline's last pixel gets 8/9 and those beyond it 6/9, 3/9 and 1/9, so the softness reaches
    // 3 pixels out, within kEdgeRoom.
    piece.blur(1);
    piece.blur(1);
    return piece;
}

void Mask::keepConnected(const std::vector<int>& seeds)
{
    // A rim or a gap, not the surroundings: what is only likely is taken a few pixels deep at most.
    constexpr int kLikelyDepth = 3;
    // Counts the steps taken through likely pixels since the last sure one; -1 marks a pixel not
    // reached.
    std::vector<int> depth(m_Weights.size(), -1);
    for (const int seed : seeds)
        depth[seed] = 0;
    flood(m_Area.width, m_Area.height, seeds, [&](int from, int next) {
        if (depth[next] >= 0 || m_Weights[next] < kLikely)
            return false;
        // A sure pixel resets the count, so a likely gap of up to three pixels can join another
        // sure part to the piece. A fourth likely pixel gets depth 4, which stops the flood there
        // and leaves it out below.
        depth[next] = m_Weights[next] >= kSure ? 0 : depth[from] + 1;
        return depth[next] <= kLikelyDepth;
    });
    for (std::size_t i = 0; i < m_Weights.size(); ++i)
        m_Weights[i] = depth[i] >= 0 && depth[i] <= kLikelyDepth ? 1.f : 0.f;
}

void Mask::fillHoles()
{
    // Whatever empty pixel the area's edge cannot reach lies inside the piece.
    std::vector<bool> outside(m_Weights.size());
    std::vector<int> edge;
    for (int y = 0; y < m_Area.height; ++y) {
        for (int x = 0; x < m_Area.width; ++x) {
            const bool onEdge = x == 0 || y == 0 || x == m_Area.width - 1 || y == m_Area.height - 1;
            // Comparing with exactly 0 works because `keepConnected` has left only 0 and 1.
            if (onEdge && m_Weights[index(x, y)] == 0) {
                outside[index(x, y)] = true;
                edge.push_back(index(x, y));
            }
        }
    }
    flood(m_Area.width, m_Area.height, edge,
          [&](int, int next) { return !outside[next] && m_Weights[next] == 0 && (outside[next] = true); });
    for (std::size_t i = 0; i < m_Weights.size(); ++i)
        m_Weights[i] = outside[i] ? 0.f : 1.f;
}

// Grows or shrinks a selection of whole pixels by a disc.
void Mask::spread(int radius, bool grow)
{
    // Written apart from the weights, so that each pixel is judged by its neighbours' old values.
    std::vector<float> result(m_Weights.size());
    for (int y = 0; y < m_Area.height; ++y) {
        for (int x = 0; x < m_Area.width; ++x) {
            bool any = false;
            bool all = true;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Leaves out the corners of the square: at radius 2, (2, 0) counts but (2, 1)
                    // does not, since 5 is more than 4.
                    if (dx * dx + dy * dy > radius * radius)
                        continue;
                    // Pixels beyond the area count as empty, so shrinking also eats into a piece
                    // that touches the area's edge.
                    const bool set = within(x + dx, y + dy) && m_Weights[index(x + dx, y + dy)] > 0;
                    any = any || set;
                    all = all && set;
                }
            }
            result[index(x, y)] = (grow ? any : all) ? 1.f : 0.f;
        }
    }
    m_Weights = std::move(result);
}

void Mask::blur(int radius)
{
    // Averaging along rows and then along columns equals averaging over the whole square, with
    // fewer reads.
    const auto pass = [&](bool rows) {
        std::vector<float> result(m_Weights.size());
        for (int y = 0; y < m_Area.height; ++y) {
            for (int x = 0; x < m_Area.width; ++x) {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int column = rows ? x + d : x;
                    const int row = rows ? y : y + d;
                    sum += within(column, row) ? m_Weights[index(column, row)] : 0;
                }
                // Divides by the full width even where the window hangs over the area's edge, so
                // weights fade there too.
                result[index(x, y)] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        m_Weights = std::move(result);
    };
    pass(true);
    pass(false);
}

} // namespace content
