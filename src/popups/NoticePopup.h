#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// Tells the player how a purchase ended, or that no video can be played; the payment notices close themselves.
class NoticePopup : public BasePopup {
public:
    // No type shows the text.
    static NoticePopup* create(POPUP_TYPE type, const std::string& text = "", CloseCallback onClosed = nullptr);
    bool initWithParams(POPUP_TYPE type, const std::string& text);

    void onClose() override;

    POPUP_TYPE m_PopupType{};
    // Runs once as the notice starts to close, whatever closes it: something has been paid for.
    std::function<void()> m_DoneCallback;

protected:
    void onEnter() override;

private:
    void createPaymentSuccess();
    void createPaymentCancel();
    void createNoReadyVideo();
    void addPaymentResult(const char* titleCode, const char* messageCode);

    void onTimerHandler(float) { onClose(); }
    void onTimerClose() { onClose(); }
};

} // namespace velmora
