/*
 * Shows the gem balance as a button on the map and keeps it current through the "update_userinfo"
 * event. The button and its label exist only in the map state, so code that uses the label has to
 * allow for null.
 */
#include "map/UserPanel.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "popups/GoldBuyPopup.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

namespace velmora {

bool UserPanel::initWithParams(GameState state)
{
    m_State = state;
    m_Coin = UserInfo::getInstance()->m_Coin;
    return true;
}

void UserPanel::onEnter()
{
    if (m_State == GAME_STATE_MAP)
        m_CoinButton = add(kit::button(createCoinPanel(), [this] { onShopGoldHandler(); }), {112, 0});
    listen("update_userinfo", [this] { onUpdateUserInfo(); });
}

Node* UserPanel::createCoinPanel()
{
    const std::string gems = StringUtil::getStringToPrice(UserInfo::getInstance()->m_Coin);

    Node* panel = kit::face("images/panels/cbg_top.png");
    panel->add(kit::picture("images/panels/icon_dia.png"), {-64, 2});
    panel->add(kit::picture("images/panels/btn_plus.png"), {63, 2});
    // Kept in a member because onUpdateUserInfo rewrites this label later.
    m_CoinLabel = panel->add(kit::label(gems, {86, 45}, "ui_arial_001", 24), {5, 2});
    return panel;
}

void UserPanel::onShopGoldHandler()
{
    GameManager::getInstance()->showPopup(GoldBuyPopup::create());
}

void UserPanel::onUpdateUserInfo()
{
    const int gems = UserInfo::getInstance()->m_Coin;
    // The exchange must stand first: it stores the new balance even when there is no label, and an
    // unchanged balance leaves the text alone.
    if (std::exchange(m_Coin, gems) != gems && m_CoinLabel)
        m_CoinLabel->setText(StringUtil::getStringToPrice(gems));
}

} // namespace velmora
