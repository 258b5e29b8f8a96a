#pragma once

#include "util/Engine.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

// One difference of a step; x and y place its frame's top-left corner, measured from the picture's.
struct StageItem {
    int x = 0;
    int y = 0;
    int group = 0;
    std::string id;
};

// The stage being played: its steps, the differences still to find, the score and the boosters.
class StageInfo : public Object {
public:
    static constexpr int kStepCount = 5;

    // The stage's frame sheet must be loaded: a candidate without a frame is never drawn.
    static StageInfo* create(int stage, const std::string& definition, int step, bool isLandmark, int playcount);

    // The stage that GameManager loaded last; null before the first and while the next one loads.
    static StageInfo* running();

    // "Stage 7" or the landmark's name, in the player's language.
    static std::string titleOf(int stage, bool isLandmark);

    void onInfoUpdate(int stage, const std::string& definition, int step, bool isLandmark, int playcount);
    // Picks the differences of the current step, using up its candidates.
    void onUpdate();
    void onNextStep();
    // Dispatches "stage_completed" when the step has no difference left.
    void onSpotIt(const std::string& id);
    // Turns the score into stars; a finished stage earns at least one.
    void onStageComplete();

    // A remaining difference at random, or "".
    std::string getItemHint() const;
    int getItemLeftCount() const { return static_cast<int>(m_StageItems.size()); }
    // The remaining ids, each followed by a comma.
    std::string getNotFindID() const;

    bool isLastStep() const { return m_IsLandmark || m_Step >= kStepCount; }
    int starsFor(int score) const { return score >= m_Star3Score ? 3 : score >= m_Star2Score ? 2 : 1; }
    // Stage 1 gives its hints away.
    bool hasFreeHints() const { return m_Stage == 1 && !m_IsLandmark; }
    std::string frameName(const std::string& id) const;

    int m_PlayCount = 0;
    int m_Episode = 0;
    int m_Stage = 0; // the landmark's number on a landmark stage
    int m_Star = 0;  // the player's earlier stars, until onStageComplete
    int m_Step = 0;
    int m_Score = 0;
    int m_TimeBonusScore = 0;
    int m_Star1Score = 0;
    int m_Star2Score = 0;
    int m_Star3Score = 0;
    int m_MissCount = 0;
    bool m_UseCombo = false;
    bool m_UseShield = false;
    bool m_UseTime = false;
    int m_SpotCount = 0;
    int m_AdHintCount = 0;
    bool m_IsLandmark = false;
    std::vector<StageItem> m_StageItems;
    std::string m_PlayIdx;

private:
    void readDefinition(const std::string& definition);
    void drawSpots(std::vector<StageItem> pool);

    std::array<std::vector<StageItem>, kStepCount> m_StepDefinitions;
};

} // namespace velmora
