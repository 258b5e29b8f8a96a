#pragma once

#include "frame/BaseLayer.h"
#include "ui/BasePopup.h"

#include <array>

namespace velmora {

class GamePanel;
class ScreenMain;
class ScreenShutter;
class StageInfo;

enum GameMode : int {
    GAME_MODE_NONE = 0,
    GAME_MODE_PLAYING = 1,
    GAME_MODE_PAUSED = 2, // also out of time
    GAME_MODE_COMPLETED = 4,
};

// The scene of a running stage: it leads from step to step, through pauses and hints, to the result and on to the
// next scene.
class StageMain : public BaseLayer {
public:
    // As the payload of "pause" and "resume", it leaves the audio alone.
    static inline const std::string kKeepMusic = "0";

    static Scene* createScene();
    static StageMain* create() { return make<StageMain>(); }
    bool init();

    // Taps count only while the stage is playing.
    static bool isPlaying() { return m_GameMode == GAME_MODE_PLAYING; }
    // The timers also stand still behind a popup about the connection, which comes without a pause.
    static bool isTimeRunning();
    static inline GameMode m_GameMode = GAME_MODE_NONE;

    // True switches on the blocker, which swallows every touch on the stage and its HUD.
    void setTouchEnabled(bool blocking);
    void onNextStep();
    // First opens the popup that ends the stage; as that popup's close callback, loads what the player chose.
    void onStageFinished(const Result& result);
    void onStageFinishFailed(int = 0);

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Where the step stands. A pause can fall on any of these, and play goes on only from Finding.
    enum class Phase { Opening, Tutorial, Finding, Over };

    void onUpdate();
    void onShutterOpen();
    void onTutorialClose();
    void startFinding();
    bool onTouchBegan(Touch&) { return true; }

    void onSpotItHandler(const Event& event);
    void onTimeEffectHandler();
    void onItemUseHandler(const Event& event);
    void onPauseHandler(const Event& event);
    void onResumeHandler(const Event& event);
    void onQuitHandler();
    void onRetryHandler();
    void onOutOfTime();
    void onOutofPopUpCallback(const Result& result);

    void onStageCompleted();
    void onTimeBonus(const Result&);
    void onTimeBonusSchedule(float dt);
    void onTimeBonusCompleted();
    void scheduleNotice(float seconds);
    void onNoticeDelayCall();
    void awaitNextScene();
    void showPopup(BasePopup* popup, void (StageMain::*onClosed)(const Result&));

    Ref<StageInfo> m_Info; // held, since loading the next stage lets go of it while this scene still shows
    Phase m_Phase = Phase::Opening;
    int m_FinishCount = 0;
    bool m_Completed = false;
    bool m_Retry = false;

    std::array<ScreenMain*, 2> m_Screens{};
    Node* m_PictureHolder = nullptr;
    GamePanel* m_Hud = nullptr;
    Node* m_EffectLayer = nullptr;
    Node* m_RedFlash = nullptr;
    ScreenShutter* m_Shutter = nullptr;
    Node* m_TouchBlocker = nullptr;
};

} // namespace velmora
