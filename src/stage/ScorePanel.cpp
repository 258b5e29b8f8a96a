/*
 * Turns finds into points and shows the score, the stars and the combo. Each "spot_it" raises the
 * combo, refills its time, adds points and copies the total to the StageInfo. A 0.1-second tick
 * drains the combo time and ends the combo at zero; a miss only empties the time and leaves the
 * ending to that tick. The time bonus is summed apart from the score and joined to it only for
 * display.
 */
#include "stage/ScorePanel.h"

#include "data/GameConfig.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "ui/Kit.h"
#include "ui/SpriteAnimation.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kComboSeconds = 5;
constexpr float kBoostedComboSeconds = 8;
constexpr int kPointsPerFind = 100;
constexpr int kPointsPerLandmarkFind = 500;
constexpr int kPointsPerBonusSecond = 50;
constexpr int kScoreBarWidth = 126;

void fill(Sprite* bar, float width)
{
    // Cutting the texture rectangle shows the left part of the bar instead of squeezing the whole
    // picture.
    bar->setTextureRect({0, 0, width, 20});
}

Sprite* emptyBar(const std::string& file)
{
    Sprite* bar = kit::picture(file);
    bar->setAnchor({0, 0.5f});
    fill(bar, 0);
    return bar;
}

Sprite* digit(int value)
{
    // The value picks the frame of the strip directly, so it must be a single digit.
    SpriteAnimation* digits = kit::strip("images/stage/combo_num.png", {64, 76});
    digits->changeFrame(value);
    return digits;
}

} // namespace

bool ScorePanel::initWithParams(bool isLandmark, bool useCombo)
{
    m_Info = StageInfo::running();
    m_IsLandmark = isLandmark;
    m_ComboWindow = useCombo ? kBoostedComboSeconds : kComboSeconds;
    // The thresholds must rise from first to last: the last one sets the full length of the score
    // bar, and the stars light in this order.
    m_Thresholds = {m_Info->m_Star1Score, m_Info->m_Star2Score, m_Info->m_Star3Score};

    const float middle = GameConfig::center().x;
    add(kit::text("top_txt_combo", {110, 25}, "ui_sans_001", 20, ALIGN_LEFT_MIDDLE), {middle + 320, -15});
    m_ComboBackground =
        add(kit::ninePatch("images/stage/combo_bg.png", {20, 12, 76, 0}, {96, 24}), {middle + 263, -42});
    m_ComboBackground->setAnchor({0, 0.5f});
    m_ComboBar = add(emptyBar("images/stage/combo_bar.png"), {middle + 263, -42});

    add(kit::text("top_txt_score", {50, 25}, "ui_sans_001", 20, ALIGN_LEFT_MIDDLE), {middle + 417, -15});
    m_ScoreText = add(kit::label("0", {75, 25}, "ui_sans_002", 24, ALIGN_RIGHT_MIDDLE), {middle + 480, -16});
    add(kit::picture("images/stage/score_bg.png"), {middle + 451, -42});
    m_ScoreBar = add(emptyBar("images/stage/score_bar.png"), {middle + 388, -42});
    if (!isLandmark)
        addStarMarks();

    listen("spot_it", [this] { onSpotItHandler(); });
    listen("spot_miss", [this] { onSpotMissHandler(); });
    if (useCombo)
        listen("game_start", [this] { onGameStart(); });
    return true;
}

void ScorePanel::addStarMarks()
{
    for (int star = 0; star < kMaxStars; ++star) {
        // The last star stands at the end of the bar, where no dividing mark is needed.
        if (star < kMaxStars - 1)
            add(kit::picture("images/stage/bar.png"), {starPosition(star).x, -42});
        add(kit::picture("images/stage/star_bg.png"), starPosition(star));
    }
}

// Past the three-star score the bar runs on beyond its frame, as far as the score goes.
float ScorePanel::barShare(int score) const
{
    const int full = m_Thresholds.back();
    // The casts avoid an integer division that would give 0 below the full score. 5000 of 10000
    // gives 0.5, a bar 63 wide. A full score of 0 or less counts as a full bar, which avoids
    // dividing by zero.
    return full > 0 ? std::max(static_cast<float>(score) / static_cast<float>(full), 0.f) : 1;
}

