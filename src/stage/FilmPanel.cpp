/*
 * Shows a row of film icons, one for each item of the running stage, and ticks the icon whose id a
 * "spot_it" event carries. init adds no icons, so onUpdate has to run once the stage is known.
 */
#include "stage/FilmPanel.h"

#include "data/GameConfig.h"
#include "stage/StageInfo.h"
#include "ui/Kit.h"

namespace velmora {

bool FilmItem::initWithParams(const std::string& id)
{
    m_Id = id;
    m_Icon = add(kit::picture("images/stage/icon_film.png"));
    return true;
}

void FilmItem::onUpdate()
{
    m_Icon->run(scaleTo(0.15f, 0.82f, Ease::BackInOut));
    add(kit::picture("images/stage/icon_check.png"), {14, -7});
}

bool FilmPanel::init()
{
    listen("spot_it", [this](const Event& event) { onCheckItem(event); });
    return true;
}

void FilmPanel::onUpdate()
{
    removeChildren();
    // The list holds raw pointers to the children just removed, so it is emptied with them.
    m_Items.clear();
    Vec2 position{GameConfig::center().x - 482, 34};
    for (const StageItem& spot : StageInfo::running()->m_StageItems) {
        m_Items.push_back(add(FilmItem::create(spot.id), position));
        position.x += 50;
    }
}

void FilmPanel::onCheckItem(const Event& event)
{
    const auto* id = event.payload<std::string>();
    // An event with no string payload gives a null id and ticks nothing.
    for (FilmItem* item : m_Items)
        if (id && item->getItemID() == *id)
            item->onUpdate();
}

} // namespace velmora
