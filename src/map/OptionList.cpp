/*
 * Slides a strap with two buttons in and out by moving m_Holder, while the node itself stays put.
 * toggle sets the direction and blocks further calls until the slide's last action clears m_Busy.
 * A touch outside the strap closes an open list.
 */
#include "map/OptionList.h"

#include "engine/app/View.h"
#include "host/GameCenterUtil.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr int kStrapTag = 0;

} // namespace

bool OptionList::init()
{
    m_Holder = add(Node::create());
    m_Holder->setAnchor({0, 0.5f});

    Sprite* strap = m_Holder->add(kit::picture("images/panels/cbg_pager.png"));
    strap->setAnchor({0, 0.5f});
    strap->setTag(kStrapTag);
    strap->listenToTouches({.began = [this](Touch& touch) { return onTouchBegan(touch); }});

    m_Holder->add(kit::button("images/panels/icon_leaderboards.png", [this] { onOpenLeaderboards(); }), {43, 0});
    m_Holder->add(kit::button("images/panels/icon_achievments.png", [this] { onOpenAchievments(); }), {106, 0});
    return true;
}

void OptionList::toggle(bool close)
{
    // Only onToggleFinished lifts this, so stopping the holder's actions in mid-slide would leave
    // the list stuck.
    if (std::exchange(m_Busy, true))
        return;

    m_Open = !close && !m_Open;
    // The safe area's inset is added to the way in: with 44 the holder stops at -324.
    const Action slide = m_Open ? moveTo(0.3f, {-280 - view().safeArea().x, 0}, Ease::BackOut) : moveTo(0.15f, {20, 0});
    m_Holder->stopActions();
    m_Holder->run(sequence(slide, call([this] { onToggleFinished(); })));
}

bool OptionList::onTouchBegan(Touch& touch)
{
    // The strap's bounds are in the holder's space, so the touch is converted to it and the test
    // follows the slide.
    const bool inside = m_Holder->childByTag(kStrapTag)->bounds().contains(m_Holder->toLocal(touch.location));
    if (inside)
        touch.stop();
    else if (m_Open)
        toggle(true);
    return inside;
}

void OptionList::onOpenLeaderboards()
{
    GameCenterUtil::getInstance()->playShowLeaderboard();
}

void OptionList::onOpenAchievments()
{
    GameCenterUtil::getInstance()->playShowAchievements();
}

} // namespace velmora
