#pragma once

#include "ui/BasePopup.h"
#include "util/JsonFwd.h"

namespace velmora {

class SpriteButton;
class TextBox;

// A gift that waits on the server, from the game's operators or for a player who has come back: shows and claims it.
class ItemGift : public BasePopup {
public:
    // POPUP_ADMIN_GIFT or POPUP_WELCOME_BACK, which needs no index; any other type closes at once.
    static ItemGift* create(POPUP_TYPE type, const std::string& giftIdx) { return make<ItemGift>(type, giftIdx); }
    bool initWithParams(POPUP_TYPE type, const std::string& giftIdx);

protected:
    void onEnter() override;

private:
    void requestAdminGift();
    void requestWelcomeBack();
    void createAdminGift(bool ok, const JsonValue& answer);
    void createWelcomeBack(bool ok, const JsonValue& answer);
    // Closes the popup and gives null when the answer holds no gift.
    const JsonValue* giftOrClose(bool ok, const JsonValue& answer);

    void createContent(std::function<void()> receive);
    void addGift(const JsonValue& gift, bool apology);
    static Node* getItem(int category, int kind, int amount);

    void onReceiveAdminGift();
    void onReceiveWelcomeGift();
    static void onReceiveCompleted(const Weak<ItemGift>& popup, bool ok, const JsonValue& answer);
    void flyGems();
    void onMoveComplete();

    TextBox* m_TitleBox = nullptr;
    TextBox* m_MessageBox = nullptr;
    SpriteButton* m_ReceiveButton = nullptr;
    std::string m_GiftIdx;
    POPUP_TYPE m_PopupType = POPUP_ADMIN_GIFT;
};

} // namespace velmora
