/*
 * Assembles a stage's map pin in one pass from the stage number and the player's progress. One
 * Slope is chosen at the start and handed to both helpers, so the sheet, the digits and the stars
 * lean the same way. Progress is read only while the pin is built, so a later change does not show
 * on it.
 */
#include "map/StageBlock.h"

#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "map/MapPieces.h"
#include "util/CommonUtil.h"

#include <algorithm>

namespace velmora {

// How a pin is laid out along one of the two directions in which the ring's sides run.
struct StageBlock::Slope {
    // 1 or -1: the x scale of the sheet and the stars, and the sign of the digits' vertical step.
    float mirror;
    const char* digits;
    Vec2 number;
    Vec2 stars[kMaxStars];
};

bool StageBlock::initWithParams(int stage)
{
    static const Slope kSlopes[] = {
        {1, MapPieces::kDigits[0], {12, 10}, {{-33, 4}, {-20, -6}, {-7, -16}}},
        {-1, MapPieces::kDigits[1], {-5, 16}, {{7, -18}, {20, -6}, {33, 4}}},
    };
    const UserInfo* user = UserInfo::getInstance();
    // Stages 1 to kStagesPerLandmark form run 0, the next as many run 1, and the parity of the run
    // picks the slope.
    const Slope& slope = kSlopes[(stage - 1) / kStagesPerLandmark % 2];
    m_Stage = stage;
    m_Locked = stage - 1 > user->m_Stage; // the one after the highest cleared is open

    const MapPieces& pieces = MapPieces::ofPage((stage - 1) / kStagesPerEpisode + 1);
    Sprite* sheet = add(pieces.piece(MapPieces::pinSheet()));
    sheet->setScale({slope.mirror, 1});
    if (m_Locked)
        CommonUtil::toGrayScale(sheet);
    addNumber(pieces, slope);
    addStars(pieces, slope);

    listenToTouches({.began = [this](Touch& touch) { return onBlockTouchBegan(touch); },
                     .ended = [this](Touch& touch) { onBlockTouchEnded(touch); },
                     .swallows = true});
    return true;
}

void StageBlock::addNumber(const MapPieces& pieces, const Slope& slope)
{
    Node* holder = add(Node::create(), slope.number);
    holder->setScale(m_Stage < 100 ? 0.6f : m_Stage < 1000 ? 0.5f : 0.4f);

    const std::string digits = std::to_string(m_Stage);
    const Vec2 step{20, -15 * slope.mirror};
    // Starts half the number's length back: on the first slope, 12 begins at (-20, 15) and its
    // second digit lands on (0, 0).
    Vec2 position = step * (static_cast<float>(digits.size()) / -2);
    for (const char digit : digits) {
        holder->add(pieces.piece(slope.digits, digit - '0'), position);
        position += step;
    }
}

void StageBlock::addStars(const MapPieces& pieces, const Slope& slope)
{
    // The cap keeps the index inside Slope::stars.
    const int earned = std::min(UserInfo::getInstance()->getStageCount(m_Stage, false), kMaxStars);
    for (int index = 0; index < earned; ++index) {
        Sprite* star = add(pieces.piece(MapPieces::kStar), slope.stars[index]);
        star->setScale({slope.mirror, 1});
        // The stars of the stage in the news appear one by one, 0.4 seconds apart.
        if (m_Stage == MapNews::m_UpdateStage) {
            star->setVisible(false);
            star->run(sequence(wait(0.4f * static_cast<float>(index)), show()));
        }
    }
}

void StageBlock::onBlockTouchEnded(const Touch& touch)
{
    // A finger that slides off the pin before it lifts makes no click.
    if (isHit(touch))
        dispatch("stage_click", &m_Stage);
}

} // namespace velmora
