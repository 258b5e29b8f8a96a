#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;
struct SpriteFrame;

// A picture, or a part of one, anchored at its centre. Each `create` gives null for a null argument.
class Sprite : public Node {
public:
    static Sprite* create(Texture* texture) { return make<Sprite>(texture); }
    static Sprite* create(const SpriteFrame* frame) { return make<Sprite>(frame); }
    Sprite() { Node::setAnchor({0.5f, 0.5f}); }
    bool init(Texture* texture);
    bool init(const SpriteFrame* frame);

    Texture* texture() const;
    // Shows the whole of it, at its own size.
    void setTexture(Texture* texture);

    // The part shown, from the picture's top left. Setting it sets the sprite's size.
    const Rect& textureRect() const { return m_TextureRect; }
    void setTextureRect(const Rect& rect);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    Ref<Texture> m_Texture;
    Rect m_TextureRect;
};

} // namespace engine
