/*
 * Fills the layer's rectangle with one colour, kept as the node's tint and opacity, so later
 * changes to those recolour it.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {

bool ColorLayer::init(Rgba color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Paint& paint)
{
    renderer.drawRect(paint, {{0, 0}, size()});
}

} // namespace engine
