/*
 * Gives scene layers their back-key listener, their wrapping scene and their background picture,
 * and has the texture cache drop unused pictures after a layer has left. The key is hooked up in
 * `init`, so a layer that skips it would not answer the back key through this class.
 */
#include "frame/BaseLayer.h"

#include "data/GameConfig.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/TextureCache.h"
#include "frame/GameManager.h"
#include "ui/Kit.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

constexpr int kLayerTag = 10;

} // namespace

bool BaseLayer::init()
{
    listenToBackKey([] { GameManager::getInstance()->backButtonHandler(); });
    return true;
}

Scene* BaseLayer::sceneOf(BaseLayer* layer)
{
    Scene* scene = Scene::create();
    // A null layer still yields a scene, only an empty one, so the result can be switched to
    // either way.
    if (layer)
        scene->add(layer)->setTag(kLayerTag);
    return scene;
}

Node* BaseLayer::addBackground(const std::string& file, float fillScale, Node* parent)
{
    Node* background = (parent ? parent : this)->add(kit::picture(file), GameConfig::center());
    // A `fillScale` of 1 becomes 1.004, which makes a picture 1100 units wide about 4 units wider.
    background->setScale(fillScale * kBleed);
    return background;
}

void BaseLayer::onExit()
{
    // The leaving scene still holds its pictures here. It is gone by the next frame, and they with it.
    postToMainThread([] { textures().removeUnused(); });
}

void BaseLayer::positionByTag(int tag, float x, float y, Node* parent)
{
    CommonUtil::positionByTag(tag, x, y, parent);
}

void BaseLayer::positionByTag(int tag, float x, float y, float scale, Node* parent)
{
    CommonUtil::positionByTag(tag, x, y, scale, parent);
}

} // namespace velmora
