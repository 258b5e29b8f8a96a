/*
 * Turns touches on a sheet into debounced clicks and keeps the looks of the pressed, disabled and
 * cooling-down states. Sheet, label and icon sit in an inner holder, which takes the touches and
 * the disabled opacity, while the cool-down sweep and the selection mark are children of the
 * button itself. A touch passes from `onTouchBegan` to `onTouchEnded`, and an accepted release
 * reaches `touchEvent`, which subclasses can extend. `initWithParams` must supply the sheet before
 * the methods that measure or recolour it are used.
 */
#include "ui/SpriteButton.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/DrawNode.h"
#include "ui/SoundManager.h"
#include "ui/TextBox.h"
#include "util/CommonUtil.h"
#include "util/TimerUtil.h"

#include <cmath>

namespace velmora {
namespace {

// In the holder.
constexpr int kLabelTag = 0;
constexpr int kIconTag = 2;
// On the button itself.
constexpr int kSweepTag = 1;
constexpr int kMarkTag = 1;

constexpr float kPressedScale = 0.9f;
constexpr float kReleaseMargin = 0.2f;
constexpr int kDebounceMilliseconds = 150;
constexpr std::uint8_t kDisabledOpacity = 100;
constexpr int kSweepSegments = 100;

} // namespace

SpriteButton::SpriteButton()
{
    setCascading(true);
    m_Holder = add(Node::create());
    m_Holder->setCascading(true);
}

bool SpriteButton::initWithParams(Node* sheet, bool enabled, bool noScale, int value, bool keepColor)
{
    m_Sheet = m_Holder->add(sheet);
    m_Holder->setSize(sheet->size());
    setSize(sheet->size());
    m_NoScale = noScale;
    m_Value = value;
    m_KeepColor = keepColor;

    // `m_Enabled` starts as true, so this does work only for a button created disabled, and then
    // it needs the sheet and `m_KeepColor` set above.
    setEnabled(enabled);
    addEvent();
    return true;
}

void SpriteButton::addEvent()
{
    m_Holder->listenToTouches({.began = [this](Touch& touch) { return onTouchBegan(touch); },
                               .ended = [this](Touch& touch) { onTouchEnded(touch); },
                               .cancelled = [this] { showPressed(false); }});
}

void SpriteButton::setEnabled(bool enabled, int)
{
    // An unchanged state returns early, so the grey look is not applied twice.
    if (std::exchange(m_Enabled, enabled) == enabled)
        return;

    if (label())
        label()->toGray(!enabled);
    if (!m_KeepColor) {
        (enabled ? CommonUtil::fromGrayScale : CommonUtil::toGrayScale)(m_Sheet);
        m_Holder->setOpacity(enabled ? 255 : kDisabledOpacity);
    }
}

void SpriteButton::setEnabledDelay(float seconds, Node* overlay)
{
    setEnabled(false);
    CommonUtil::toGrayScale(m_Holder->childByTag(kIconTag));
    m_DelaySeconds = seconds;
    m_DelayElapsed = 0;

    // The overlay is clipped by a drawing that starts empty; `onUpdateCanvas` fills it with a
    // growing sector.
    ClipNode* sweep = add(ClipNode::create(DrawNode::create()));
    sweep->setTag(kSweepTag);
    sweep->add(overlay);
    schedules().every("sweep", 0.1f, [this](float dt) { onUpdateCanvas(dt); });
    // A delay of 0 or less schedules no return, so the button then stays disabled until
    // `setEnabled(true)` is called.
    if (seconds > 0)
        schedules().after("cool-down", seconds, [this](float) { onDelayEnabled(); });
}

void SpriteButton::onUpdateCanvas(float dt)
{
    m_DelayElapsed += dt;
    // Also keeps a delay of 0 away from the division below. With a delay of 8 seconds, 2 elapsed
    // seconds give 2 / 8 * 360 = 90 degrees.
    const bool full = m_DelayElapsed >= m_DelaySeconds;
    if (auto* sweep = childByTag<ClipNode>(kSweepTag))
        CommonUtil::drawSector(static_cast<DrawNode*>(sweep->stencil()), {0, 0}, width() / 2,
                               full ? 360 : m_DelayElapsed / m_DelaySeconds * 360, kSweepSegments);
    if (full)
        schedules().cancel("sweep");
}

void SpriteButton::onDelayEnabled()
{
    removeChildByTag(kSweepTag);
    setEnabled(true);
    CommonUtil::fromGrayScale(m_Holder->childByTag(kIconTag));
}

void SpriteButton::changeTextrue(Node* sheet)
{
    CommonUtil::safeRemoveChild(m_Sheet);
    // The touch area follows the new sheet, while the sizes of the holder and the button stay
    // those of the first one.
    m_Sheet = m_Holder->add(sheet);
}

TextBox* SpriteButton::label() const
{
    return m_Holder->childByTag<TextBox>(kLabelTag);
}

void SpriteButton::setTextBox(const std::string& fontStyle, int size, const std::string& textCode, int leftInset, int y,
                              int rightInset)
{
    m_Holder->removeChildByTag(kLabelTag);
    // The label gets 90% of the width between the insets and 80% of the height: a sheet 200 wide
    // with insets 40 and 10 leaves 150 before the factor.
    TextBox* box = TextBox::create(static_cast<int>((m_Sheet->width() - leftInset - rightInset) * 0.9f),
                                   static_cast<int>(m_Sheet->height() * 0.8f), fontStyle, size);
    box->setCode(textCode);
    box->setTag(kLabelTag);
    // A new label has to take on the disabled look here, because `setEnabled` recolours only when
    // the state changes.
    box->toGray(!m_Enabled);
    // Centred between the insets: 40 on the left and 10 on the right move it by 20 - 5 = 15 to the
    // right.
    m_Holder->add(box, {leftInset / 2 - rightInset / 2, y}, 1);
}

void SpriteButton::setTextCode(const std::string& textCode)
{
    if (label())
        label()->setCode(textCode);
}

void SpriteButton::addIcon(Node* icon, int x, int y)
{
    m_Holder->removeChildByTag(kIconTag);
    // The holder's origin is its centre, so x = 30 on a holder 200 wide becomes -70.
    m_Holder->add(icon, {x - m_Holder->width() / 2, y}, 1)->setTag(kIconTag);
}

void SpriteButton::setSelected(Node* mark)
{
    add(mark)->setTag(kMarkTag);
}

void SpriteButton::setUnSelected()
{
    removeChildByTag(kMarkTag);
}

// The margin is a fraction of the sheet's size, on every side.
bool SpriteButton::covers(const Touch& touch, float margin) const
{
    // Half the sheet plus the margin: a 100 x 60 sheet with margin 0.2 reaches 70 and 42 from the
    // centre.
    const Vec2 reach = m_Sheet->size().extent() * (0.5f + margin);
    return Rect(-reach, {2 * reach.x, 2 * reach.y}).contains(toLocal(touch.location));
}

void SpriteButton::showPressed(bool pressed)
{
    if (!m_NoScale)
        setScale(pressed ? kPressedScale : 1);
}

bool SpriteButton::onTouchBegan(Touch& touch)
{
    if (!m_Enabled || !CommonUtil::isActuallyVisible(this) || !covers(touch, 0))
        return false;

    m_PressPoint = touch.location;
    showPressed(true);
    return true;
}

void SpriteButton::onTouchEnded(Touch& touch)
{
    // Restored before the hit test, so that `covers` measures at normal scale and not at the
    // pressed one.
    showPressed(false);
    const Vec2 moved = touch.location - m_PressPoint;
    // A finger that moved more than half the sheet's size along either axis is dragging, even if
    // it is released over the button.
    const bool dragged = std::abs(moved.x) > m_Sheet->width() / 2 || std::abs(moved.y) > m_Sheet->height() / 2;
    // Enabled is checked again because the button may have been disabled while it was held.
    if (dragged || !m_Enabled || !covers(touch, kReleaseMargin))
        return;

    // Comes before the debounce, so a repeated tap that is ignored is stopped as well.
    touch.stop();
    // A wall clock that was set back must not lock the button.
    if (std::abs(TimerUtil::getMicroTimerDiff(m_LastClickTime)) < kDebounceMilliseconds)
        return;
    // Only accepted clicks move this mark: of taps at 0, 100 and 200, the second is dropped and
    // the third counts.
    m_LastClickTime = TimerUtil::getMicroTimer();
    touchEvent();
}

void SpriteButton::touchEvent()
{
    // Done before the callback, which can therefore enable the button again.
    if (!m_KeepEnabled)
        setEnabled(false);
    if (!(m_NoScale && m_KeepColor))
        SoundManager::getInstance()->playSound("sound/game/button_click.mp3");

    // A copy, because the callback may assign a new one.
    if (const auto callback = m_ClickCallback)
        callback(m_Param.empty() ? static_cast<void*>(userObject()) : &m_Param);
}

} // namespace velmora
