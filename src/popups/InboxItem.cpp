/*
 * Builds one inbox row, a gift to accept or a life request to answer, and handles its button.
 * Either handler passes the friend's two ids to ShareUtil and then reports the row's tag through
 * m_RemoveCallback; taking the row out of the list is left to whoever set that callback.
 */
#include "popups/InboxItem.h"

#include "host/ShareUtil.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

namespace velmora {

bool InboxItem::initWithParams(const InboxListInfo& info)
{
    m_UserIdx = info.userIdx;
    m_SocialId = info.socialId;
    // Any type other than kGift is shown and handled as a request.
    const bool gift = info.type == InboxInfo::kGift;

    initRow("images/popup/message/bg_inbox.png", info.pictureId, {106, 28});
    add(kit::picture("images/popup/message/icon_gift.png"), {45, 28});
    add(kit::label(StringUtil::getShortName(info.name), {116, 45}, "popup_arial_008", 18, ALIGN_LEFT_MIDDLE),
        {193, 28});
    add(kit::text(gift ? "popup_txt_gift_life" : "popup_txt_request_life", {190, 45}, "popup_arial_011", 20,
                  ALIGN_LEFT_MIDDLE),
        {369, 28});

    SpriteButton* button =
        gift ? kit::button(kit::picture("images/common/btn/btn_accept.png"),
                           {"btn_sans_006", 20, "common_button_accept", 2, 0, 2}, [this] { onAcceptItem(); })
             : kit::button(kit::picture("images/common/btn/btn_send.png"),
                           {"btn_sans_005", 20, "common_button_send", 2, 0, 2}, [this] { onSendItem(); });
    add(kit::oneShot(button), {518, 28});
    return true;
}

void InboxItem::onAcceptItem()
{
    ShareUtil::getInstance()->fbReceiveGift(m_UserIdx, m_SocialId);
    // The row is reported straight away; no result of the call above is checked.
    removeItem();
}

void InboxItem::onSendItem()
{
    ShareUtil::getInstance()->fbSendGift(m_UserIdx, m_SocialId);
    removeItem();
}

void InboxItem::removeItem()
{
    if (m_RemoveCallback)
        m_RemoveCallback(tag());
}

} // namespace velmora
