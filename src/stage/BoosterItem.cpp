/*
 * Shows a booster with its count and tells whether it is chosen. A tap goes to the badge's check,
 * or opens the shop when none is left; a purchase there updates the badge and checks it. While the
 * player's unlimited type matches, taps are ignored and a glow and countdown are shown, until a
 * half-second timer finds that it no longer matches. Counts are read afresh through m_ItemInfo, so
 * UserInfo's entry has to stay in place.
 */
#include "stage/BoosterItem.h"

#include "data/UserInfo.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "popups/ItemBuyPopup.h"
#include "stage/ItemCount.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "util/CommonUtil.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

enum Tag { TAG_BADGE, TAG_NAME, TAG_COUNTDOWN };

std::string unlimitedTimeLeft()
{
    return StringUtil::getSecondToTimeString(UserInfo::getInstance()->m_UnlimitedLeftSeconds, true, false);
}

} // namespace

bool BoosterItem::initWithParams(int itemType)
{
    m_ItemType = itemType;
    m_ItemInfo = UserInfo::getInstance()->getItemInfo(itemType);

    SpriteButton* button = add(kit::button(createSheet(), [this] { onItemClick(); }));
    if (!m_ItemInfo->unlocked) {
        // A locked booster takes no taps, so its shop cannot be opened from here either.
        button->setEnabled(false);
        add(kit::picture("images/common/icon/item_lock.png"));
    }

    const std::string name = LanguageManager::getInstace()->getItemText(itemType);
    m_Name = add(kit::label(name, {100, 50}, "popup_sans_010", 20, ALIGN_CENTER_TOP), {0, -65});
    m_Name->setMultiLine(100);
    m_Name->setTag(TAG_NAME);

    m_Badge = add(ItemCount::create(m_ItemInfo->count, m_ItemInfo->unlocked), {35, 33}, 1);
    m_Badge->setTag(TAG_BADGE);

    // Comes last because it changes m_Name and m_Badge.
    onUnlimited();
    return true;
}

Node* BoosterItem::createSheet() const
{
    Node* sheet = kit::face("images/popup/stage/item_cbg.png");
    Sprite* item = sheet->add(kit::boosterPicture(m_ItemType));
    item->setScale(0.7f);
    if (!m_ItemInfo->unlocked)
        CommonUtil::toGrayScale(item);
    return sheet;
}

bool BoosterItem::isUnlimited() const
{
    // The first test keeps ITEM_NONE from matching a player whose unlimited type is ITEM_NONE too.
    return m_ItemType > ITEM_NONE && m_ItemType == UserInfo::getInstance()->m_UnlimitedItemType;
}

bool BoosterItem::isSelected() const
{
    return isUnlimited() || m_Badge->isItemCheckted();
}

void BoosterItem::onItemClick()
{
    if (isUnlimited())
        return;
    if (m_ItemInfo->count >= 1) {
        m_Badge->onCheck();
        return;
    }

    ItemBuyPopup* shop = ItemBuyPopup::create(m_ItemType);
    shop->m_CloseCallback = whileAlive(this, &BoosterItem::onItemBuyCallback);
    GameManager::getInstance()->showPopup(shop, false);
}

void BoosterItem::onItemBuyCallback(const Result& result)
{
    if (!result.ok)
        return;

    // The badge is given the new count before the check, so the booster just bought is selected
    // with stock behind it.
    m_Badge->onUpdate(m_ItemInfo->count);
    m_Badge->onCheck();
}

void BoosterItem::onUnlimited()
{
    // m_Countdown doubles as the sign that the display is up; without this test a second call
    // would add another glow and label.
    if (!isUnlimited() || m_Countdown)
        return;

    m_Glow = add(kit::picture("images/popup/stage/item_cbg_glow.png"));
    m_Badge->onUnliminted();
    m_Name->setVisible(false);

    m_Countdown = add(kit::label(unlimitedTimeLeft(), {50, 30}, "popup_arial_003", 22), {0, -52});
    m_Countdown->setTag(TAG_COUNTDOWN);
    schedules().every("countdown", 0.5f, [this](float dt) { onUpdateTimer(dt); });
}

void BoosterItem::onUpdateTimer(float)
{
    if (isUnlimited())
        m_Countdown->setText(unlimitedTimeLeft());
    else
        endUnlimited();
}

void BoosterItem::endUnlimited()
{
    schedules().cancel("countdown");
    // Nulling the pointers lets onUnlimited show the display again later and leaves nothing
    // pointing at removed nodes.
    std::exchange(m_Countdown, nullptr)->removeFromParent();
    std::exchange(m_Glow, nullptr)->removeFromParent();
    m_Name->setVisible(true);
    m_Badge->onUpdate(m_ItemInfo->count);
}

} // namespace velmora
