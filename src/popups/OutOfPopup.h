#pragma once

#include "ui/BasePopup.h"

namespace velmora {

struct PaymentInfo;

// Sells more time when a landmark's clock has run out. After a purchase its Result is ok, and hands back the value and
// the flag given at creation. Any type but POPUP_TIME_OVER is an empty frame.
class OutOfPopup : public BasePopup {
public:
    static OutOfPopup* create(POPUP_TYPE type, int value, bool flag) { return make<OutOfPopup>(type, value, flag); }
    bool initWithParams(POPUP_TYPE type, int value, bool flag);

    // Does nothing while a purchase is under way: closing would end the stage that is being paid for.
    void onClose() override;

    // Other ways to carry on, which no button offers at present.
    void onWatchAdHandler();
    void onAskFriendsHandler();

private:
    void createTimeOver();

    void onGoldBuyHandler(const PaymentInfo& product);
    void onPriceBuyHandler(const PaymentInfo& product);
    void onWatchCallbackHandler(bool rewarded);
    void onBuyCallbackHandler();

    POPUP_TYPE m_PopupType{};
    int m_Value = 0;
    bool m_Flag = false;
};

} // namespace velmora
