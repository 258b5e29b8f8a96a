/*
 * Shows the city in m_Episode with its neighbours on either side. The arrows change m_Episode by
 * one and call onUpdateCityMap, which throws the cards away and builds them anew.
 */
#include "map/CityMap.h"

#include "data/GameConfig.h"
#include "engine/app/View.h"
#include "map/CityItem.h"
#include "ui/Kit.h"

#include <algorithm>

namespace velmora {

bool CityMap::initWithParams(int episode)
{
    if (!BasePopup::init(0, false, TWEEN_NONE, 0.8f, false))
        return false;

    m_Episode = episode;

    placeTopLeft(kit::picture("images/popup/citymap/title_cbg.png"), {480, 73});
    placeTopLeft(kit::title("popup_title_citymap", {275, 60}), {481, 70});
    place(kit::closeButton(this), {static_cast<int>(GameConfig::center().x - 32 - view().safeArea().x), 286});
    m_CityHolder = place(Node::create());
    m_LeftButton =
        placeTopLeft(kit::button("images/popup/citymap/left_btn.png", [this] { onLeftHandler(); }), {15, 392});
    m_RightButton =
        placeTopLeft(kit::button("images/popup/citymap/right_btn.png", [this] { onRightHandler(); }), {945, 392});

    // Comes last, because it uses the holder and both buttons.
    onUpdateCityMap();
    return true;
}

void CityMap::onUpdateCityMap()
{
    m_CityHolder->removeChildren();
    // Cards stand 296 apart around the middle. For episode 1 the range is 1 to 2, at x = 0 and
    // 296, and the left place stays empty.
    for (int episode = std::max(1, m_Episode - 1); episode <= std::min(kEpisodeCount, m_Episode + 1); ++episode)
        m_CityHolder->add(CityItem::create(episode, episode == m_Episode), {296 * (episode - m_Episode), -70});

    // The handlers don't check the range themselves; disabling the buttons at both ends is what
    // keeps m_Episode within it.
    m_LeftButton->setEnabled(m_Episode > 1);
    m_RightButton->setEnabled(m_Episode < kEpisodeCount);
}

void CityMap::onLeftHandler()
{
    --m_Episode;
    onUpdateCityMap();
}

void CityMap::onRightHandler()
{
    ++m_Episode;
    onUpdateCityMap();
}

} // namespace velmora
