#pragma once

#include "stage/StagePopup.h"

namespace velmora {

// The popup before a stage: its stars, the boosters to take along, the friends' ranking and Play.
// Play's Result holds the arguments of GameManager::stageLoading: `value` the stage, `ok` the landmark flag and
// `text` the boosters. Closed any other way, `value` is 0.
class StageStart : public StagePopup {
public:
    static StageStart* create(int stage, bool isLandmark, bool boosterTutorial)
    {
        return make<StageStart>(stage, isLandmark, boosterTutorial);
    }
    bool initWithParams(int stage, bool isLandmark, bool boosterTutorial);

private:
    void onEnter() override;
    void onClose() override;
    void addStagePanel();
    void addLandmarkPanel();
    void addButtons();
    void showTutorial();

    void onRequestCompleted(bool answered, JsonDocument& answer);
    void onPlayHandler();

    void onFreeBooster();
    void onFreeBoosterCallback(bool rewarded);
    void onBoosterRequestCompleted(bool answered, JsonDocument& answer);
    void onBoosterCallback(const Result& result);

    bool m_BoosterTutorial = false;
    // Whether this popup put a lesson on the scene, which points at its Play.
    bool m_ShowsTutorial = false;
};

} // namespace velmora
