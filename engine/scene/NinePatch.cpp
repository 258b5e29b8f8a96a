/*
 * Draws a picture as a grid of three by three texture pieces. The cuts are worked out for each
 * axis on its own, first in the picture and then on the node, and each piece spans two
 * neighbouring cuts.
 */
#include "engine/scene/NinePatch.h"

#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The four cuts along one axis, in the picture and on the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// With a centre from 10 to 20 in a picture 30 long, a node 100 long is cut at 0, 10, 90 and 100. A
// node 10 long cannot hold the two caps of 10, so both shrink by half, the centre vanishes and the
// cuts are 0, 5, 5 and 10.
Cuts cutsOf(float centerStart, float centerEnd, float pictureLength, float nodeLength)
{
    const float start = std::clamp(centerStart, 0.f, pictureLength);
    const float end = std::clamp(centerEnd, start, pictureLength);
    const float caps = start + pictureLength - end;
    const float squeeze = caps > nodeLength ? nodeLength / caps : 1;
    return {{0, start, end, pictureLength},
            {0, start * squeeze, nodeLength - (pictureLength - end) * squeeze, nodeLength}};
}

} // namespace

bool NinePatch::init(Texture* texture, const Rect& center, Size size)
{
    if (!Sprite::init(texture))
        return false;

    m_Center = center;
    setSize(size);
    return true;
}

void NinePatch::draw(Renderer& renderer, const Paint& paint)
{
    const Size picture = texture()->size();
    const auto [sourceX, x] = cutsOf(m_Center.x, m_Center.maxX(), picture.width, width());
    // These cuts run down from the top, while the node's y runs up, hence the subtraction from the
    // height below.
    const auto [sourceY, fromTop] = cutsOf(m_Center.y, m_Center.maxY(), picture.height, height());

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            renderer.drawTexture(
                paint, *texture(),
                {sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]},
                {x[column], height() - fromTop[row + 1], x[column + 1] - x[column], fromTop[row + 1] - fromTop[row]});
}

} // namespace engine
