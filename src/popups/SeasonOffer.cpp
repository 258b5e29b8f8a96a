#include "popups/SeasonOffer.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "host/IapUtil.h"
#include "popups/ShopKit.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kCountdownTag = 0;

struct Plate {
    const char* file;
    int y;
};

struct Look {
    OfferType season;
    std::vector<Plate> plates;       // back to front
    const char* titleCode = nullptr; // none where a picture says it all
    const char* countdownStyle;
    Vec2 countdown;
    const char* gemPlate;
    const char* plus;
    Vec2 bonusGems; // the paid gems mirror them
    int priceY;
    const char* closeButton;
    Vec2 close;
};

const Look kLooks[] = {
    {
        .season = OFFER_BLACK_FRIDAY,
        .plates = {{"bf_offer_bg.png", 30}, {"bf_offer_timebg.png", 103}, {"bf_offer_textbg.png", 14}},
        .titleCode = "Black Friday Offer",
        .countdownStyle = "popup_sans_018",
        .countdown = {20, 100},
        .gemPlate = "bf_offer_itembg.png",
        .plus = "bf_offer_plus.png",
        .bonusGems = {84, -88},
        .priceY = -190,
        .closeButton = "bf_offer_xbutton.png",
        .close = {236, 224},
    },
    {
        .season = OFFER_XMAS,
        .plates = {{"xmas_offer_bg.png", -74},
                   {"xmas_offer_cha.png", 211},
                   {"xmas_offer_title.png", 251},
                   {"xmas_offer_timebg.png", 53},
                   {"xmas_offer_cbg.png", -82}},
        .countdownStyle = "ui_sans_004",
        .countdown = {28, 48},
        .gemPlate = "bf_offer_itembg.png",
        .plus = "bf_offer_plus.png",
        .bonusGems = {92, -107},
        .priceY = -222,
        .closeButton = "bf_offer_xbutton.png",
        .close = {243, 97},
    },
    {
        .season = OFFER_VALENTINE,
        .plates = {{"valentine_offer_bg.png", 0}, {"valentine_offer_timebg.png", 123}},
        .countdownStyle = "ui_sans_006",
        .countdown = {28, 119},
        .gemPlate = "valentine_offer_itembg.png",
        .plus = "valentine_offer_plus.png",
        .bonusGems = {92, -68},
        .priceY = -204,
        .closeButton = "valentine_offer_xbutton.png",
        .close = {277, 155},
    },
};

Sprite* offerPicture(const std::string& file)
{
    return kit::picture("images/popup/offer/" + file);
}

std::string timeLeft()
{
    return StringUtil::getSecondToTimeString(UserInfo::getInstance()->m_OfferSeconds, false, false);
}

} // namespace

bool SeasonOffer::initWithParams(OfferType season)
{
    const Look* look = std::ranges::find(kLooks, season, &Look::season);
    if (look == std::end(kLooks) || !BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    for (const Plate& plate : look->plates)
        place(offerPicture(plate.file), {0, plate.y});
    if (look->titleCode)
        place(kit::text(look->titleCode, {420, 100}, "popup_sans_017", 45), {0, 165});
    place(kit::label(timeLeft(), {190, 40}, look->countdownStyle, 36), look->countdown)->setTag(kCountdownTag);

    const PaymentInfo& offer = *PaymentConfig::getSeasonOfferInfo(UserInfo::getInstance()->m_OfferType);
    const Vec2 bonus = look->bonusGems;
    place(getCreateGemContent(look->gemPlate, offer.count), {-bonus.x, bonus.y});
    place(offerPicture(look->plus), {0, bonus.y});
    place(getCreateGemContent(look->gemPlate, offer.bonusCount), bonus);

    place(kit::offerButton(offer, 50, 35, [this, &offer] { onBuyHandler(offer); }), {0, look->priceY});
    place(kit::button(offerPicture(look->closeButton), [this] { onClose(); }), look->close);
    return true;
}

Node* SeasonOffer::getCreateGemContent(const char* plateFile, int count)
{
    Node* block = Node::create();
    block->setCascading(true);
    block->add(offerPicture(plateFile));
    block->add(kit::gemPile(count), {0, 10})->setScale(0.5f);
    block->add(kit::label(StringUtil::getItoS(count), {108, 40}, "popup_sans_020", 24), {0, -32});
    return block;
}

void SeasonOffer::onEnter()
{
    BasePopup::onEnter();
    schedules().every("countdown", Scheduler::kEveryFrame, [this](float) { countDown(); });
}

void SeasonOffer::countDown()
{
    getContent()->childByTag<TextBox>(kCountdownTag)->setText(timeLeft());
    if (UserInfo::getInstance()->m_OfferSeconds < 1)
        onClose();
}

void SeasonOffer::onBuyHandler(const PaymentInfo& offer)
{
    IapUtil::getInstance()->buyProduct(offer.code, whileAlive(this, &SeasonOffer::onBuyCallbackHandler), IAP_STORE,
                                       UserInfo::getInstance()->m_OfferType);
}

} // namespace velmora
