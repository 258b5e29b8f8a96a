/*
 * Shows the current episode's number and turns to its neighbours. Both arrows go through turn,
 * which asks GameManager to load the episode and then sets the buttons anew from UserInfo.
 */
#include "map/PagerPanel.h"

#include "data/GameConfig.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "ui/Kit.h"

namespace velmora {

bool PagerPanel::init()
{
    const UserEpisode* current = UserInfo::getInstance()->m_CurrentEpisode;

    add(kit::picture("images/panels/cbg_pager.png"));
    m_PrevButton = add(kit::button("images/panels/btn_prev.png", [this] { onLeftBtnHandler(); }), {-51, 0});
    m_NextButton = add(kit::button("images/panels/btn_next.png", [this] { onRightBtnHandler(); }), {51, 0});
    m_EpisodeLabel = add(kit::label(current ? std::to_string(current->m_Episode) : "", {60, 50}, "ui_arial_002", 34));
    onUpdateBtnState();
    return true;
}

void PagerPanel::turn(int pages)
{
    const UserEpisode* current = UserInfo::getInstance()->m_CurrentEpisode;
    // Never goes below 1, and falls back to 1 without a current episode. There is no upper limit
    // here; the disabled next button provides it.
    GameManager::getInstance()->episodeLoading(current ? std::max(1, current->m_Episode + pages) : 1);
    onUpdateBtnState();
}

void PagerPanel::onUpdateBtnState()
{
    const UserEpisode* current = UserInfo::getInstance()->m_CurrentEpisode;
    // Without a current episode the buttons stay as they were.
    if (!current)
        return;

    m_PrevButton->setEnabled(current->m_Episode > 1);
    m_NextButton->setEnabled(GameConfig::isEnabledNextEpisode());
}

} // namespace velmora
