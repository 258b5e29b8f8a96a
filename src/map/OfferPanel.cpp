/*
 * Shows a button for the player's offer while it lasts, and opens the matching popup on a tap.
 * Type and remaining seconds are read from UserInfo each time and not counted down here. onEnter
 * builds the face and starts update, which refreshes the countdown and clears the button once the
 * offer ends.
 */
#include "map/OfferPanel.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "popups/OfferPopup.h"
#include "popups/SeasonOffer.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

constexpr float kRefreshSeconds = 0.5f;

std::string timeLeft()
{
    return StringUtil::getSecondToTimeString(UserInfo::getInstance()->m_OfferSeconds, false, false);
}

} // namespace

bool OfferPanel::isOfferLive()
{
    const UserInfo* user = UserInfo::getInstance();
    return user->m_OfferType > OFFER_NONE && user->m_OfferSeconds > 0;
}

BasePopup* OfferPanel::createOfferPopup()
{
    // Has to cover the same types as createFace: a type with a face but no popup would send null
    // to showPopup on a tap.
    switch (UserInfo::getInstance()->m_OfferType) {
    case OFFER_FIRST:
        return OfferPopup::create(OFFER_FIRST);
    case OFFER_BLACK_FRIDAY:
        return BlackFridayOffer::create();
    case OFFER_XMAS:
        return XmasOffer::create();
    case OFFER_VALENTINE:
        return ValentineOffer::create();
    default:
        return nullptr;
    }
}

void OfferPanel::onEnter()
{
    m_Holder = add(Node::create());
    // Without a live offer or a face for its type, the holder stays empty and no update is
    // scheduled.
    if (Node* face = isOfferLive() ? createFace() : nullptr) {
        m_Holder->add(kit::button(face, [this] { onOfferHander(); }));
        schedules().every("update", Scheduler::kEveryFrame, [this](float dt) { update(dt); });
    }
}

Node* OfferPanel::createFace()
{
    switch (UserInfo::getInstance()->m_OfferType) {
    case OFFER_FIRST:
        return getCreateFirstOffer();
    case OFFER_BLACK_FRIDAY:
        return getCreateBlackFriday();
    case OFFER_XMAS:
        return getCreateXmas();
    case OFFER_VALENTINE:
        return getCreateValentine();
    default:
        return nullptr;
    }
}

Node* OfferPanel::getCreateFirstOffer()
{
    Node* face = kit::face("images/panels/cbg_offer.png");
    face->add(kit::text("popup_title_firstoffer", {120, 35}, "popup_sans_014", 22), {10, 22});
    // Kept for update to rewrite; the other faces leave it null.
    m_CountdownLabel = face->add(kit::label(timeLeft(), {120, 35}, "popup_sans_014", 20), {10, -7});
    m_CountdownLabel->changeTextColor(kWhite);
    return face;
}

Node* OfferPanel::getCreateBlackFriday()
{
    return kit::face("images/panels/bf_offer_icon.png");
}

Node* OfferPanel::getCreateXmas()
{
    return kit::face("images/panels/xmas_offer_icon.png");
}

Node* OfferPanel::getCreateValentine()
{
    return kit::face("images/panels/valentine_offer_icon.png");
}

void OfferPanel::update(float dt)
{
    m_Elapsed += dt;
    if (m_Elapsed > kRefreshSeconds && m_CountdownLabel) {
        // Subtracting instead of setting to zero keeps the remainder: at 0.51 seconds the text is
        // renewed and 0.01 carries over.
        m_Elapsed -= kRefreshSeconds;
        m_CountdownLabel->setText(timeLeft());
    }
    if (!isOfferLive()) {
        schedules().cancel("update");
        m_Holder->removeChildren();
        // The label went with the holder's children, so the pointer must not outlive them.
        m_CountdownLabel = nullptr;
    }
}

void OfferPanel::onOfferHander()
{
    GameManager::getInstance()->showPopup(createOfferPopup());
}

} // namespace velmora
