/*
 * Keeps one offset along the scrolling axis and places the container by it. A touch runs through
 * `grab`, `drag` and `letGo`, while a step in each frame smooths the finger's speed, which `coast`
 * then uses up. Each motion takes over the schedule of the one before, so a new touch stops a
 * coasting view.
 */
#include "engine/scene/ScrollView.h"

#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Dragging, coasting and scrolling by itself exclude each other, so they share one schedule.
constexpr const char* kMotion = "scroll";

constexpr float kStretchResistance = 0.5f;
constexpr float kRestingSpeed = 10; // design units a second

// Rates of decay, in e-foldings a second.
constexpr float kSpeedSmoothing = 30;
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;

} // namespace

bool ScrollView::init(Size size, Direction direction, Size innerSize)
{
    setSize(size);
    m_Direction = direction;
    m_Container = add(Node::create());
    m_Container->setSize({std::max(size.width, innerSize.width), std::max(size.height, innerSize.height)});
    // The place that offset 0 stands for: a container 1000 high in a view 300 high gets y -700.
    m_Container->setY(size.height - m_Container->height());

    listenToTouches({.began = [this](Touch& touch) { return grab(touch); },
                     .moved = [this](Touch& touch) { drag(touch); },
                     .ended = [this](Touch&) { letGo(); },
                     .cancelled = [this] { letGo(); },
                     .swallows = true});
    return true;
}

void ScrollView::scrollToPercent(float percent, float seconds)
{
    const float from = m_Offset;
    const float to = range() * std::clamp(percent, 0.f, 100.f) / 100;
    auto step = [this, from, to, seconds, elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        setOffset(elapsed < seconds ? std::lerp(from, to, elapsed / seconds) : to);
        // With 0 seconds this holds at once, and the division above is never reached.
        if (elapsed >= seconds) {
            schedules().cancel(kMotion);
            onMotion(Motion::CameToRest);
        }
    };
    schedules().every(kMotion, Scheduler::kEveryFrame, step);
    // Comes after the scheduling, so that a step that is already done can cancel it.
    step(0);
}

void ScrollView::setOffset(float offset)
{
    m_Offset = offset;
    if (m_Direction == Direction::Vertical)
        m_Container->setY(offset - range());
    else
        m_Container->setX(-offset);
    onMotion(Motion::ContainerMoved);
}

float ScrollView::range() const
{
    return m_Direction == Direction::Vertical ? m_Container->height() - height() : m_Container->width() - width();
}

float ScrollView::overshoot() const
{
    // Signed: with a range of 700, offset 720 gives 20, offset -15 gives -15, and one within the
    // range gives 0.
    return m_Offset - std::clamp(m_Offset, 0.f, range());
}

float ScrollView::along(Vec2 location) const
{
    const Vec2 local = toLocal(location);
    // Grows the way the offset does: with a finger moving up, or to the left.
    return m_Direction == Direction::Vertical ? local.y : -local.x;
}

bool ScrollView::grab(const Touch& touch)
{
    if (!isShown() || !passesTouchToChildren(touch.location))
        return false;

    m_Finger = along(touch.location);
    m_DraggedThisFrame = m_Speed = 0;
    // Runs while the finger is down, so the speed fades if it rests before letting go. At 60
    // frames a second the old speed keeps a weight of exp(-0.5), about 0.61.
    schedules().every(kMotion, Scheduler::kEveryFrame, [this](float dt) {
        if (dt > 0)
            m_Speed = std::lerp(std::exchange(m_DraggedThisFrame, 0) / dt, m_Speed, std::exp(-kSpeedSmoothing * dt));
    });
    return true;
}

void ScrollView::drag(const Touch& touch)
{
    const float finger = along(touch.location);
    const float distance = (finger - std::exchange(m_Finger, finger)) * (overshoot() == 0 ? 1 : kStretchResistance);
    m_DraggedThisFrame += distance;
    setOffset(m_Offset + distance);
    onMotion(Motion::Dragged);
}

void ScrollView::letGo()
{
    schedules().every(kMotion, Scheduler::kEveryFrame, [this](float dt) { coast(dt); });
}

void ScrollView::coast(float dt)
{
    const float beyond = overshoot();
    if (std::abs(m_Speed) < kRestingSpeed && std::abs(beyond) < 0.5f) {
        // Cancelled before the callbacks, so that a scroll started from `onMotion` survives.
        schedules().cancel(kMotion);
        setOffset(m_Offset - beyond);
        onMotion(Motion::CameToRest);
        return;
    }

    m_Speed *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * dt);
    // The last term closes the overshoot by a share that depends on the time passed, about 18% in
    // a frame of 1/60 second.
    setOffset(m_Offset + m_Speed * dt - beyond * (1 - std::exp(-kSpring * dt)));
}

void ScrollView::drawTree(Renderer& renderer, const Paint& paint)
{
    renderer.clipToRect(paint.transform.apply(Rect({0, 0}, size())), [&] { Node::drawTree(renderer, paint); });
}

bool ScrollView::passesTouchToChildren(Vec2 location) const
{
    return Rect({0, 0}, size()).contains(toLocal(location));
}

} // namespace engine
