/*
 * Draws the children through one of two kinds of clipping, chosen anew on each draw. Either way
 * the ordinary tree drawing is passed to the renderer as a callback.
 */
#include "engine/scene/ClipNode.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

bool ClipNode::init(Node* stencil, std::optional<float> alphaThreshold)
{
    m_Stencil = stencil;
    m_AlphaThreshold = alphaThreshold;
    // A null stencil fails the init; the drawing code uses m_Stencil without a check.
    return stencil;
}

bool ClipNode::stencilIsABox(const Transform& transform) const
{
    // A rectangle cannot express an inversion, an alpha test, a turn or the shapes of further
    // children, so each of these needs the stencil buffer.
    return !m_Inverted && !m_AlphaThreshold && transform.isUpright() && m_Stencil->isVisible() &&
           m_Stencil->children().empty() && dynamic_cast<Sprite*>(m_Stencil.get());
}

void ClipNode::drawTree(Renderer& renderer, const Paint& paint)
{
    const auto content = [&] { Node::drawTree(renderer, paint); };

    // An upright box needs no stencil buffer, which spares a pass over each of its pixels.
    const Transform stencilSpace = paint.transform * m_Stencil->toParentTransform();
    if (stencilIsABox(stencilSpace))
        renderer.clipToRect(stencilSpace.apply(Rect({0, 0}, m_Stencil->size())), content);
    else
        renderer.clipToStencil([&] { m_Stencil->visit(renderer, {paint.transform}); }, m_AlphaThreshold, m_Inverted,
                               content);
}

} // namespace engine
