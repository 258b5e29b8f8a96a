#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class FilmPanel;
class IngameItemPanel;
class StepPanel;
class TimePanel;

// The HUD of a stage: its panels, the pause button and the reminder of the hint button.
class GamePanel : public Node {
public:
    static GamePanel* create() { return make<GamePanel>(); }
    bool init();

    // Shows the current step.
    void onUpdate();
    void onPauseHandler();

    // The reminder comes whenever the last find lies long enough back.
    void setItemRecommend();
    void onItemRecommendHandler(float dt);
    void onUnItemRecommendHandler();

private:
    IngameItemPanel* m_ItemPanel = nullptr;
    FilmPanel* m_FilmPanel = nullptr;
    StepPanel* m_StepPanel = nullptr; // normal stages
    TimePanel* m_TimePanel = nullptr; // landmark stages
};

} // namespace velmora
