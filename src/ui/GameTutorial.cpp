/*
 * Plays a list of tutorial steps on top of the overlay. initWithParams() takes the first step and
 * queues the rest, and onTutorialUpdate() draws the current one. A touch in a hole, a button or a
 * timer leads to onCallbackHandler(), which draws the next step or, with the queue empty, closes
 * the tutorial. The closing may also load an episode.
 */
#include "ui/GameTutorial.h"

#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

using Box = BaseTutorial::Box;

constexpr float kLockedNoticeSeconds = 2;

Box fromCenter(Vec2 offset, Size size)
{
    // Turns an offset into screen coordinates, as box holes and messages need them.
    return {GameConfig::center() + offset, size};
}

Box pinOf(int stage)
{
    const StagePosition spot = GameConfig::getInstance()->getStagePosition(stage);
    // Stays relative to the centre and without a size, since the overlay adds the centre for pins
    // itself.
    return {{spot.x, spot.y}};
}

// A sentence that names the first and the last of a landmark's stages.
std::string aboutStagesOf(int landmark, const char* textCode)
{
    const int first = firstStageOfLandmark(landmark);
    return StringUtil::format(kit::textOf(textCode), StringUtil::getItoS(first),
                              StringUtil::getItoS(first + kStagesPerLandmark - 1));
}

} // namespace

bool GameTutorial::initWithParams(const std::vector<int>& steps, int param)
{
    if (!BaseTutorial::init() || steps.empty())
        return false;

    m_Step = steps.front();
    m_Steps.assign(steps.begin() + 1, steps.end());
    m_Param = param;
    // The first step may skip itself, so the whole tutorial can already be finished when this
    // returns.
    onTutorialUpdate();
    return true;
}

// A tutorial that had nothing to show ended before it was in the scene.
void GameTutorial::onEnterFinished()
{
    if (m_Finished)
        removeFromParent();
}

void GameTutorial::onTutorialUpdate()
{
    BaseTutorial::onTutorialUpdate();
    stopActions(); // the timer of the step before
    m_Callback = [this] { onCallbackHandler(); };
    const int x = static_cast<int>(GameConfig::center().x);
    const int y = static_cast<int>(GameConfig::center().y);

    switch (m_Step) {
    case TUTORIAL_FIRST_STAGE:
        // With pass-through and no button, only a tap on the pin goes on, and that tap reaches the
        // map too.
        addBackGround({pinOf(1)}, HOLE_PIN, true);
        addMessageBox(fromCenter({-62, 24}, {324, 168}), "tutorial_msg_001", CHARACTER_NORMAL, BUTTON_NONE);
        addArrow(ARROW_DOWN, 1, x - 62, y - 160);
        break;
    case TUTORIAL_STAGE_START:
        addBackGround({fromCenter({-146, -97}, {312, 287})}, HOLE_BOX, true);
        addMessageBox(fromCenter({182, -146}, {364, 168}), "tutorial_msg_002", CHARACTER_NORMAL, BUTTON_NONE);
        addArrow(ARROW_RIGHT, 1, x - 261, y - 195);
        break;
    case TUTORIAL_STAGE_SCREEN:
        addStageScreen();
        break;
    case TUTORIAL_STAGE_HINT:
        addStageHint();
        break;
    case TUTORIAL_BOOSTER:
        // Two ways on: a tap in the hole or the button.
        addBackGround({fromCenter({-146, -52}, {312, 194})}, HOLE_BOX, true);
        addMessageBox(fromCenter({220, -52}, {364, 198}), "tutorial_msg_005_1", CHARACTER_NORMAL, BUTTON_OKAY);
        break;
    case TUTORIAL_LANDMARK_LOCKED:
        addLandmarkLocked();
        break;
    case TUTORIAL_LANDMARK_CHECK:
        addLandmarkCheck();
        break;
    case TUTORIAL_ALL_STAGE_CLEAR:
        // The hole frames a page of the passport, which stays centred on a higher screen too.
        addBackGround({fromCenter({162, 0}, {480, 420})}, HOLE_BOX, true);
        // The choice matters here: only the button leads on to the episode, while a tap in the
        // hole just closes the tutorial.
        addMessageBox(fromCenter({-250, 0}, {300, 150}), "tutorial_msg_all_stage_clear", CHARACTER_NORMAL, BUTTON_GO);
        break;
    }
}

