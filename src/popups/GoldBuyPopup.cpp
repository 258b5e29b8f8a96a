/*
 * Runs the gem shop in two layouts, a compact one and an expanded one with narrower cards. init()
 * builds the lasting parts once, and onUpdateContent() arranges them by the current Shelf and
 * creates the cards; the toggle clears the cards, switches the layout and runs it again. A
 * purchase reported by a card closes the popup. buyWithGems() stands apart: it pays from the
 * balance and opens this shop only when that falls short.
 */
#include "popups/GoldBuyPopup.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "host/IapUtil.h"
#include "popups/GoldBuyItem.h"
#include "ui/Kit.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

// What differs between the layouts. Cards run from firstCardX in steps of cardStep: three compact
// ones stand at -197, 0 and 197, and six expanded ones reach from -371 to 369.
struct Shelf {
    const char* filter;
    int frameWidth;
    int firstCardX;
    int cardStep;
    int closeX;
    struct {
        int x;
        const char* icon;
        int iconX;
        const char* code;
        int leftInset;
        int rightInset;
    } toggle;
};

constexpr Shelf kCompact{
    .filter = product::kFilterTopPanel,
    .frameWidth = 637,
    .firstCardX = -197,
    .cardStep = 197,
    .closeX = 297,
    .toggle = {270, "images/popup/shop/icon_more.png", 75, "common_button_more", 0, 30},
};
constexpr Shelf kExpanded{
    .filter = product::kFilterShop,
    .frameWidth = 931,
    .firstCardX = -371,
    .cardStep = 148,
    .closeX = 442,
    .toggle = {417, "images/popup/shop/icon_back.png", 25, "common_button_back", 30, 0},
};

} // namespace

bool GoldBuyPopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_NONE, 0.8f, false))
        return false;

    m_Frame = place(kit::brownFrame({kCompact.frameWidth, 408}), {4, -27});
    place(kit::picture("images/common/cbg/cbg_title.png"), {0, 168});
    place(kit::text("common_txt_gem", {200, 45}, "popup_sans_006", 30), {-35, 190})
        ->addIcon(kit::picture("images/popup/shop/icon_gem.png"), 5);
    // The cards get a node of their own, so that the toggle can clear them without touching the
    // frame and buttons.
    m_ListNode = place(Node::create());
    m_ListNode->setCascading(true);
    m_CloseButton = place(kit::closeButton(this));
    m_ToggleButton = place(kit::button("images/common/btn/btn_ssy.png", [this] { onChangeItemList(); }));

    onUpdateContent();
    return true;
}

void GoldBuyPopup::buyWithGems(const PaymentInfo& product, std::function<void()> done)
{
    // A balance equal to the price is enough: at a price of 100, 100 gems buy and 99 open the
    // shop. In that second case `done` is dropped, so buying gems there does not resume the
    // purchase.
    if (UserInfo::getInstance()->m_Coin >= product.gemPrice)
        IapUtil::getInstance()->buyProduct(product.code, std::move(done), IAP_GEM);
    else
        GameManager::getInstance()->showPopup(create());
}

void GoldBuyPopup::onChangeItemList()
{
    // onUpdateContent() only adds cards, so without this the old set would stay beneath the new
    // one.
    CommonUtil::removeAllChild(m_ListNode);
    m_IsExpanded = !m_IsExpanded;
    onUpdateContent();
}

void GoldBuyPopup::onUpdateContent()
{
    const Shelf& shelf = m_IsExpanded ? kExpanded : kCompact;
    m_Frame->setSize({shelf.frameWidth, m_Frame->height()});
    m_CloseButton->setPosition({shelf.closeX, 157});

    const auto& toggle = shelf.toggle;
    m_ToggleButton->setPosition({toggle.x, -262});
    m_ToggleButton->addIcon(kit::picture(toggle.icon), toggle.iconX, 0);
    // The inset is on the icon's side and keeps the text clear of it: right in the compact layout,
    // left in the expanded one.
    m_ToggleButton->setTextBox("btn_sans_004", 20, toggle.code, toggle.leftInset, 0, toggle.rightInset);

    int x = shelf.firstCardX;
    for (const PaymentInfo* pack : PaymentConfig::getPaymentList(CATEGORY_GEM, 0, shelf.filter)) {
        GoldBuyItem* card = m_ListNode->add(GoldBuyItem::create(pack, m_IsExpanded), {x, -43});
        card->m_BuyCallback = whileAlive(this, &GoldBuyPopup::onGlodBuyHandler);
        x += shelf.cardStep;
    }
}

} // namespace velmora
