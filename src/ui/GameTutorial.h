#pragma once

#include "ui/BaseTutorial.h"

namespace velmora {

enum TutorialStep : int {
    TUTORIAL_FIRST_STAGE = 1,
    TUTORIAL_STAGE_START,
    TUTORIAL_STAGE_SCREEN,
    TUTORIAL_STAGE_HINT,
    TUTORIAL_BOOSTER,
    TUTORIAL_LANDMARK_LOCKED, // the parameter is the landmark
    TUTORIAL_LANDMARK_CHECK,
    TUTORIAL_ALL_STAGE_CLEAR, // the parameter is the episode
};

// Shows tutorial steps one after the other; after the last it dispatches "tutorial_close" and removes itself.
class GameTutorial : public BaseTutorial {
public:
    // Null without a step.
    static GameTutorial* create(const std::vector<int>& steps, int param) { return make<GameTutorial>(steps, param); }
    bool initWithParams(const std::vector<int>& steps, int param);

    void onTutorialUpdate() override;

protected:
    void onEnterFinished() override;

private:
    void addStageScreen();
    void addStageHint();
    void addLandmarkLocked();
    void addLandmarkCheck();
    void onCallbackHandler();

    int m_Step = 0;
    int m_Param = 0;
    std::vector<int> m_Steps; // those still to show
    bool m_Finished = false;
};

} // namespace velmora
