/*
 * Lays out the HUD of a stage and passes step changes and hint reminders on to its panels. The
 * layout is read from the running StageInfo, so that must be set before init. Landmark stages get
 * a TimePanel and the others a StepPanel; onUpdate tells them apart by which pointer is set. The
 * hint reminder is a timer that starts itself again after each showing and after each "spot_it".
 */
#include "stage/GamePanel.h"

#include "data/GameConfig.h"
#include "stage/FilmPanel.h"
#include "stage/InfoPanel.h"
#include "stage/IngameItemPanel.h"
#include "stage/ScorePanel.h"
#include "stage/ShieldPanel.h"
#include "stage/StageInfo.h"
#include "stage/StagePause.h"
#include "stage/StepPanel.h"
#include "stage/TimePanel.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr float kReminderSeconds = 30;

} // namespace

bool GamePanel::init()
{
    const StageInfo* info = StageInfo::running();
    const bool landmark = info->m_IsLandmark;
    const int bottom = GameConfig::hudMargin();
    const int top = GameConfig::getInstance()->m_ContentHeight - bottom;
    const Vec2 center = GameConfig::center();
    // The timer pushes the pictures apart, and the panels follow them.
    const int panelShift = landmark ? 26 : 0;
    const int buttonShift = landmark ? 30 : 0;

    add(ShieldPanel::create(info->m_UseShield), {center.x, bottom});
    add(InfoPanel::create(info->m_Stage), {-panelShift, top});
    m_FilmPanel = add(FilmPanel::create(), {-panelShift, bottom});
    m_ItemPanel = add(IngameItemPanel::create(), {center.x + 330 + buttonShift, bottom + 34});
    add(kit::button("images/stage/pause_btn.png", [this] { onPauseHandler(); }),
        {center.x + 477 + buttonShift, bottom + 33});
    // Exactly one of the two pointers is set here, and onUpdate relies on that when it skips the
    // null check on m_StepPanel.
    if (landmark)
        m_TimePanel = add(TimePanel::create(true, info->m_UseTime), {center.x, center.y + 8});
    else
        m_StepPanel = add(StepPanel::create(), {center.x, top - 35});
    add(ScorePanel::create(landmark, info->m_UseCombo), {panelShift, top});

    listen("spot_it", [this] { onUnItemRecommendHandler(); });
    return true;
}

void GamePanel::onUpdate()
{
    m_FilmPanel->onUpdate();
    if (m_TimePanel)
        m_TimePanel->onUpdate();
    else
        m_StepPanel->onUpdate(StageInfo::running()->m_Step);
}

void GamePanel::onPauseHandler()
{
    StagePause::pauseStage();
}

// init does not start the reminder; it begins with a call from outside or with the first find.
void GamePanel::setItemRecommend()
{
    schedules().after("reminder", kReminderSeconds, [this](float dt) { onItemRecommendHandler(dt); });
}

// Arming the timer again makes the reminder return every 30 seconds until a find stops it.
void GamePanel::onItemRecommendHandler(float)
{
    m_ItemPanel->onItemRecommend();
    setItemRecommend();
}

void GamePanel::onUnItemRecommendHandler()
{
    m_ItemPanel->onUnItemRecommend();
    setItemRecommend();
}

} // namespace velmora
