#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A window on a larger container, which a finger drags; it coasts when let go and bounces back from its ends.
class ScrollView : public Node {
public:
    enum class Direction { Vertical = 1, Horizontal = 2 };
    enum class Motion { Dragged, ContainerMoved, CameToRest };

    // The container is at least as large as the view, and starts with its top left in view.
    static ScrollView* create(Size size, Direction direction, Size innerSize)
    {
        return make<ScrollView>(size, direction, innerSize);
    }
    bool init(Size size, Direction direction, Size innerSize);

    // What scrolls is added to this, and placed from its bottom left.
    Node* container() const { return m_Container; }
    Direction direction() const { return m_Direction; }

    // 0 is the top or the left end and 100 the other; moves at an even pace.
    void scrollToPercent(float percent, float seconds);

protected:
    virtual void onMotion(Motion /*motion*/) {}

    void drawTree(Renderer& renderer, const Paint& paint) override;
    bool passesTouchToChildren(Vec2 location) const override;

private:
    // The distance scrolled from the start; beyond 0 and `range` while the view is stretched.
    void setOffset(float offset);
    float range() const;
    float overshoot() const;
    float along(Vec2 location) const;

    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void coast(float dt);

    Node* m_Container = nullptr;
    Direction m_Direction = Direction::Vertical;
    float m_Offset = 0;
    float m_Finger = 0;
    float m_DraggedThisFrame = 0;
    float m_Speed = 0;
};

} // namespace engine
