#pragma once

#include "stage/StagePopup.h"

namespace velmora {

// The result of the running stage: shows its score and stars, reports the play, and leads on to the map or a retry.
// Retry dispatches "retry" in place of calling the close callback.
class StageComplete : public StagePopup {
public:
    static StageComplete* create(int stage, bool isLandmark) { return make<StageComplete>(stage, isLandmark); }
    bool initWithParams(int stage, bool isLandmark);

private:
    void addLandmark();
    void addScore(int penalty);
    void addStars();
    void addTotal();
    void createButtons();
    // Hides the star or badge, and drops it into its place from that many times its own size.
    void stamp(Node* mark, float delay, float fromScale, float toScale);
    void onStarAniCompleted();

    void onEnter() override;
    void onRequestCompleted(bool answered, JsonDocument& answer);
    // Enables the buttons.
    void addButton();

    void onNextHandler();
    void onShareHandler();
    void onRetryHandler();

    int totalScore() const { return m_Score + m_TimeBonusScore; }

    SpriteButton* m_NextButton = nullptr;
    SpriteButton* m_ShareButton = nullptr; // none on a landmark stage
    SpriteButton* m_RetryButton = nullptr;
    int m_Score = 0; // less the penalty for misses, once that is shown
    int m_TimeBonusScore = 0;
    int m_MissCount = 0;
    int m_StarCount = 0;
    bool m_IsNewestStage = false; // the map goes straight on to the following stage
};

} // namespace velmora
