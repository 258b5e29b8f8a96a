/*
 * Shows the gem balance beside a caption. The text is filled at creation and again on each
 * "update_userinfo" event, so code that changes m_Coin must dispatch that event for the strip to
 * follow.
 */
#include "popups/GemBar.h"

#include "data/UserInfo.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

namespace velmora {

bool GemBar::initWithParams(int width, int balanceX, int balanceWidth)
{
    setCascading(true);
    add(kit::brownPanel({width, 53}));
    // Half of the 200-wide box is 100, so its left edge stands 19 inside the panel's, whatever the
    // width.
    add(kit::text("popup_txt_current_gem", {200, 55}, "popup_arial_011", 24, ALIGN_LEFT_MIDDLE), {119 - width / 2, 0});
    m_GemText = add(TextBox::create(balanceWidth, 55, "popup_arial_011", 24, ALIGN_RIGHT_MIDDLE), {balanceX, 0});
    m_GemText->addIcon(kit::picture("images/common/icon/dia_s.png"), 15);

    onBuyGoldUpdate();
    listen("update_userinfo", [this] { onBuyGoldUpdate(); });
    return true;
}

void GemBar::onBuyGoldUpdate()
{
    m_GemText->setText(StringUtil::getStringToPrice(UserInfo::getInstance()->m_Coin));
}

} // namespace velmora
