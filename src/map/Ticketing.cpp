/*
 * Shows the next city and three ticket buttons, of which the stars earned in the current one
 * enable some. A tap runs through onBuyHandler, which may first show a video or open the gem shop,
 * and then onSendBuyHandler, which queues the request. The answer ends in onBuyCompleted, which
 * updates the shared UserInfo and decides whether the popup closes. The popup itself keeps no
 * result.
 */
#include "map/Ticketing.h"

#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "map/TravelKit.h"
#include "net/NetworkRequest.h"
#include "popups/GoldBuyPopup.h"
#include "ui/RichTextBox.h"
#include "util/ColorUtil.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

constexpr int kStarsForFreeTicket = 40;
constexpr int kStarsForVideoTicket = 30;
// Shown as the price and compared with the balance before asking; the request does not carry it,
// and the new balance comes from the answer.
constexpr int kTicketGems = 39;

// From 40 stars on, only the free ticket is offered. With 35 stars the video and the gem ticket
// are, and with 29 the gem ticket alone.
bool isOnOffer(TicketType ticket, int stars)
{
    if (stars >= kStarsForFreeTicket)
        return ticket == TICKET_FREE;
    return ticket == TICKET_GEM || (ticket == TICKET_ADS && stars >= kStarsForVideoTicket);
}

} // namespace

bool Ticketing::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    // The request and the star count are about this episode, while the city card shows the one
    // after it.
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    const UserEpisode* record = UserInfo::getInstance()->getUserEpisode(episode);

    place(kit::picture("images/popup/passport/cbg_ticket.png"));
    placeTopLeft(kit::button("images/popup/passport/close_btn.png", [this] { onClose(); }), {858, 146});
    placeTopLeft(kit::text("popup_title_ticket", {210, 60}, "ui_arial_004", 40, ALIGN_LEFT_MIDDLE), {220, 174});
    placeTopLeft(kit::citySentence("popup_msg_ticket", episode, ColorUtil::getHexToColor3B(0x00ffcc), {590, 60},
                                   "ui_arial_005", 18, ALIGN_LEFT_MIDDLE),
                 {413, 226});
    placeTopLeft(getCityContent(episode + 1), {193, 387});
    addStarCount(record ? record->m_StarCount : 0);

    // The enum values double as columns: 0, 1 and 2 put the buttons at x 360, 497 and 634. Without
    // a record for the episode all three stay disabled.
    for (const TicketType ticket : {TICKET_FREE, TICKET_ADS, TICKET_GEM}) {
        placeTopLeft(kit::button(getStarButton(ticket), [this, ticket] { onBuyHandler(ticket); }),
                     {360 + 137 * ticket, 410})
            ->setEnabled(record && isOnOffer(ticket, record->m_StarCount));
    }
    return true;
}

void Ticketing::addStarCount(int stars)
{
    RichTextBox* line = placeTopLeft(RichTextBox::create(404, 40, "ui_arial_007", 22, ALIGN_LEFT_MIDDLE), {498, 306});
    line->PushElement(kit::textOf("popup_txt_starhave") + " (" + std::to_string(stars) + "/60)", 22,
                      line->getFontColor());
}

Node* Ticketing::getCityContent(int episode)
{
    Node* card = Node::create();
    card->setCascading(true);
    card->add(kit::picture("images/popup/passport/cbg_city.png"));
    CommonUtil::scaleImage(card->add(kit::cityPicture(episode), {0, 17}), 144, 144);
    card->add(CommonUtil::getEpisodeFlag(episode, 56, 29, 1), {-45, -75});
    card->add(kit::picture("images/popup/passport/icon_tag.png"), {-35, 51});
    card->add(kit::label(kit::cityName(episode), {82, 30}, "ui_arial_006", 14), {26, -75});
    return card;
}

Node* Ticketing::getStarButton(TicketType ticket)
{
    Node* sheet = kit::face("images/popup/passport/btn_ticket.png");
    TextBox* stars = sheet->add(TextBox::create(60, 35, "ui_arial_009", 22), {0, 18});
    TextBox* price = sheet->add(TextBox::create(120, 35, "ui_arial_010", 22), {0, -40});

    switch (ticket) {
    case TICKET_FREE:
        stars->setText(std::to_string(kStarsForFreeTicket));
        price->setCode("popup_txt_free_ticket");
        break;
    case TICKET_ADS: {
        Sprite* screen = kit::picture("images/common/icon/watch.png");
        screen->setScale(0.8f);
        stars->setText(std::to_string(kStarsForVideoTicket));
        // The icon goes in before the caption, so that the caption is fitted to the width that is
        // left.
        price->addLeftIcon(screen, 5, 0);
        price->setCode("common_button_watch");
        break;
    }
    case TICKET_GEM:
        stars->setText("GET");
        price->addLeftIcon(kit::picture("images/common/icon/dia_s.png"), 5, 0);
        price->setText(std::to_string(kTicketGems));
        break;
    }
    return sheet;
}

void Ticketing::onBuyHandler(TicketType ticket)
{
    // A tap does nothing while no video is ready. For gems, a balance of 38 opens the shop and 39
    // goes on to the request. A free ticket is requested at once.
    if (ticket == TICKET_ADS) {
        if (AdsUtil::getInstance()->isReady(kRewardedVideo))
            AdsUtil::getInstance()->showVideo(kRewardedVideo, whileAlive(this, &Ticketing::onWatchCallbackHandler));
    } else if (ticket == TICKET_GEM && UserInfo::getInstance()->m_Coin < kTicketGems) {
        GameManager::getInstance()->showPopup(GoldBuyPopup::create());
    } else {
        onSendBuyHandler(ticket);
    }
}

void Ticketing::onWatchCallbackHandler(bool rewarded)
{
    // A video without its reward sends nothing, and the popup stays open for another choice.
    if (rewarded)
        onSendBuyHandler(TICKET_ADS);
}

void Ticketing::onSendBuyHandler(TicketType ticket)
{
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    // Stays up until onBuyCompleted hides it, which is the first thing done there.
    GameManager::getInstance()->showProgress(true);
    // onBuyCompleted is static and gets the captured episode, so it can store the result without
    // the popup; only closing is tied to the popup.
    queueRequest("episode/postTicketing", Offline::Capable, {{"episode", episode}, {"ticket", ticket}},
                 [episode, close = whileAlive(this, &Ticketing::onClose)](bool answered, JsonDocument& answer) {
                     if (onBuyCompleted(episode, answered, answer))
                         close();
                 });
}

bool Ticketing::onBuyCompleted(int episode, bool answered, const JsonValue& answer)
{
    GameManager::getInstance()->hideProgress();
    // An offline completion brings no answer to read, so the popup closes and leaves the balance
    // alone.
    if (!answered)
        return true;

    UserInfo& user = *UserInfo::getInstance();
    // Taken before the refusal is checked, so that a refused purchase also corrects the balance
    // shown. An answer without the field keeps the old one.
    user.m_Coin = JsonUtil::getInt(answer, "coin", user.m_Coin);
    dispatch("update_userinfo");
    if (JsonUtil::getInt(answer, "packet_status") == PACKET_REFUSED)
        return false;

    if (UserEpisode* record = user.getUserEpisode(episode)) {
        // An answer without a status keeps the present one. The record must be changed before
        // keepGrants, which is handed the record itself.
        record->m_Status = static_cast<EpisodeStatus>(JsonUtil::getInt(answer, "episode_status", record->m_Status));
        DatabaseUtil::getInstance()->keepGrants(*record);
    }
    return true;
}

} // namespace velmora
