#pragma once

#include "engine/scene/Scene.h"
#include "util/Engine.h"

namespace velmora {

// The base of each scene's layer: it passes the back key on, and frees unused textures when it leaves.
class BaseLayer : public Layer {
public:
    // The content size is cut to whole units and halved, so what fills the screen must reach a little further.
    static constexpr float kBleed = 1.004f;

    // A subclass calls this first.
    bool init();

    virtual void onResize() {}

    static void positionByTag(int tag, float x, float y, Node* parent);
    static void positionByTag(int tag, float x, float y, float scale, Node* parent);

protected:
    // The body of each `createScene`.
    static Scene* sceneOf(BaseLayer* layer);

    // A picture at the centre of the screen, scaled to fill it, in this layer or in `parent`.
    Node* addBackground(const std::string& file, float fillScale, Node* parent = nullptr);

    void onExit() override;
};

} // namespace velmora
