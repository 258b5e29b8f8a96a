/*
 * Builds the time-over popup, which sells one product for gems or for money. Both ways of paying,
 * and a rewarded video, end in onBuyCallbackHandler, which fills in m_Result and then closes.
 * Closing is refused during a purchase unless that result is already ok, so the result has to be
 * set before onClose is called.
 */
#include "popups/OutOfPopup.h"

#include "data/PaymentConfig.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "host/IapUtil.h"
#include "popups/GemBar.h"
#include "popups/GoldBuyPopup.h"
#include "popups/SendRequest.h"
#include "popups/ShopKit.h"
#include "ui/SoundManager.h"

namespace velmora {

bool OutOfPopup::initWithParams(POPUP_TYPE type, int value, bool flag)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_PopupType = type;
    m_Value = value;
    m_Flag = flag;

    const bool timeOver = m_PopupType == POPUP_TIME_OVER;
    place(kit::brownFrame(timeOver ? Size(577, 411) : Size(100, 100)), {0, -2});
    if (timeOver)
        createTimeOver();
    return true;
}

void OutOfPopup::createTimeOver()
{
    place(kit::title("popup_title_timeover", {430, 60}), {0, 151});
    place(kit::message("popup_msg_timeover", {320, 45}), {0, 108});
    place(kit::brownPanel({527, 196}), {0, -18});
    place(kit::picture("images/common/character/tears.png", {172, 158}), {-151, 10});
    place(kit::picture("images/common/character/shadow.png", {111, 24}), {-154, -91});

    // Both lambdas hold a reference to PaymentConfig's entry and not a copy, so the entry has to
    // outlive the buttons.
    const PaymentInfo& moreTime = *PaymentConfig::getPaymentInfo(product::kOneMoreTime);
    const auto payGems = [this, &moreTime] { onGoldBuyHandler(moreTime); };
    const auto payMoney = [this, &moreTime] { onPriceBuyHandler(moreTime); };
    place(kit::greenPanel({287, 166}), {104, -17});
    place(kit::text("popup_txt_play_on_with", {120, 25}, "popup_arial_011", 18), {42, 43});
    place(kit::picture("images/popup/shop/icon_30sec.png"), {45, -23});
    place(kit::gemButton(kit::picture("images/common/btn/btn_sb.png"), moreTime, 1, payGems), {162, 5});
    place(kit::priceButton(moreTime, 1, payMoney), {162, -47});

    place(GemBar::create(527, 155, 170), {0, -155});
    place(kit::closeButton(this), {267, 179});
    SoundManager::getInstance()->playSound("sound/stage/stage_failed.mp3");
}

void OutOfPopup::onClose()
{
    // Before payment, a close while m_IsPurchasing is set does nothing. Once paid, ok is true and
    // the popup closes even if m_IsPurchasing has not been reset yet.
    if (m_Result.ok || !IapUtil::getInstance()->m_IsPurchasing)
        BasePopup::onClose();
}

void OutOfPopup::onGoldBuyHandler(const PaymentInfo& product)
{
    GoldBuyPopup::buyWithGems(product, whileAlive(this, &OutOfPopup::onBuyCallbackHandler));
}

void OutOfPopup::onPriceBuyHandler(const PaymentInfo& product)
{
    // The store answers later, so the handler is wrapped in whileAlive and not bound to plain
    // `this`.
    IapUtil::getInstance()->buyProduct(product.code, whileAlive(this, &OutOfPopup::onBuyCallbackHandler), IAP_STORE);
}

void OutOfPopup::onWatchAdHandler()
{
    // Without a ready video the call does nothing.
    if (AdsUtil* ads = AdsUtil::getInstance(); ads->isReady(kRewardedVideo))
        ads->showVideo(kRewardedVideo, whileAlive(this, &OutOfPopup::onWatchCallbackHandler));
}

void OutOfPopup::onAskFriendsHandler()
{
    GameManager::getInstance()->showPopup(SendRequest::create());
}

void OutOfPopup::onWatchCallbackHandler(bool rewarded)
{
    // A video that ends without a reward leaves the popup open and m_Result as it was.
    if (rewarded)
        onBuyCallbackHandler();
}

void OutOfPopup::onBuyCallbackHandler()
{
    m_Result = {.value = m_Value, .value2 = m_Flag, .ok = true};
    onClose();
}

} // namespace velmora
