#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// One day of the daily stamp card, around this node's origin; it starts as not yet due.
class DailyStampItem : public Node {
public:
    enum State : int { kCollected = 0, kDue = 1 };

    static DailyStampItem* create(int day) { return make<DailyStampItem>(day); }
    bool initWithParams(int day);

    // The due day shows the count, or the reward table's when it is below 1. Any other state empties the cell.
    void onUpdate(int state, int count);

private:
    Node* getDailyItem() const;
    void addTitle(float y);

    Node* m_Holder = nullptr;
    int m_Day = 1;
};

} // namespace velmora
