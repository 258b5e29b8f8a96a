/*
 * Draws a gift box that is picked like a button and opened later. The box is made with a kind and
 * a random count, which stay unseen until openGift changes the frame and puts an item node on top.
 * That node shows the kind and count passed in, or else the box's own.
 */
#include "map/LandMarkGift.h"

#include "data/GameTypes.h"
#include "ui/Kit.h"
#include "ui/SpriteAnimation.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

constexpr Size kBoxSize{157, 203};
constexpr int kOpenFrame = 1;

} // namespace

bool LandMarkGift::initWithParams(int itemType)
{
    m_ItemType = itemType;
    m_Count = CommonUtil::getRandom(2, 3);

    SelectButton::initWithParams(kit::ninePatch("images/popup/stage/cbg_03.png", {40, 40, 2, 2}, kBoxSize),
                                 kit::picture("images/popup/stage/cbg_04.png"), true, true, 0, true);
    m_BoxAnimation = add(kit::strip("images/popup/stage/gift_box.png", kBoxSize));
    return true;
}

void LandMarkGift::openGift(int itemType, int count)
{
    m_BoxAnimation->changeFrame(kOpenFrame);
    // Both values must be at least 1: for (0, 3) the box shows its own kind and count, without
    // glow or movement.
    if (itemType >= 1 && count >= 1)
        add(getItem(itemType, count, true))->run(moveTo(1, {0, 50}));
    else
        add(getItem(m_ItemType, m_Count, false));
}

Node* LandMarkGift::getItem(int itemType, int count, bool effect)
{
    Node* item = Node::create();
    item->setCascading(true);
    if (effect)
        item->add(kit::picture("images/popup/stage/gift_effect.png"), {0, 5});
    // A kind that is not stocked gets the combo picture, while the count is shown as given.
    item->add(kit::itemPicture(isStockedItem(itemType) ? itemType : ITEM_COMBO))->setScale(0.7f);
    item->add(kit::label("x " + std::to_string(count), {40, 40}, "popup_sans_008", 30), {23, -27});
    return item;
}

} // namespace velmora
