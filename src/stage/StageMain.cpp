/*
 * Leads the player through a stage, from the opening shutter to the popup that decides what loads
 * next. The pictures, HUD and popups report through events heard from onEnter on; m_Phase tells
 * where in a step the play stands, m_GameMode whether it is running. A step begins in onUpdate,
 * waits for the shutter, and reaches startFinding directly or by way of the tutorial. A finished
 * step closes the shutter for the next one or, if it was the last, brings the celebration. Success
 * and failure both end in onStageFinished.
 */
#include "stage/StageMain.h"

#include "data/GameConfig.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/scene/ColorLayer.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "net/NetworkHandler.h"
#include "popups/OutOfPopup.h"
#include "stage/GamePanel.h"
#include "stage/ItemUse.h"
#include "stage/ScreenMain.h"
#include "stage/ScreenShutter.h"
#include "stage/StageBackdrop.h"
#include "stage/StageClear.h"
#include "stage/StageComplete.h"
#include "stage/StageInfo.h"
#include "stage/StagePause.h"
#include "stage/StageStart.h"
#include "ui/GameTutorial.h"
#include "ui/ImageManager.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"
#include "ui/SpriteAnimation.h"
#include "util/CommonUtil.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

// The banner of the next step has arrived by then, and the step begins at kNextStepSeconds.
constexpr float kPreloadSeconds = 1.25f;
constexpr float kNextStepSeconds = 2;

// An event without a payload, such as the empty one from onOutOfTime, doesn't keep the music.
bool keepsMusic(const Event& event)
{
    const auto* flag = event.payload<std::string>();
    return flag && *flag == StageMain::kKeepMusic;
}

Rect pictureArea(const StageInfo& info, bool right)
{
    // Left edges from the centre. Ordinary pictures span -510 to -10 and 10 to 510, a gap of 20; a
    // landmark's span -537 to -37 and 38 to 538, a gap of 75. Vertically both run from -240 to
    // 260.
    const int x = info.m_IsLandmark ? (right ? 38 : -537) : (right ? 10 : -510);
    return {GameConfig::center() + Vec2(x, 260 - ScreenMain::kSide), {ScreenMain::kSide, ScreenMain::kSide}};
}

void reportItemUse(const StageInfo& info, int item, NetworkRequest::Completion completion = {})
{
    queueRequest("stage/postStageUseItem", Offline::Capable, {{"playidx", info.m_PlayIdx}, {"item", item}},
                 std::move(completion));
}

// A sparkle plays once, at 0.8 to 1 times its size, with its position at least 100 from the sides
// and 50 from the top and bottom.
Node* sparkle()
{
    const auto random = [](int low, int high) { return static_cast<float>(CommonUtil::getRandom(low, high)); };
    const GameConfig* config = GameConfig::getInstance();
    const char* file = random(1, 3) == 1 ? "images/stage/time_effect_01.png" : "images/stage/time_effect_02.png";

    SpriteAnimation* animation = kit::strip(file, {200, 200}, CommonUtil::getRandom(50, 100));
    animation->runAnimation(1, false, true);
    animation->setScale(random(8, 10) * 0.1f);
    animation->setRotation(random(1, 360) / 360);
    animation->setPosition({random(100, config->m_ContentWidth - 100), random(50, config->m_ContentHeight - 50)});
    return animation;
}

} // namespace

Scene* StageMain::createScene()
{
    return sceneOf(create());
}

// An open popup stops the clock by itself, without a change of m_GameMode.
bool StageMain::isTimeRunning()
{
    return isPlaying() && !GameManager::getInstance()->hasPopup();
}

bool StageMain::init()
{
    // Held by the scene, as running() turns null while the next stage loads and the handlers here
    // still need this one.
    m_Info = StageInfo::running();
    if (!m_Info || !BaseLayer::init())
        return false;

    const GameConfig* config = GameConfig::getInstance();
    const char* background = m_Info->m_IsLandmark ? "images/stage/landmark_bg.png" : "images/stage/stage_bg.png";
    // Added from back to front: the shutter has to lie over everything it covers, and the touch
    // blocker over all the rest.
    Node* backdrop = add(StageBackdrop::create(background, pictureArea(*m_Info, false), pictureArea(*m_Info, true)));
    m_PictureHolder = add(Node::create());
    m_Hud = add(GamePanel::create());
    m_EffectLayer = add(Node::create());
    m_RedFlash = add(kit::ninePatch("images/stage/time_out.png", {95, 95, 10, 10},
                                    {config->m_ContentWidth, config->m_ContentHeight}),
                     GameConfig::center());
    m_RedFlash->setOpacity(0);
    m_RedFlash->setVisible(false);
    m_Shutter = add(ScreenShutter::create(m_Info->m_IsLandmark));
    m_Shutter->setCovered({backdrop, m_PictureHolder, m_Hud, m_EffectLayer});
    m_TouchBlocker = add(Layer::create());

    SoundManager::getInstance()->playBgm(BGM_STAGE);
    return true;
}

