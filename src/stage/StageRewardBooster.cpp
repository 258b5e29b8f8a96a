/*
 * Shows which unlimited booster was earned and offers to play at once. The item type is stored at
 * creation, and the content is built from it when the popup enters the scene. The play button
 * marks the Result before closing, which is how the popup's opener learns of the choice.
 */
#include "stage/StageRewardBooster.h"

#include "engine/scene/Sprite.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "util/StringUtil.h"

namespace velmora {

bool StageRewardBooster::initWithParams(int itemType)
{
    m_ItemType = itemType;
    return BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false);
}

void StageRewardBooster::onEnter()
{
    BasePopup::onEnter();

    // The item's name replaces each "%s" in the translated sentence, so a translation has to keep
    // that mark for the name to appear.
    const std::string gain = StringUtil::replaceAll(kit::textOf("popup_txt_item_unlimited"), "%s",
                                                    LanguageManager::getInstace()->getItemText(m_ItemType));

    place(kit::brownFrame({484, 344}), {0, 6});
    place(kit::picture("images/common/cbg/cbg_title.png"), {0, 176});
    place(kit::text("popup_title_booster_reward", {250, 45}, "popup_sans_006", 30), {0, 193});
    place(kit::ninePatch("images/popup/stage/booster_reward_cbg.png", kit::kLargeCorners, {384, 112}), {0, 64});
    place(getItem(), {-130, 64})->setScale(0.8f);
    place(kit::label(gain, {220, 100}, "popup_arial_003", 25), {45, 64});
    place(kit::text("popup_msg_booster_reward", {400, 50}, "popup_arial_011", 30), {0, -25});
    place(kit::closeButton(this), {228, 163});
    place(kit::oneShot(kit::button(kit::ninePatch("images/common/btn/btn_yb.png", {20, 20, 60, 39}, {180, 79}),
                                   {"btn_sans_001", 30, "common_button_play", 0, 6, 2}, [this] { onPlayHandler(); })),
          {0, -110});
}

Node* StageRewardBooster::getItem() const
{
    Node* item = Node::create();
    // A full turn ends where it began, so the endless repeat runs without a jump.
    item->add(kit::picture("images/common/icon/item_shine.png"))->run(forever(rotateBy(8, 360)));
    // The holder takes its size from this plate and not from the turning shine behind it.
    item->setSize(item->add(kit::picture("images/popup/stage/item_cbg.png"))->size());
    item->add(kit::boosterPicture(m_ItemType))->setScale(0.7f);
    item->add(kit::picture("images/common/icon/item_bg.png"), {35, 33});
    item->add(kit::picture("images/common/icon/item_unlimited.png"), {35, 33});
    return item;
}

void StageRewardBooster::onPlayHandler()
{
    // Has to be set before onClose(), since StageStart's close callback reads it to decide whether
    // to start the stage.
    m_Result.ok = true;
    onClose();
}

} // namespace velmora
