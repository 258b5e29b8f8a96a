/*
 * Shows a notice whose content depends on the popup's type. The results of a payment close by
 * timer and have no close button, while other types wait for the player to press one. The type is
 * stored during initialisation and read on entry, when the content is built.
 */
#include "popups/NoticePopup.h"

#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr float kPaymentNoticeSeconds = 2.5f;

} // namespace

NoticePopup* NoticePopup::create(POPUP_TYPE type, const std::string& text, CloseCallback onClosed)
{
    // The callback is attached after initialisation, so it is not yet set while initWithParams
    // runs; if making the popup fails, the callback is dropped and the caller gets null.
    auto* popup = make<NoticePopup>(type, text);
    if (popup)
        popup->m_CloseCallback = std::move(onClosed);
    return popup;
}

bool NoticePopup::initWithParams(POPUP_TYPE type, const std::string& /*text*/)
{
    m_PopupType = type;
    return BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false);
}

void NoticePopup::onEnter()
{
    BasePopup::onEnter();
    place(kit::brownFrame({637, 368}), {0, -6});
    place(kit::brownPanel({587, 249}), {0, -34});

    if (m_PopupType == POPUP_PAYMENT_SUCCESS) {
        createPaymentSuccess();
    } else if (m_PopupType == POPUP_PAYMENT_CANCEL) {
        createPaymentCancel();
    } else {
        // Any other type still gets the frame and a close button, so the player can leave it.
        if (m_PopupType == POPUP_NO_READY_VIDEO)
            createNoReadyVideo();
        place(kit::closeButton([this] { onTimerClose(); }), {297, 158});
    }
}

void NoticePopup::onClose()
{
    // The member is emptied before the call, so closing again, even from inside the callback, does
    // not run it twice.
    if (const auto done = std::exchange(m_DoneCallback, nullptr))
        done();
    BasePopup::onClose();
}

void NoticePopup::createPaymentSuccess()
{
    addPaymentResult("popup_title_payment_success", "popup_msg_payment_success");
    place(kit::picture("images/common/character/happy.png", {208, 159}), {-174, -17});
}

void NoticePopup::createPaymentCancel()
{
    addPaymentResult("popup_title_payment_failure", "popup_msg_payment_failure");
    place(kit::picture("images/common/character/tears.png", {172, 158}), {-175, -18});
}

void NoticePopup::createNoReadyVideo()
{
    place(kit::text("popup_title_video_error", {360, 50}, "popup_sans_002", 40), {0, 135});
    place(kit::text("popup_msg_video_error", {550, 250}, "popup_arial_011", 30), {0, -40});
}

void NoticePopup::addPaymentResult(const char* titleCode, const char* messageCode)
{
    place(kit::text(titleCode, {360, 50}, "popup_sans_002", 36), {0, 135});
    place(kit::text(messageCode, {320, 250}, "popup_arial_011", 30), {90, -40});
    place(kit::picture("images/common/character/shadow.png", {111, 24}), {-178, -139});
    // Both payment results pass through here, so both close by this timer, 2.5 seconds after it is
    // set.
    schedules().after("close", kPaymentNoticeSeconds, [this](float dt) { onTimerHandler(dt); });
}

} // namespace velmora
