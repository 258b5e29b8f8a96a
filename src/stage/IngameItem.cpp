/*
 * Spends a hint on a click, or opens the shop when there is none to spend. A click only announces
 * "item_use" and never changes the count itself; the badge follows when "update_items" arrives or
 * a purchase succeeds. Opening the shop dispatches "pause", and the shop's close callback
 * dispatches the matching "resume". The reminder animates the glow and the icon, which
 * unItemRecommend puts back to rest.
 */
#include "stage/IngameItem.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "popups/ItemBuyPopup.h"
#include "stage/IngameItemCount.h"
#include "stage/ItemUse.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr float kCoolDownSeconds = 2;
constexpr float kBounceHeight = 35;

} // namespace

bool IngameItem::initWithParams(int kind)
{
    m_Kind = kind;
    m_ItemInfo = UserInfo::getInstance()->getItemInfo(kind);
    m_Free = StageInfo::running()->hasFreeHints();

    m_Glow = add(kit::picture("images/stage/item_recommend.png"));
    m_Glow->setOpacity(0);
    m_Button = add(kit::button("images/stage/item_bg.png", [this] { onItemClickHandler(); }));
    m_Icon = kit::picture("images/stage/icon_item_hint.png");
    m_Button->addIcon(m_Icon, static_cast<int>(m_Icon->width() / 2), 0);
    m_Badge = add(IngameItemCount::create(m_ItemInfo->count, m_Free), {18, 20});

    listen("update_items", [this] { onUpdate(); });
    return true;
}

void IngameItem::onItemClickHandler()
{
    if (m_Free || m_ItemInfo->count > 0) {
        // The payload is the address of a local, so a listener that needs it later must copy it.
        const ItemUse use{std::to_string(m_Kind), m_Free ? "1" : "0"};
        dispatch("item_use", &use);
        m_Button->setEnabledDelay(kCoolDownSeconds, kit::picture("images/stage/item_hint.png"));
        return;
    }

    dispatch("pause", &StageMain::kKeepMusic);
    ItemBuyPopup* shop = ItemBuyPopup::create(m_Kind);
    shop->m_CloseCallback = whileAlive(this, &IngameItem::onItemBuyHandler);
    GameManager::getInstance()->showPopup(shop, false);
}

void IngameItem::onItemBuyHandler(const Result& result)
{
    // Resuming comes before the result is looked at, since a purchase that failed or was cancelled
    // must end the pause too.
    dispatch("resume", &StageMain::kKeepMusic);
    if (result.ok)
        onUpdate();
}

void IngameItem::onUpdate()
{
    m_Badge->onUpdate(m_ItemInfo->count);
}

void IngameItem::setButtonEnabled(bool enabled)
{
    m_Button->setEnabled(enabled);
}

void IngameItem::onItemRecommend()
{
    // A reminder that comes while the last one still plays adds no second animation. The glow
    // takes 5 * 0.8 = 4 seconds.
    if (!m_Glow->hasActions())
        m_Glow->run(repeat(5, sequence(fadeIn(0.3f), fadeOut(0.5f))));
    if (!m_Icon->hasActions())
        m_Icon->run(repeat(4, sequence(call([this] { onStartRecommend(); }),
                                       moveBy(0.5f, {0, -kBounceHeight}, Ease::BounceOut), wait(0.4f))));
}

void IngameItem::onStartRecommend()
{
    // Each bounce starts from a set height and falls by the same 35, so it ends at 0 and the
    // rounds cannot drift.
    m_Icon->setY(kBounceHeight);
}

void IngameItem::unItemRecommend()
{
    // Stopping can leave the glow half faded and the icon in mid-air, hence the resets.
    m_Glow->stopActions();
    m_Glow->setOpacity(0);
    m_Icon->stopActions();
    m_Icon->setY(0);
}

} // namespace velmora
