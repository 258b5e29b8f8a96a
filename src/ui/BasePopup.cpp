/*
 * Runs a popup from its entrance to its removal. Entering installs the touch listener, fits the
 * content and moves it in, and onInit() follows when it has come to rest. onClose() moves the
 * content out, after which onCloseComplete() hands m_Result to the callback and removes the popup.
 * m_Closing links the two halves: once set, it blocks a second close.
 */
#include "ui/BasePopup.h"

#include "data/GameConfig.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTarget.h"
#include "util/CommonUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kCloseSeconds = 0.15f;
constexpr float kFitLongSide = 910;
constexpr float kFitShortSide = 590;

} // namespace

bool BasePopup::init(int yOffset, bool autoScale, TweenType tween, float dimAlpha, bool closeOnTouch)
{
    m_OffsetY = yOffset;
    m_AutoScale = autoScale;
    m_TweenType = tween;
    m_DimAlpha = dimAlpha;
    m_CloseOnTouch = closeOnTouch;

    // The alpha runs from 0 to 1, and the product is cut to a whole number: 0.5 gives 127.
    m_DimLayer = add(ColorLayer::create({kBlack, static_cast<std::uint8_t>(m_DimAlpha * 255)}));
    m_DimLayer->setTag(m_DimTag);
    m_Content = add(Node::create());
    return true;
}

void BasePopup::addContent(RenderTarget* target, int x, int y)
{
    addContent(target, x, y, false, 0);
}

void BasePopup::addContent(Node* node, int x, int y, bool topLeft, int z)
{
    // A node that already has a parent stays where it is.
    if (!m_Content || !node || node->parent())
        return;

    if (topLeft)
        placeTopLeft(node, {x, y}, z);
    else
        place(node, {x, y}, z);
}

void BasePopup::addContent(Node* node, int x, int y, Node* parent, int z)
{
    if (parent)
        parent->add(node, {x, y}, z);
}

void BasePopup::repositionTag(int tag, int x, int y)
{
    CommonUtil::positionByTag(tag, x, y, m_Content);
}

void BasePopup::resizeTag(int tag, int width, int height)
{
    CommonUtil::scaleImage(getContentByTag(tag), width, height);
}

void BasePopup::visibleTag(int tag, bool visible)
{
    if (Node* node = getContentByTag(tag))
        node->setVisible(visible);
}

void BasePopup::onEnter()
{
    cancelTouch(); // a finger that is still down must not click what the popup now covers
    setEventListener();
    // This must precede open(), which takes the resting place from the m_OffsetY that shrinking
    // may change.
    if (m_AutoScale)
        shrinkToFit();
    open();
}

void BasePopup::setEventListener()
{
    listenToTouches({
        .began =
            [this](Touch& touch) {
                // Remembered for the end of the touch: where the finger lifts does not matter,
                // only where it went down.
                m_TouchInside = m_DimLayer->bounds().contains(touch.location);
                return true; // also in the black bars, over which what lies below may reach
            },
        .ended =
            [this](Touch&) {
                if (m_CloseOnTouch && m_TouchInside)
                    onClose();
            },
        .swallows = true,
    });
}

void BasePopup::shrinkToFit()
{
    const Size room = GameConfig::getInstance()->isLandscape() ? Size(kFitLongSide, kFitShortSide)
                                                               : Size(kFitShortSide, kFitLongSide);
    // In landscape, a 1000 x 500 popup with offset 40 gets min(0.91, 1.1) = 0.91, and its offset
    // becomes 36. A popup that fits is not enlarged.
    const float fit = std::min(room.width / width(), (room.height - m_OffsetY) / height());
    if (fit < 1) {
        m_Content->setScale(fit);
        m_OffsetY = static_cast<int>(fit * m_OffsetY);
    }
}

float BasePopup::fallDirection() const
{
    return m_TweenType == TWEEN_FROM_TOP ? 1 : m_TweenType == TWEEN_FROM_BOTTOM ? -1 : 0;
}

void BasePopup::open()
{
    const Vec2 center = m_DimLayer->bounds().center();
    const Vec2 rest = center - Vec2(0, m_OffsetY);
    const Vec2 fall{0, -fallDirection()};
    if (fall.y == 0) {
        m_Content->setPosition(rest);
        onInit();
        return;
    }

    // Starts one dim height away, overshoots the resting place by 10, swings back 5 and settles,
    // so onInit() comes after half a second.
    m_Content->setPosition(center - fall * m_DimLayer->height());
    // A popup that is already closing has its closing movement on m_Content, and a second movement
    // would pull against it.
    if (!m_Closing)
        m_Content->run(sequence(moveTo(0.25f, rest + fall * 10.f), moveTo(0.15f, rest - fall * 5.f), moveTo(0.1f, rest),
                                call([this] { onInit(); })));
}

void BasePopup::onClose()
{
    if (std::exchange(m_Closing, true))
        return;

    m_Opened = true;
    const int popupTag = tag();
    // The pointer is to a local, so a listener must copy the tag and not keep the pointer.
    dispatch("close_popup", &popupTag);

    const Vec2 away = m_DimLayer->bounds().center() - Vec2(0, fallDirection() * m_DimLayer->height());
    // Also drops an unfinished opening, whose onInit() then does not run.
    m_Content->stopActions();
    m_Content->setCascading(true);
    m_Content->run(sequence(fallDirection() == 0 ? wait(kCloseSeconds)
                                                 : together(moveTo(kCloseSeconds, away), fadeOut(kCloseSeconds)),
                            call([this] { onCloseComplete(); })));
    if (isRunning())
        cancelTouch();
}

void BasePopup::onCloseComplete()
{
    // Emptied before the call, so the callback runs once at most. The popup is used again
    // afterwards, so the callback must not destroy it.
    if (const auto callback = std::exchange(m_CloseCallback, nullptr))
        callback(m_Result);
    CommonUtil::safeRemoveChild(this);
}

} // namespace velmora
