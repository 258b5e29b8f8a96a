/*
 * Offers the packs of one item kind as cards side by side, payable with gems and, where a pack
 * asks for videos, by watching them. The cards are built on entry, because a wrong number of packs
 * closes the popup at once. Both ways of paying end in onBuyCallbackHandler, which marks the
 * result as ok and closes. The video way gets there through onBuyUpdate, and only when the count
 * of watched videos is back at zero.
 */
#include "popups/ItemBuyPopup.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "host/IapUtil.h"
#include "popups/GemBar.h"
#include "popups/GoldBuyPopup.h"
#include "popups/NoticePopup.h"
#include "popups/ShopKit.h"
#include "ui/LanguageManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

// The length of this table is also the number of packs that onEnter insists on.
constexpr int kCardX[] = {-197, 0, 197};
constexpr int kWatchButtonTag = 0;
constexpr int kPercentPerSaleStep = 5;

Node* cardButtonSheet(const char* file)
{
    return kit::ninePatch(file, {40, 23, 30, 0}, {170, 45});
}

// The videos still to watch, out of all that the pack takes.
std::string watchLabel(const PaymentInfo& pack)
{
    const UserInfo* user = UserInfo::getInstance();
    const int needed = user->getItemAdsCount(pack.code, pack.adsNeeded);
    // The clamp keeps the label sensible: with 5 needed, a count of 7 becomes 5 and reads "Watch
    // (0/5)", and a count of -1 becomes 0 and reads "Watch (5/5)".
    const int watched = std::max(0, std::min(user->getAdsBuyCount(pack.code), needed)); // whatever the answer says
    return fmt::format("Watch ({}/{})", needed - watched, needed);
}

} // namespace

bool ItemBuyPopup::initWithParams(int itemType)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_ItemType = itemType;
    const std::string title = LanguageManager::getInstace()->getItemText(itemType);
    placeTopLeft(kit::brownFrame({637, 408}), {480, 346});
    placeTopLeft(kit::picture("images/common/cbg/cbg_title.png"), {480, 151});
    placeTopLeft(kit::label(title, {250, 45}, "popup_sans_006", 30), {480, 130});
    return true;
}

void ItemBuyPopup::onEnter()
{
    BasePopup::onEnter();
    const auto packs = PaymentConfig::getPaymentList(CATEGORY_ITEM, m_ItemType, product::kFilterShop);
    // This check also keeps kCardX[i] below within its bounds.
    if (packs.size() != std::size(kCardX))
        return onClose();

    // The cards and their button handlers refer to the packs without copying them, so the packs
    // must outlive the popup.
    for (size_t i = 0; i < packs.size(); ++i)
        m_ItemNodes.push_back({packs[i], place(createItem(*packs[i]), {kCardX[i], -10})});
    place(GemBar::create(587, 114, 260), {0, -176});
    place(kit::closeButton(this), {295, 158});
}

Node* ItemBuyPopup::createItem(const PaymentInfo& pack)
{
    // A card with videos needs room for a second button: picture and count move up by 20, and the
    // gem button goes from -80 down to -90.
    const bool hasVideos = pack.adsNeeded > 0;
    const int rise = hasVideos ? 20 : 0;

    Node* card = Node::create();
    card->setCascading(true);
    card->add(kit::greenPanel({194, 251}));
    card->add(kit::itemPicture(pack.itemKind), {-25, 35 + rise});
    card->add(kit::label(fmt::format("x {}", pack.count), {55, 40}, "popup_sans_005", 35), {48, 25 + rise});
    if (pack.saleStep > 0) {
        card->add(kit::picture("images/popup/shop/icon_sale.png"), {-75, 114});
        // A saleStep of 3 is shown as 15 percent.
        card->add(kit::saleLabel(pack.saleStep * kPercentPerSaleStep, 20), {-77, 120});
    }

    const auto buy = [this, &pack] { onGoldBuyHandler(pack); };
    card->add(kit::gemButton(cardButtonSheet("images/common/btn/btn_sb.png"), pack, 2, buy),
              {0, hasVideos ? -90 : -80});
    if (hasVideos) {
        SpriteButton* watch = kit::button(cardButtonSheet("images/common/btn/btn_sy.png"),
                                          {"popup_arial_012", 24, watchLabel(pack), 35, 2, 5},
                                          [this, &pack] { onItemWatchHandler(pack); });
        Sprite* screen = kit::picture("images/common/icon/watch.png");
        screen->setScale(0.6f);
        watch->addIcon(screen, 25, 2);
        card->add(watch, {0, -40})->setTag(kWatchButtonTag);
    }
    return card;
}

void ItemBuyPopup::onGoldBuyHandler(const PaymentInfo& pack)
{
    GoldBuyPopup::buyWithGems(pack, whileAlive(this, &ItemBuyPopup::onBuyCallbackHandler));
}

void ItemBuyPopup::onBuyCallbackHandler()
{
    m_Result.ok = true;
    onClose();
}

void ItemBuyPopup::onItemWatchHandler(const PaymentInfo& pack)
{
    AdsUtil* ads = AdsUtil::getInstance();
    if (ads->isPlaying())
        return; // a second tap before the video covers the screen would play one that earns nothing
    if (!ads->canPlayRewardedVideo())
        return GameManager::getInstance()->showPopup(NoticePopup::create(POPUP_NO_READY_VIDEO));

    // onBuyUpdate looks up the count under this code, so it has to be set before the video starts.
    m_WatchProductCode = pack.code;
    // The product code is bound as a copy, so the static callback can report the video without
    // touching the popup; only the update of the cards depends on the popup.
    ads->showVideo(kRewardedVideo,
                   std::bind_front(onWatchCallback, pack.code, whileAlive(this, &ItemBuyPopup::onBuyUpdate)));
}

void ItemBuyPopup::onWatchCallback(const std::string& productCode, const std::function<void()>& done, bool rewarded)
{
    if (rewarded)
        IapUtil::getInstance()->buyProduct(productCode, done, IAP_ADS);
}

void ItemBuyPopup::onBuyUpdate()
{
    // Cards without a watch button have no child with this tag and are passed over.
    for (const Card& card : m_ItemNodes)
        if (auto* watch = card.node->childByTag<SpriteButton>(kWatchButtonTag))
            watch->setTextCode(watchLabel(*card.pack));

    // The server starts the count again when it grants the pack.
    if (UserInfo::getInstance()->getAdsBuyCount(m_WatchProductCode) == 0)
        onBuyCallbackHandler();
}

} // namespace velmora