void GameTutorial::addStageScreen()
{
    const float x = GameConfig::center().x;
    const int bottom = GameConfig::hudMargin();
    const int top = GameConfig::getInstance()->m_ContentHeight - bottom;

    // Both holes follow the HUD margin: 70 high and centred 35 from it, they touch it exactly.
    // Without pass-through the holes only show, and the button alone advances.
    addBackGround({{{x, top - 35}, {250, 70}}, {{x - 380, bottom + 35}, {300, 70}}}, HOLE_BOX, false);
    addMessageBox(fromCenter({-287, 30}, {364, 168}), "tutorial_msg_003", CHARACTER_NORMAL, BUTTON_OKAY);
    addMessageArrow({{x - 220, top - 35}, {160, 70}}, "tutorial_msg_allphoto", ARROW_RIGHT);
    addMessageArrow({{x - 380, bottom + 107}, {300, 70}}, "tutorial_msg_difference", ARROW_DOWN);
}

void GameTutorial::addStageHint()
{
    const int bottom = GameConfig::hudMargin();
    addBackGround({{{GameConfig::center().x + 330, bottom + 35}, {90, 70}}}, HOLE_BOX, false);
    addMessageBox(fromCenter({330, bottom - 108}, {364, 168}), "tutorial_msg_004_1", CHARACTER_NORMAL, BUTTON_GO);
}

void GameTutorial::addLandmarkLocked()
{
    const int landmark = m_Param;
    // No landmark to speak of, so the step gives way to the next one or ends the tutorial.
    if (landmark < 1) {
        onCallbackHandler();
        return;
    }

    std::vector<Box> unfinished;
    // Runs up to the next landmark's first stage, exclusive, and keeps the stages short of
    // kMaxStars. If none is left, the mask has no hole and the timer alone moves on.
    for (int stage = firstStageOfLandmark(landmark); stage < firstStageOfLandmark(landmark + 1); ++stage)
        if (UserInfo::getInstance()->getStageCount(stage, false) < kMaxStars)
            unfinished.push_back(pinOf(stage));
    addBackGround(unfinished, landmark % 2 == 0 ? HOLE_PIN_MIRRORED : HOLE_PIN, true);

    // True for the first and the last landmark of an episode: with four to an episode, 1 and 4
    // leave 1 and 0, while 2 and 3 do not qualify. The message then goes above the centre, clear
    // of the pins.
    const bool pinsAreBelow = landmark % kLandmarksPerEpisode <= 1;
    addMessageBox(fromCenter({0, pinsAreBelow ? 80 : -80}, {420, 138}),
                  aboutStagesOf(landmark, "tutorial_msg_landmark"), CHARACTER_SURPRISED, BUTTON_NONE);
    SoundManager::getInstance()->playSound("sound/game/landmark_no.mp3");
    // Whichever comes first advances, this timer or a tap on a pin.
    run(sequence(wait(kLockedNoticeSeconds), call([this] { onCallbackHandler(); })));
}

void GameTutorial::addLandmarkCheck()
{
    // Shows the pins of landmark 1 whatever their stars, unlike the locked notice.
    addBackGround({pinOf(1), pinOf(2), pinOf(3), pinOf(4), pinOf(5)}, HOLE_PIN, true);
    addMessageBox(fromCenter({0, 80}, {420, 138}), aboutStagesOf(1, "tutorial_msg_landmark_check"), CHARACTER_HAPPY,
                  BUTTON_OKAY);
}

void GameTutorial::onCallbackHandler()
{
    if (!m_Steps.empty()) {
        m_Step = m_Steps.front();
        m_Steps.erase(m_Steps.begin());
        // May come straight back here when the new step skips itself: steps 6 and 7 with parameter
        // 0 go directly to 7.
        onTutorialUpdate();
        return;
    }

    // If the tutorial has no parent yet, the removal below has nothing to act on, and
    // onEnterFinished() uses this flag to make up for it.
    m_Finished = true;
    dispatch("tutorial_close");
    removeFromParent();
    if (m_ByButton && m_Step == TUTORIAL_ALL_STAGE_CLEAR && m_Param >= 1) {
        // Set before the loading starts, so that the value is in place for it.
        MapNews::m_NextLandmark = UserInfo::getInstance()->getPlayLandmarkStage(m_Param);
        GameManager::getInstance()->episodeLoading(m_Param);
    }
}

} // namespace velmora
