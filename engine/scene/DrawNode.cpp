/*
 * Draws the stored polygons as fans in the order added, each colour multiplied by the node's tint.
 */
#include "engine/scene/DrawNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void DrawNode::draw(Renderer& renderer, const Paint& paint)
{
    for (const auto& [points, color] : m_Polygons)
        renderer.drawFan({paint.transform, paint.tint * color, paint.shader}, points);
}

} // namespace engine
