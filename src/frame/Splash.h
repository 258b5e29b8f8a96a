#pragma once

#include "frame/TitleLayer.h"

namespace velmora {

// The first scene, which stays until the host has signed in to game services or failed to.
class Splash : public TitleLayer {
public:
    static Scene* createScene() { return sceneOf(create()); }
    static Splash* create() { return make<Splash>(); }
    bool init();

protected:
    void onEnter() override;

private:
    void onLoginComplete();
};

} // namespace velmora
