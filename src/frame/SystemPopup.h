#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class TextBox;

// The quit popup and the four popups about the connection; any other type is an empty frame with a close button.
class SystemPopup : public BasePopup {
public:
    // The text is the server's message, for POPUP_FACEBOOK_SESSION.
    static SystemPopup* create(POPUP_TYPE type, const std::string& text = "", CloseCallback callback = {});
    bool initWithParams(POPUP_TYPE type, const std::string& text);

protected:
    void onExit() override;

private:
    void createExit();
    void createLostConnect();
    void createLostInternet();
    void createInternetCheck();
    void createFacebookSession(const std::string& text);

    // Gives the window that the mascot stands in.
    Node* addMessage(const char* titleCode, TextBox* message, const char* buttonCode, void (SystemPopup::*onClick)());
    void addRepairman(Node* window, const char* signFile, Vec2 signPosition);
    void addCloseButton();

    void onTimerClose() { onClose(); }
    void onQuitGameHandler();
    void onReconnect();
    void onReload();

    POPUP_TYPE m_Type = POPUP_EXIT;
    int m_AskedBefore = 0; // the number of the first request asked for after this popup
};

} // namespace velmora
