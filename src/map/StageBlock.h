#pragma once

#include "map/MapPin.h"

namespace velmora {

class MapPieces;

// The pin of one stage, with its number and stars; a tap dispatches "stage_click" with the number.
class StageBlock : public MapPin {
public:
    static StageBlock* create(int stage) { return make<StageBlock>(stage); }
    bool initWithParams(int stage);

    int stage() const { return m_Stage; }

private:
    struct Slope;

    void addNumber(const MapPieces& pieces, const Slope& slope);
    void addStars(const MapPieces& pieces, const Slope& slope);
    bool onBlockTouchBegan(const Touch& touch) { return isHit(touch); }
    void onBlockTouchEnded(const Touch& touch);

    int m_Stage = 0;
};

} // namespace velmora
