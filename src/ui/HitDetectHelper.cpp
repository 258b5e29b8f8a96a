/*
 * Tells whether a touch hits something a node really draws. The node is moved so that the touched
 * point falls on a shared target of one pixel, drawn there, and the pixel is read back by a helper
 * node recorded after it. The node's transform is changed for this and restored before the result
 * is judged.
 */
#include "ui/HitDetectHelper.h"

#include "engine/gfx/Renderer.h"

namespace velmora {

bool HitDetectHelper::HitDetectHelperNode::init(Vec2 point)
{
    m_PixelPoint = point;
    reset();
    return true;
}

void HitDetectHelper::HitDetectHelperNode::reset()
{
    m_PixelValue = {};
    m_PixelRead = false;
}

void HitDetectHelper::HitDetectHelperNode::readPixel()
{
    const Rgba pixel = renderer().readPixel(static_cast<int>(m_PixelPoint.x), static_cast<int>(m_PixelPoint.y));
    m_PixelValue = {pixel.r, pixel.g, pixel.b, pixel.a};
    m_PixelRead = true;
}

void HitDetectHelper::HitDetectHelperNode::draw(Renderer& renderer, const Paint&)
{
    // Queued as a command, so the read takes its turn after the node's drawing.
    renderer.runCommand([this] { readPixel(); });
}

bool HitDetectHelper::hitTestJustPixels(Node* node, const Touch& touch)
{
    if (!_sharedRenderTexture) {
        _sharedRenderTexture = keepForever(RenderTarget::create({1, 1}));
        _helperNode = keepForever(HitDetectHelperNode::create({0, 0}));
    }
    if (!node->isShown() || !_sharedRenderTexture)
        return false;

    // Taken before the transform changes, since the conversion depends on it.
    const Vec2 touched = node->toLocal(touch.location);
    const Vec2 position = node->position();
    const Vec2 anchor = node->anchor();
    const Vec2 scale = node->scale();
    const float rotation = node->rotation();

    // The touched point comes to lie on the target's one pixel.
    node->setPosition(-touched);
    // With a plain transform, local point (40, 25) and position (-40, -25) meet at (0, 0).
    node->setAnchor({0, 0});
    node->setScale(1);
    node->setRotation(0);
    _helperNode->reset();
    _sharedRenderTexture->record({node, _helperNode});

    node->setPosition(position);
    node->setAnchor(anchor);
    node->setScale(scale);
    node->setRotation(rotation);

    for (unsigned channel = 0; channel < 4; ++channel)
        if (_helperNode->getPixelValue(channel) != 0)
            return true;
    return false;
}

bool HitDetectHelper::hitTestJustBounds(Node* node, const Touch& touch, float extraWidth, float extraHeight)
{
    // The extra size extends the far edges only: width 100 plus 20 accepts x from 0 to 120.
    return Rect(0, 0, node->width() + extraWidth, node->height() + extraHeight).contains(node->toLocal(touch.location));
}

bool HitDetectHelper::hitTest(Node* node, const Touch& touch, float extraWidth, float extraHeight)
{
    // The cheap test goes first. With extra size the pixels are not asked, as the added margin may
    // have none.
    return hitTestJustBounds(node, touch, extraWidth, extraHeight) &&
           (extraWidth > 0 || extraHeight > 0 || hitTestJustPixels(node, touch));
}

} // namespace velmora
