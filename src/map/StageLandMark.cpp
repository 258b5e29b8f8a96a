/*
 * Reads two facts, whether the landmark has a count of its own and whether its stages have stars,
 * and picks one of three looks from them. Built wins over locked, so a landmark with a count keeps
 * its building even if one of its stages lacks a star. Otherwise one star on each of those stages
 * turns the lock into the bouncing spot.
 */
#include "map/StageLandMark.h"

#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "map/MapPieces.h"
#include "ui/SoundManager.h"

#include <fmt/core.h>

namespace velmora {

bool StageLandMark::initWithParams(int landmark)
{
    m_Landmark = landmark;
    const MapPieces& pieces = MapPieces::ofPage((landmark - 1) / kLandmarksPerEpisode + 1);
    m_Locked = !stagesHave(1, landmark);
    // The flag is true for a landmark's count; stagesHave passes false for an ordinary stage.
    const bool built = UserInfo::getInstance()->getStageCount(landmark, true) > 0;

    add(pieces.piece("images/episode/landmark_stone.png"));
    if (built || !m_Locked)
        add(pieces.piece("images/episode/landmark_stone_clear.png"));
    if (built)
        addBuilding(pieces);
    else if (m_Locked)
        add(pieces.piece("images/episode/landmark_lock.png"), {-1, 17});
    else
        addSpot(pieces);

    listenToTouches({.began = [this](Touch& touch) { return onLandMarkTouchBegan(touch); },
                     .ended = [this](Touch& touch) { onLandMarkTouchEnded(touch); },
                     .swallows = true});
    return true;
}

bool StageLandMark::stagesHave(int stars, int landmark)
{
    // Stops before the next landmark's first stage; one stage that falls short settles the answer.
    for (int stage = firstStageOfLandmark(landmark); stage < firstStageOfLandmark(landmark + 1); ++stage)
        if (UserInfo::getInstance()->getStageCount(stage, false) < stars)
            return false;
    return true;
}

void StageLandMark::addBuilding(const MapPieces& pieces)
{
    const Vec2 ground{0, -26};
    Sprite* building = add(pieces.piece(fmt::format("images/episode/landmark/{}.png", m_Landmark)), ground);
    // Anchored at its foot, so that buildings of different heights stand on the same ground.
    building->setAnchor({0.5f, 0});
    if (m_Landmark != MapNews::m_UpdateLandmark)
        return;

    // The landmark in the news drops from 50 to -26 and bounces as it lands.
    building->setY(50);
    building->run(moveTo(0.6f, ground, Ease::BounceOut));
    SoundManager::getInstance()->playSound("sound/game/landmark_build.mp3");
}

void StageLandMark::addSpot(const MapPieces& pieces)
{
    Node* holder = add(Node::create(), {0, 42});
    holder->add(pieces.piece("images/episode/landmark_spot.png"));
    holder->add(pieces.piece("images/episode/landmark_spot_glow.png"))
        ->run(forever(sequence(fadeIn(0.8f), fadeOut(0.8f))));
    // The two moves cancel out, so the spot does not drift however often they repeat.
    holder->run(forever(sequence(moveBy(0.8f, {0, 15}, Ease::SineOut), moveBy(0.8f, {0, -15}, Ease::SineIn))));
}

void StageLandMark::onLandMarkTouchEnded(const Touch& touch)
{
    if (isHit(touch))
        dispatch("landmark_stage_click", &m_Landmark);
}

} // namespace velmora
