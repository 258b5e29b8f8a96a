#pragma once

#include "map/MapPin.h"

namespace velmora {

class MapPieces;

// The pin of one landmark stage: locked, waiting or built. A tap dispatches "landmark_stage_click" with its number.
class StageLandMark : public MapPin {
public:
    static StageLandMark* create(int landmark) { return make<StageLandMark>(landmark); }
    bool initWithParams(int landmark);

    int landmark() const { return m_Landmark; }

    // Whether each of the five stages before the landmark has at least that many stars.
    static bool stagesHave(int stars, int landmark);

private:
    void addBuilding(const MapPieces& pieces);
    void addSpot(const MapPieces& pieces);
    bool onLandMarkTouchBegan(const Touch& touch) { return isHit(touch); }
    void onLandMarkTouchEnded(const Touch& touch);

    int m_Landmark = 0;
};

} // namespace velmora
