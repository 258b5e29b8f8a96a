/*
 * Builds a gem offer whose look comes from a table entry for the season, while the gems and the
 * price come from the payment entry for the offer type in UserInfo. The countdown label is made
 * during init and found again by its tag on every frame, when it is given the remaining time. The
 * seconds are read from UserInfo and not counted here; below 1 the popup closes, as it does after
 * a purchase.
 */
#include "popups/SeasonOffer.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "host/IapUtil.h"
#include "popups/ShopKit.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

// Links the label made in initWithParams to countDown, so both have to use it.
constexpr int kCountdownTag = 0;

// A picture centred from left to right: addPlate gives it x 0, so just its height is kept.
struct Plate {
    const char* file;
    int y;
};

struct Look {
    OfferType season;
    std::vector<Plate> backdrop;     // back to front, below the title
    const char* titleCode = nullptr; // none where a picture says it all
    Plate timePlate;
    const char* countdownStyle;
    Vec2 countdown;
    std::optional<Plate> textPlate;
    const char* gemPlate;
    const char* plus;
    Vec2 bonusGems; // the paid gems mirror them
    int priceY;
    const char* closeButton;
    Vec2 close;
};

// Designated initializers have to follow the order of Look's fields. A field left out takes its
// default: the second and third looks have no titleCode and so no text title, the third has no
// textPlate, and initWithParams tests for both.
const Look kLooks[] = {
    {
        .season = OFFER_BLACK_FRIDAY,
        .backdrop = {{"bf_offer_bg.png", 30}},
        .titleCode = "Black Friday Offer",
        .timePlate = {"bf_offer_timebg.png", 103},
        .countdownStyle = "popup_sans_018",
        .countdown = {20, 100},
        .textPlate = Plate{"bf_offer_textbg.png", 14},
        .gemPlate = "bf_offer_itembg.png",
        .plus = "bf_offer_plus.png",
        .bonusGems = {84, -88},
        .priceY = -190,
        .closeButton = "bf_offer_xbutton.png",
        .close = {236, 224},
    },
    {
        .season = OFFER_XMAS,
        .backdrop = {{"xmas_offer_bg.png", -74}, {"xmas_offer_cha.png", 211}, {"xmas_offer_title.png", 251}},
        .timePlate = {"xmas_offer_timebg.png", 53},
        .countdownStyle = "ui_sans_004",
        .countdown = {28, 48},
        .textPlate = Plate{"xmas_offer_cbg.png", -82},
        .gemPlate = "bf_offer_itembg.png",
        .plus = "bf_offer_plus.png",
        .bonusGems = {92, -107},
        .priceY = -222,
        .closeButton = "bf_offer_xbutton.png",
        .close = {243, 97},
    },
    {
        .season = OFFER_VALENTINE,
        .backdrop = {{"valentine_offer_bg.png", 0}},
        .timePlate = {"valentine_offer_timebg.png", 123},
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

// The table holds bare file names; the folder is added here.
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
    // An unknown season yields the end of the table, which must not be dereferenced, so this is
    // checked before the base is set up or anything is placed.
    const Look* look = std::ranges::find(kLooks, season, &Look::season);
    if (look == std::end(kLooks) || !BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    const auto addPlate = [this](const Plate& plate) { place(offerPicture(plate.file), {0, plate.y}); };
    std::ranges::for_each(look->backdrop, addPlate);
    if (look->titleCode)
        place(kit::text(look->titleCode, {420, 100}, "popup_sans_017", 45), {0, 165});
    addPlate(look->timePlate);
    place(kit::label(timeLeft(), {190, 40}, look->countdownStyle, 36), look->countdown)->setTag(kCountdownTag);
    if (look->textPlate)
        addPlate(*look->textPlate);

    const PaymentInfo& offer = *PaymentConfig::getSeasonOfferInfo(UserInfo::getInstance()->m_OfferType);
    // The x is mirrored about the centre: a bonus at {84, -88} puts the paid gems at {-84, -88}
    // and the plus at {0, -88}.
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
    // Setting m_OfferSeconds to 0 from elsewhere also ends the popup, on the next frame.
    if (UserInfo::getInstance()->m_OfferSeconds < 1)
        onClose();
}

void SeasonOffer::onBuyHandler(const PaymentInfo& offer)
{
    // The offer type goes along with the purchase, and is read at the tap, not when the popup was
    // built.
    IapUtil::getInstance()->buyProduct(offer.code, whileAlive(this, &SeasonOffer::onBuyCallbackHandler), IAP_STORE,
                                       UserInfo::getInstance()->m_OfferType);
}

} // namespace velmora
