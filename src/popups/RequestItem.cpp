/*
 * Fills a friend row with the picture, a check box and a shortened name; the box holds the row's
 * selected state.
 */
#include "popups/RequestItem.h"

#include "ui/Kit.h"
#include "util/StringUtil.h"

namespace velmora {

bool RequestItem::initWithParams(const SendItemInfo& info)
{
    initRow("images/popup/message/bg_sendgift.png", info.pictureId, {30, 32});
    m_CheckBox = add(kit::checkBox(), {160, 35});
    add(kit::label(StringUtil::getShortName(info.name), {85, 30}, "popup_arial_008", 16), {100, 30});
    return true;
}

} // namespace velmora