void StageMain::onEnter()
{
    // The listeners are in place before onUpdate starts the first step.
    BaseLayer::onEnter();
    listen("spot_it", [this](const Event& event) { onSpotItHandler(event); });
    listen("spot_miss", [this] { onTimeEffectHandler(); });
    listen("update_time_effect", [this] { onTimeEffectHandler(); });
    listen("stage_completed", [this] { onStageCompleted(); });
    listen("pause", [this](const Event& event) { onPauseHandler(event); });
    listen("resume", [this](const Event& event) { onResumeHandler(event); });
    listen("quit", [this] { onQuitHandler(); });
    listen("retry", [this] { onRetryHandler(); });
    listen("out_of_time", [this] { onOutOfTime(); });
    listen("time_bonus_completed", [this] { onTimeBonusCompleted(); });
    listen("item_use", [this](const Event& event) { onItemUseHandler(event); });
    listen("stage_abandoned", [this] { awaitNextScene(); });
    onUpdate();
}

void StageMain::onExit()
{
    // A lost connection can end the scene in mid-play, and the next stage must not start out playing.
    if (isPlaying())
        m_GameMode = GAME_MODE_PAUSED;
    BaseLayer::onExit();
}

// Takes the opposite of what its name suggests: true blocks touches with a swallowing layer, false
// lets them through again.
void StageMain::setTouchEnabled(bool blocking)
{
    // Dropping the old listener first keeps repeated calls from stacking up several.
    m_TouchBlocker->stopListening();
    if (blocking) {
        m_TouchBlocker->listenToTouches(
            {.began = [this](Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
        cancelTouch();
    }
}

void StageMain::showPopup(BasePopup* popup, void (StageMain::*onClosed)(const Result&))
{
    popup->m_CloseCallback = whileAlive(this, onClosed);
    GameManager::getInstance()->showPopup(popup, false);
}

// The start of a step.

void StageMain::onUpdate()
{
    m_PictureHolder->removeChildren();
    m_Hud->onUpdate();

    for (const bool right : {false, true}) {
        const Rect area = pictureArea(*m_Info, right);
        // Index 0 is the left picture, 1 the right. ScreenMain has its origin at the top-left
        // corner, hence the area's maxY.
        m_Screens[right] = m_PictureHolder->add(ScreenMain::create(right), {area.x, area.maxY()});
    }

    // A pause during the opening drops the shutter's callback; this phase tells onResumeHandler to
    // pass it again.
    m_Phase = Phase::Opening;
    m_Shutter->openShutter([this] { onShutterOpen(); }, true);
}

void StageMain::onShutterOpen()
{
    // A player who has cleared no stage gets the tutorial first. The early return leaves out
    // "game_start", and finding begins only when the tutorial closes.
    if (m_Info->m_Step == 1 && UserInfo::getInstance()->m_Stage == 0) {
        m_Phase = Phase::Tutorial;
        cancelTouch();
        GameManager::getInstance()->showTutorial(GameTutorial::create({TUTORIAL_STAGE_SCREEN, TUTORIAL_STAGE_HINT}, 0));
        listen("tutorial_close", [this] { onTutorialClose(); });
        return;
    }

    // Later steps go straight to finding, so boosters that wait for "game_start" appear once in a
    // stage.
    if (m_Info->m_Step == 1)
        dispatch("game_start");
    startFinding();
}

void StageMain::onTutorialClose()
{
    // The start popup of a retry has a tutorial too, and its end starts nothing.
    if (m_Phase == Phase::Tutorial)
        startFinding();
}

void StageMain::startFinding()
{
    m_Phase = Phase::Finding;
    m_GameMode = GAME_MODE_PLAYING;
}

// During a step.

void StageMain::onSpotItHandler(const Event& event)
{
    const auto* id = event.payload<std::string>();
    if (!id)
        return;

    m_Info->onSpotIt(*id);
    for (ScreenMain* screen : m_Screens)
        screen->setSpotIt(*id);
}

void StageMain::onTimeEffectHandler()
{
    // A second miss restarts the flash instead of running two against each other.
    m_RedFlash->stopActions();
    m_RedFlash->run(sequence(show(), fadeIn(0.2f), wait(0.1f), fadeOut(0.1f), hide()));
}

void StageMain::onItemUseHandler(const Event& event)
{
    const auto* use = event.payload<ItemUse>();
    if (!use || m_Info->getItemLeftCount() == 0)
        return;

    // Picked once and given to both pictures, since a random choice for each could point at two
    // different places.
    const std::string id = m_Info->getItemHint();
    for (ScreenMain* screen : m_Screens)
        screen->useItemHint(id);
    SoundManager::getInstance()->playSound("sound/stage/item_hint.mp3");

    const int item = StringUtil::getStoI(use->item);
    // Nothing is reported for a hint that stage 1 gives away or that a rewarded video paid for.
    const bool free = (use->free == "1" && m_Info->hasFreeHints()) || use->item == kRewardedVideo;
    if (item >= 1 && !free)
        reportItemUse(*m_Info, item, [](bool answered, JsonDocument& answer) {
            // The new item counts come from the answer, so without one the player's items stay
            // unchanged.
            if (answered)
                UserInfo::getInstance()->setUserItem(JsonUtil::getMember(answer, "items"));
        });
}

void StageMain::onPauseHandler(const Event& event)
{
    if (!keepsMusic(event))
        SoundManager::getInstance()->pauseBgm();
    // m_Phase is left alone, as onResumeHandler goes by it to know what the pause interrupted.
    m_GameMode = GAME_MODE_PAUSED;
    m_Shutter->closeShutter(false, m_Info->m_Step);
}

void StageMain::onResumeHandler(const Event& event)
{
    const bool withSound = !keepsMusic(event);
    if (withSound)
        SoundManager::getInstance()->resumeBgm();
    // In any other phase the mode stays paused: an opening or a tutorial sets it through
    // startFinding when it is done.
    if (m_Phase == Phase::Finding)
        m_GameMode = GAME_MODE_PLAYING;

    // The pause cut the opening short, so the step has yet to start.
    if (m_Phase == Phase::Opening)
        m_Shutter->openShutter([this] { onShutterOpen(); }, withSound);
    else
        m_Shutter->openShutter({}, withSound);
}

void StageMain::onOutOfTime()
{
    // Set first, so that a "resume" arriving now can't set the clock going again.
    m_Phase = Phase::Over;
    onPauseHandler({});

    // The HUD lies under the closing shutter, where its buttons would raise a second popup.
    setTouchEnabled(true);
    // Half a second is the time the blades need to close.
    schedules().after("time-over", 0.5f, [this](float) {
        setTouchEnabled(false);
        showPopup(OutOfPopup::create(POPUP_TIME_OVER, m_Info->m_Stage, false), &StageMain::onOutofPopUpCallback);
    });
}

void StageMain::onOutofPopUpCallback(const Result& result)
{
    // Going on takes a positive result that names this very stage; anything else ends the stage as
    // failed.
    if (!result.ok || result.value != m_Info->m_Stage) {
        onStageFinishFailed();
        return;
    }

    reportItemUse(*m_Info, ITEM_ONE_MORE_TIME);
    // Must be set before "resume", whose handler returns to playing only in the Finding phase.
    m_Phase = Phase::Finding;
    dispatch("onemore_chance");
    dispatch("resume");
}

// The end of a step.

void StageMain::onStageCompleted()
{
    setTouchEnabled(true);
    m_Phase = Phase::Over;
    m_GameMode = GAME_MODE_COMPLETED;

    if (m_Info->isLastStep()) {
        SoundManager::getInstance()->stopBgm();
        showPopup(StageClear::create(), &StageMain::onTimeBonus);
        return;
    }

    SoundManager::getInstance()->playSound("sound/stage/stage_next.mp3");
    GameManager::getInstance()->removeTutorial();
    // m_Step rises only in onNextStep, so the banner has to be told the coming number. The blades
    // meet after 0.5 seconds, the banner arrives after 1, and the step changes after 2.
    m_Shutter->closeShutter(true, m_Info->m_Step + 1);
    // Decoded behind the closed shutter, the next picture leaves the step's first frame less to do.
    schedules().after("preload", kPreloadSeconds, [this](float) {
        ImageManager::getTexture(StageFiles::stepPicture(m_Info->m_Stage, m_Info->m_IsLandmark, m_Info->m_Step + 1));
    });
    scheduleNotice(kNextStepSeconds);
}

void StageMain::scheduleNotice(float seconds)
{
    schedules().after("notice", seconds, [this](float) { onNoticeDelayCall(); });
}

void StageMain::onNoticeDelayCall()
{
    setTouchEnabled(false);
    if (!m_Info->isLastStep()) {
        onNextStep();
        return;
    }

    m_Info->onStageComplete();
    // Starts the two-call sequence of onStageFinished afresh.
    m_FinishCount = 0;
    m_Completed = true;
    onStageFinished({});
}

void StageMain::onNextStep()
{
    GameManager* manager = GameManager::getInstance();
    manager->removeTutorial();
    manager->removeAllPopup();

    // The info moves on first, because onUpdate builds the pictures and the HUD from its current
    // step.
    m_Info->onNextStep();
    onUpdate();
}

// The end of the stage.

void StageMain::onTimeBonus(const Result&)
{
    m_EffectLayer->add(ColorLayer::create({kBlack, 127}));
    // Adds a sparkle 20 times a second, while onTimeBonusSchedule clears away the finished ones.
    schedules().every("sparkles", 0.05f, [this](float dt) { onTimeBonusSchedule(dt); });
    scheduleNotice(0.5f);
}

void StageMain::onTimeBonusSchedule(float)
{
    // A sparkle hides itself when it has finished.
    for (Node* effect : std::vector(m_EffectLayer->children()))
        if (!effect->isVisible())
            effect->removeFromParent();
    m_EffectLayer->add(sparkle());
}

void StageMain::onTimeBonusCompleted()
{
    SoundManager::getInstance()->stopSound();
    scheduleNotice(1);
}

void StageMain::onQuitHandler()
{
    GameManager::getInstance()->removeTutorial();
    onStageFinishFailed();
}

void StageMain::onRetryHandler()
{
    onStageFinishFailed();
}

// Serves a refused extra chance, a quit and a retry alike. m_Retry makes onStageFinished offer the
// start popup, also after a result popup has already been shown.
void StageMain::onStageFinishFailed(int)
{
    m_Phase = Phase::Over;
    m_FinishCount = 0;
    m_Completed = false;
    m_Retry = true;
    onStageFinished({});
}

// Called twice for each ending. The first call shows the start or result popup, whose closing
// makes the second; that one loads the stage named in the result, or the map when its value is
// below 1. Further calls do nothing until the count is reset.
void StageMain::onStageFinished(const Result& result)
{
    const int call = m_FinishCount++;
    if (call == 0) {
        SoundManager::getInstance()->stopBgm();
        if (m_Retry)
            showPopup(StageStart::create(m_Info->m_Stage, m_Info->m_IsLandmark, false), &StageMain::onStageFinished);
        else if (m_Completed)
            showPopup(StageComplete::create(m_Info->m_Stage, m_Info->m_IsLandmark), &StageMain::onStageFinished);
    } else if (call == 1) {
        GameManager* manager = GameManager::getInstance();
        if (result.value >= 1)
            manager->stageLoading(result.value, result.ok, result.text);
        else
            manager->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
        awaitNextScene();
    }
}

// With neither a network nor a usable local store the next scene never loads. The pause menu then offers the ways on.
void StageMain::awaitNextScene()
{
    // Looks every quarter of a second whether this scene is still the current one, with no popup
    // open and no request queued. Until all of that holds, the next scene may yet come or the
    // player already has a choice.
    schedules().every("leaving", 0.25f, [this](float) {
        const GameManager* manager = GameManager::getInstance();
        if (manager->getCurrentScene() != parent() || manager->hasPopup() || NetworkHandler::getInstance()->hasQueue())
            return;

        // Stopped before the pause menu opens, so the menu isn't raised again once the player
        // closes it.
        schedules().cancel("leaving");
        StagePause::pauseStage();
    });
}

} // namespace velmora
