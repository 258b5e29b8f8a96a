#pragma once

#include "data/MapNews.h"
#include "engine/scene/StillLayer.h"
#include "frame/BaseLayer.h"
#include "ui/BasePopup.h"

namespace velmora {

class OptionList;

// The episode map, to which the player returns between stages; each visit has a layer of its own.
class EpisodeMain : public BaseLayer, public MapNews {
public:
    static Scene* createScene() { return sceneOf(make<EpisodeMain>()); }
    bool init();

    // Every popup that this visit had for the player has been opened.
    bool hasToldAllNews() const { return m_PopupStep >= POPUP_STEP_COUNT; }

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

private:
    // What the map goes through once the pointer has arrived, one popup at a time.
    enum PopupStep : int {
        POPUP_STEP_ADMIN_GIFT,
        POPUP_STEP_EMPTY_1,
        POPUP_STEP_EMPTY_2,
        POPUP_STEP_DAILY_STAMP,
        POPUP_STEP_EMPTY_4,
        POPUP_STEP_OFFER,
        POPUP_STEP_ITEM_UNLOCK,
        POPUP_STEP_LANDMARK_ACHIEVED,
        POPUP_STEP_ALL_LANDMARK,
        POPUP_STEP_LANDMARK_REWARD,
        POPUP_STEP_RATE,
        POPUP_STEP_DOWNLOAD,
        POPUP_STEP_PASSPORT,
        POPUP_STEP_AUTO_PLAY,
        POPUP_STEP_COUNT,
    };

    void addHud();
    void open(BasePopup* popup, void (EpisodeMain::*onClosed)(const Result&) = nullptr);

    void onStageClickHandler(const Event& event);
    void onLandMarkStageClickHandler(const Event& event);
    // Offers to start m_PlayedStage, after the download of its pack if that is missing.
    void onPlayStage(bool landmark);
    void onStageStart(const Result& download);
    void onStageStartCallback(const Result& choice);
    void showPopupOutOfLife(int stage, bool landmark);

    void onOpenGoogleGameService();
    void onOpenSetting();
    void onOpenCityMap();
    void onOpenPassPort();

    // No button of the present map leads to these.
    void onOpenMessage();
    void onOpenLeaderBoard();
    void onUpdateInboxCount();

    // The popups of a return, in EpisodeMainNews.cpp.
    void onStageMoveCompleted();
    void onShowPopup(const Result& previous);
    // Null when the step has nothing to wait for.
    BasePopup* runStep(PopupStep step, const Result& previous);
    BasePopup* itemUnlock();
    BasePopup* passport();
    void startPendingStage();

    // The sea, and the land and road that the map puts on it.
    StillLayer* m_Ground = nullptr;
    OptionList* m_OptionList = nullptr;
    Node* m_InboxBadge = nullptr;
    int m_PopupStep = POPUP_STEP_ADMIN_GIFT;
    bool m_ItemUnlockShown = false;
    bool m_CameForLandmark = false;
};

} // namespace velmora
