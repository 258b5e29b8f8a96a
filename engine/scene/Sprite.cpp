/*
 * Draws a part of a texture over the node's area, where a new texture or part also resets the
 * node's size.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/FrameCache.h"
#include "engine/gfx/Renderer.h"

namespace engine {

bool Sprite::init(Texture* texture)
{
    setTexture(texture);
    return texture;
}

bool Sprite::init(const SpriteFrame* frame)
{
    if (!frame || !init(frame->texture))
        return false;

    // Has to follow `setTexture`, which `init` calls and which sets the part to the whole picture.
    setTextureRect(frame->rect);
    return true;
}

Texture* Sprite::texture() const
{
    return m_Texture;
}

void Sprite::setTexture(Texture* texture)
{
    m_Texture = texture;
    setTextureRect({{0, 0}, texture ? texture->size() : Size()});
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_TextureRect = rect;
    setSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Paint& paint)
{
    if (m_Texture)
        renderer.drawTexture(paint, *m_Texture, m_TextureRect, {{0, 0}, size()});
}

} // namespace engine
