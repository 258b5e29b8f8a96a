/*
 * Shows one difference on a picture: its patch, a passing hint, and the mark once it is found. A
 * find fades the patch and ends a running hint early. The node's origin is the patch's top-left
 * corner, so the effects are placed at patchCenter, whose y is negative.
 */
#include "stage/ScreenItem.h"

#include "engine/gfx/FrameCache.h"
#include "stage/StageInfo.h"
#include "ui/Kit.h"
#include "util/CommonUtil.h"

namespace velmora {

bool ScreenItem::initWithParams(const std::string& id, bool visible)
{
    m_Id = id;
    m_Patch = add(frameSprite(id));
    m_Patch->setAnchor({0, 1});
    m_Patch->setVisible(visible);
    return true;
}

Sprite* ScreenItem::frameSprite(const std::string& id)
{
    // The name is looked up through the running StageInfo, so the same id can give another frame
    // once the step changes.
    const SpriteFrame* frame = spriteFrames().find(StageInfo::running()->frameName(id));
    return frame ? Sprite::create(frame) : kit::picture("images/stage/no_img.png");
}

void ScreenItem::onSpotIt()
{
    m_Patch->run(fadeOut(0.3f));
    add(kit::picture("images/stage/stage_pointer.png"), patchCenter());
    onHintComplete();
}

// Every hint is paid for, so one on a difference that had a hint before shows again.
void ScreenItem::onHint()
{
    onHintComplete();
    m_Hint = add(Node::create(), patchCenter());

    Sprite* ring = m_Hint->add(kit::picture("images/stage/effect_hint.png"));
    ring->setScale(0);
    ring->setOpacity(0);
    ring->run(together(fadeIn(0.3f), scaleTo(0.3f, 1, Ease::BounceIn)));

    Sprite* glow = m_Hint->add(kit::picture("images/stage/effect_hint_glow.png"));
    glow->setOpacity(0);
    // The hint removes itself after three pulses of 0.6 seconds, 1.8 in all.
    glow->run(sequence(repeat(3, sequence(fadeIn(0.4f), fadeOut(0.2f))), call([this] { onHintComplete(); })));
}

void ScreenItem::onHintComplete()
{
    // The member is cleared as the node is handed over, so it never points to a removed hint.
    CommonUtil::safeRemoveChild(std::exchange(m_Hint, nullptr));
}

} // namespace velmora
