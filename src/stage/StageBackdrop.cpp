/*
 * Covers the screen with five cuts of one texture: a full-width strip below the two pictures, one
 * above, and three pieces left of, between and right of them.
 */
#include "stage/StageBackdrop.h"

#include "data/GameConfig.h"
#include "frame/BaseLayer.h"
#include "ui/ImageManager.h"

namespace velmora {

bool StageBackdrop::initWithParams(const std::string& file, const Rect& left, const Rect& right)
{
    Texture* texture = ImageManager::getTexture(file);
    if (!texture)
        return false;

    setSize(texture->size());
    setAnchor({0.5f, 0.5f});
    setPosition(GameConfig::center());
    setScale(GameConfig::getInstance()->m_FillScale * BaseLayer::kBleed);

    const Rect whole({0, 0}, size());
    // Needs the size, anchor, position and scale set above, as the transform is built from them.
    const Transform fromScreen = toParentTransform().inverse();
    const Rect a = fromScreen.apply(left);
    const Rect b = fromScreen.apply(right);
    // Only a's y and height are used, so b must be level with it and to its right.
    const Rect strips[] = {
        {0, 0, width(), a.y},
        {0, a.maxY(), width(), height() - a.maxY()},
        {0, a.y, a.x, a.height},
        {a.maxX(), a.y, b.x - a.maxX(), a.height},
        {b.maxX(), a.y, width() - b.maxX(), a.height},
    };
    for (const Rect& strip : strips) {
        // Each overlaps its neighbours a little, so that rounding leaves no seam.
        const Rect part = Rect(strip.x - 1, strip.y - 1, strip.width + 2, strip.height + 2).intersection(whole);
        Sprite* sprite = add(Sprite::create(texture), part.center());
        // Texture rectangles count y from the top: in a height of 1000, a part from 0 to 101
        // starts at 899.
        sprite->setTextureRect({part.x, height() - part.maxY(), part.width, part.height});
    }
    return true;
}

} // namespace velmora
