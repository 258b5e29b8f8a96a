/*
 * Draws one cell of the stamp card in one of three looks. Creation builds the greyed,
 * half-transparent look of a day not yet due, and onUpdate() rebuilds the cell as collected or
 * due. Everything drawn goes under m_Holder, so clearing that node removes the whole old look
 * while the cell keeps its place on the card.
 */
#include "popups/DailyStampItem.h"

#include "data/GameConfig.h"
#include "ui/Kit.h"
#include "util/CommonUtil.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

Sprite* stamp(float scale)
{
    Sprite* stamp = kit::picture("images/popup/daily/received.png");
    stamp->setScale(scale);
    return stamp;
}

} // namespace

bool DailyStampItem::initWithParams(int day)
{
    // Must be set before getDailyItem() runs below, which looks the reward up by this day.
    m_Day = day;
    m_Holder = add(Node::create());
    m_Holder->add(kit::picture("images/popup/daily/cbg_off.png"));

    Node* reward = m_Holder->add(getDailyItem(), {0, 14});
    CommonUtil::toGrayScale(reward);
    reward->setOpacity(125);
    return true;
}

void DailyStampItem::onUpdate(int state, int count)
{
    m_Holder->removeChildren();
    if (state == kCollected) {
        m_Holder->add(kit::picture("images/popup/daily/cbg_on.png"));
        addTitle(76);
        m_Holder->add(getDailyItem(), {0, 14});
        m_Holder->add(stamp(0.9f), {0, -48});
    } else if (state == kDue) {
        const int shown = count >= 1 ? count : GameConfig::getDailyItem(m_Day).count;
        m_Holder->add(kit::picture("images/popup/daily/cbg_daily.png"));
        addTitle(88);
        m_Holder->add(getDailyItem(), {0, 12});
        m_Holder->add(kit::label(StringUtil::format("x %d", shown), {40, 40}, "popup_sans_008", 30), {23, -15});
        // The stamp starts at three times its size and shrinks to full size, whereas a collected
        // day gets a still one at 0.9.
        m_Holder->add(stamp(3), {0, -60})->run(scaleTo(0.3f, 1, Ease::BackIn));
    }
}

Node* DailyStampItem::getDailyItem() const
{
    const DailyReward reward = GameConfig::getDailyItem(m_Day);
    if (reward.kind == CATEGORY_GEM)
        return kit::picture("images/common/icon/dia1.png");

    // Gems have returned above. An item that isStockedItem() turns down is drawn with the
    // ITEM_COMBO picture instead.
    Sprite* item = kit::itemPicture(isStockedItem(reward.item) ? reward.item : ITEM_COMBO);
    item->setScale(0.8f);
    return item;
}

void DailyStampItem::addTitle(float y)
{
    const std::string title = StringUtil::format(kit::textOf("common_txt_day"), StringUtil::getItoS(m_Day));
    m_Holder->add(kit::picture("images/popup/daily/cbg_title.png"), {0, y});
    m_Holder->add(kit::label(title, {62, 30}, "popup_sans_008", 18), {0, y});
}

} // namespace velmora
