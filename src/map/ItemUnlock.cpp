/*
 * Shows the unlock popup and, on accept, sends one request whose answer gives UserInfo its new
 * items. The popup closes whether or not the server answered.
 */
#include "map/ItemUnlock.h"

#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "frame/GameManager.h"
#include "net/NetworkRequest.h"
#include "ui/Kit.h"

namespace velmora {

bool ItemUnlock::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({492, 343}), {0, 6});
    place(kit::picture("images/common/cbg/cbg_title.png"), {0, 176});
    place(kit::text("popup_txt_item_unlock", {250, 45}, "popup_sans_006", 30), {0, 193});
    place(kit::picture("images/popup/item/cbg_gameitem.png"), {0, 54});
    place(kit::message("popup_msg_item_unlock", {450, 50}), {0, -44});
    place(kit::oneShot(kit::yellowButton("common_button_accept", [this] { onAcceptHandler(); })), {0, -108});
    return true;
}

void ItemUnlock::onAcceptHandler()
{
    GameManager::getInstance()->showProgress(false);
    // The popup may be gone when the answer comes: onAcceptComplete is static and still stores it,
    // while close is tied to the popup's life.
    queueRequest("postItemUnlock", Offline::Capable, {},
                 [close = whileAlive(this, &ItemUnlock::onClose)](bool answered, JsonDocument& answer) {
                     onAcceptComplete(answered, answer);
                     close();
                 });
}

void ItemUnlock::onAcceptComplete(bool answered, const JsonValue& answer)
{
    GameManager::getInstance()->hideProgress();
    // Without an answer the setting stays unset, so the map's news shows this popup again on a
    // later return.
    if (!answered)
        return;

    settings().setBool(setting::kItemUnlock, true);
    settings().flush();
    UserInfo::getInstance()->setUserItem(JsonUtil::getMember(answer, "items"));
}

} // namespace velmora