Vec2 ScorePanel::starPosition(int index) const
{
    // With thresholds of 2000 and 8000, the first star is 126 * 0.25 = 31.5 right of the bar's
    // start, and the resulting x is cut to a whole number.
    return {std::trunc(m_ScoreBar->position().x + kScoreBarWidth * barShare(m_Thresholds[index])), -52};
}

void ScorePanel::onSpotItHandler()
{
    // The count goes up before it multiplies, so the first find already scores. Three finds in one
    // combo on a normal stage give 100 + 200 + 300 = 600 points.
    ++m_ComboCount;
    m_ComboTimeLeft = m_ComboWindow;
    m_Score += m_ComboCount * (m_IsLandmark ? kPointsPerLandmarkFind : kPointsPerFind);
    m_Info->m_Score = m_Score;
    schedules().every("combo", 0.1f, [this](float dt) { onTimeUpdate(dt); });

    showScore(m_Score);
    if (!m_IsLandmark)
        lightNextStar();
    onCreateCombo();
}

void ScorePanel::showScore(int score)
{
    fill(m_ScoreBar, kScoreBarWidth * barShare(score));
    m_ScoreText->setText(StringUtil::getStringToPrice(score));
}

void ScorePanel::lightNextStar()
{
    // The count is compared first, since with all stars lit the index would run past the
    // thresholds.
    if (m_StarsLit == kMaxStars || m_Score < m_Thresholds[m_StarsLit])
        return;

    // The star is placed at the current index, and the count then moves on to the next threshold.
    Sprite* star = add(kit::picture("images/stage/icon_star.png"), starPosition(m_StarsLit++));
    star->setScale(3);
    star->run(scaleTo(0.4f, 1, Ease::BackInOut));
}

void ScorePanel::onTimeUpdate(float dt)
{
    // The combo time stands still while the stage clock does, but the bar is still redrawn and an
    // emptied combo still ends.
    if (StageMain::isTimeRunning())
        m_ComboTimeLeft = std::max(m_ComboTimeLeft - dt, 0.f);
    // The background is read on every tick because onGameStart widens it. At 96 wide with 2.5 of 5
    // seconds left, the bar is 93 * 0.5 = 46.5 wide.
    fill(m_ComboBar, (m_ComboBackground->width() - 3) * m_ComboTimeLeft / m_ComboWindow);

    if (m_ComboTimeLeft <= 0) {
        schedules().cancel("combo");
        m_ComboCount = 0;
    }
}

void ScorePanel::onGameStart()
{
    Sprite* booster = add(kit::picture("images/stage/effect_combo.png"), {GameConfig::center().x + 230, -36});
    booster->setScale(3);
    booster->run(scaleTo(0.3f, 1, Ease::BackIn));
    // The left anchor makes the background grow to the right, so the bar's start still fits.
    m_ComboBackground->setSize({116, 24});
}

void ScorePanel::onCreateCombo()
{
    // Positions in this panel run downwards from its top, so the centre's y is negated.
    Node* combo = add(Node::create(), GameConfig::center() * Vec2(1, -1));
    combo->setCascading(true);
    combo->add(kit::picture("images/stage/combo_txt.png"), {0, -30});
    if (m_ComboCount < 10) {
        combo->add(digit(m_ComboCount), {0, 38});
    } else {
        // Only the last two digits are shown: 12 gives 1 and 2, and 123 would give 2 and 3.
        combo->add(digit(m_ComboCount / 10 % 10), {-30, 38});
        combo->add(digit(m_ComboCount % 10), {20, 38});
    }

    combo->setScale(0);
    combo->setOpacity(0);
    combo->run(sequence(together(scaleTo(0.12f, 1.3f, Ease::BackOut), fadeIn(0.12f)), wait(0.2f),
                        together(moveBy(0.2f, {0, 50}), fadeOut(0.2f)),
                        call([this, combo] { onAnimationCompleted(combo); })));
}

void ScorePanel::onTimeBonusHandler(const Event& event)
{
    // An event without a payload is ignored. Otherwise 12 seconds add 600 points, and repeated
    // events add up.
    const int* seconds = event.payload<int>();
    if (!seconds)
        return;

    m_TimeBonus += *seconds * kPointsPerBonusSecond;
    m_Info->m_TimeBonusScore = m_TimeBonus;
    showScore(m_Score + m_TimeBonus);
}

} // namespace velmora
