#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Sprite.h"
#include "util/Engine.h"

#include <array>

namespace velmora {

class StageInfo;
class TextBox;

// Keeps and shows the score: each find is worth more the longer the combo, which a miss or a slow find ends.
class ScorePanel : public Node {
public:
    static ScorePanel* create(bool isLandmark, bool useCombo) { return make<ScorePanel>(isLandmark, useCombo); }
    bool initWithParams(bool isLandmark, bool useCombo);

    void onSpotItHandler();
    void onSpotMissHandler() { m_ComboTimeLeft = 0; }
    void onGameStart();
    void onTimeUpdate(float dt);
    void onCreateCombo();
    void onAnimationCompleted(Node* combo) { combo->removeFromParent(); }
    // The payload is an int: the seconds to turn into points.
    void onTimeBonusHandler(const Event& event);

private:
    void addStarMarks();
    void showScore(int score);
    void lightNextStar();
    // How much of the score bar a score fills, from 0 to 1.
    float barShare(int score) const;
    Vec2 starPosition(int index) const;

    Ref<StageInfo> m_Info;
    bool m_IsLandmark = false;
    float m_ComboWindow = 0;
    float m_ComboTimeLeft = 0;
    int m_ComboCount = 0;
    int m_Score = 0;
    int m_TimeBonus = 0;
    std::array<int, kMaxStars> m_Thresholds{};
    int m_StarsLit = 0;

    Node* m_ComboBackground = nullptr;
    Sprite* m_ComboBar = nullptr;
    Sprite* m_ScoreBar = nullptr;
    TextBox* m_ScoreText = nullptr;
};

} // namespace velmora
