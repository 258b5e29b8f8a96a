/*
 * Shows one picture of the current step and decides whether a touch hits a difference. The frames
 * in m_Differences lie beneath the photo, unseen, and serve as hit areas; the ScreenItems above it
 * show patches, hints and marks. A hit removes its frame and dispatches "spot_it", while a miss
 * costs a shield or counts as an error. setSpotIt and useItemHint are called from outside with the
 * id of a difference.
 */
#include "stage/ScreenMain.h"

#include "data/StageFiles.h"
#include "engine/app/Device.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/TextureCache.h"
#include "stage/ScreenItem.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "ui/HitDetectHelper.h"
#include "ui/ImageManager.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"
#include "util/CommonUtil.h"

#include <algorithm>

namespace velmora {

bool ScreenMain::initWithParams(bool showPatches)
{
    m_Info = StageInfo::running();

    Sprite* stencil = kit::picture(ImageManager::kDefaultPicture, {kSide, kSide});
    stencil->setAnchor({0, 1});
    m_Content = add(ClipNode::create(stencil))->add(Node::create());
    // Added before the photo so that the photo hides it. Changing the order would reveal the
    // differences.
    m_Differences = m_Content->add(Node::create());

    // A stand-in is smaller than a photo, and must cover the differences too.
    m_Photo = StageFiles::stepPicture(m_Info->m_Stage, m_Info->m_IsLandmark, m_Info->m_Step);
    m_Content->add(kit::picture(m_Photo, {kSide, kSide}))->setAnchor({0, 1});

    for (const StageItem& spot : m_Info->m_StageItems) {
        // Spots are measured downwards from the top-left corner, while y grows upwards here: (120,
        // 80) becomes (120, -80).
        const Vec2 corner = Vec2(spot.x, spot.y) * Vec2(1, -1);
        Sprite* frame = m_Differences->add(ScreenItem::frameSprite(spot.id), corner);
        frame->setAnchor({0, 1});
        frame->setName(spot.id);
        m_Items.push_back(m_Content->add(ScreenItem::create(spot.id, showPatches), corner));
    }

    add(kit::ninePatch("images/stage/stage_stroke.png", kit::kSmallCorners, {510, 510}), {250, -250});
    listenToTouches({.began = [this](Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void ScreenMain::onExit()
{
    // A step's photo is not shown again, and it is the largest picture of the stage. The screens of the step hold it
    // until the frame ends.
    postToMainThread([photo = m_Photo] { textures().removeIfUnused(photo); });
    Node::onExit();
}

void ScreenMain::useItemHint(const std::string& id)
{
    if (const auto item = std::ranges::find(m_Items, id, &ScreenItem::id); item != m_Items.end())
        (*item)->onHint();
}

void ScreenMain::setSpotIt(const std::string& id)
{
    if (const auto item = std::ranges::find(m_Items, id, &ScreenItem::id); item != m_Items.end()) {
        (*item)->onSpotIt();
        // Only the list entry goes, so later hints skip this difference; the item stays in the
        // scene with its mark.
        m_Items.erase(item);
    }
    // On the touched screen onHit has already removed this frame. Elsewhere it must go here, or
    // the found difference could be hit again.
    CommonUtil::safeRemoveChild(m_Differences->childByName(id));
}

bool ScreenMain::onTouchBegan(const Touch& touch)
{
    const Vec2 point = toLocal(touch.location);
    // Touches outside the picture or while the stage is not playing are no misses and cost
    // nothing.
    if (!StageMain::isPlaying() || !Rect(0, -kSide, kSide, kSide).contains(point))
        return true;

    for (Node* frame : m_Differences->children()) {
        // The bounds come first, since reading a pixel waits for the GPU.
        if (HitDetectHelper::hitTest(frame, touch, 0, 0)) {
            // The loop must end here, since onHit removes the frame from the very list being
            // walked.
            onHit(frame);
            return false;
        }
    }
    onMiss(point);
    return true;
}

void ScreenMain::onHit(Node* frame)
{
    // The id is copied because the frame is removed before the event that carries it. Removing it
    // first also keeps a second touch from finding the same difference.
    const std::string id = frame->name();
    frame->removeFromParent();
    dispatch("spot_it", &id);
    SoundManager::getInstance()->playSound("sound/stage/find_place.mp3");
}

void ScreenMain::onMiss(Vec2 point)
{
    SoundManager* sound = SoundManager::getInstance();
    // With a shield the miss count stays as it is and no "spot_miss" is sent, so the combo goes
    // on.
    if (m_Info->m_UseShield) {
        dispatch("use_shield");
        showMarker("images/stage/effect_shield.png", point);
        sound->playSound("sound/stage/booster_shield.mp3");
        return;
    }

    ++m_Info->m_MissCount;
    dispatch("spot_miss");
    showMarker("images/stage/stage_wrong.png", point);
    sound->playSound("sound/stage/find_wrong.mp3");
    if (sound->m_VibeEnabled)
        device::vibrate(0.5f);
}

void ScreenMain::showMarker(const std::string& file, Vec2 point)
{
    // The marker is added to the clipped content, so near an edge it is cut off at the picture's
    // border as it grows.
    Sprite* marker = m_Content->add(kit::picture(file), point);
    marker->run(sequence(wait(0.15f), together(scaleTo(0.2f, 3), fadeOut(0.2f)), removeSelf()));
}

} // namespace velmora
