#pragma once

#include "frame/BaseLayer.h"
#include "support/GameTest.h"

// The game without its screens, for tests that call a service directly.
class ServiceTest : public GameTest {
protected:
    // Loads the player into an empty scene. It poses as a stage, the one kind that loading does not replace.
    void connect()
    {
        using namespace velmora;
        player.openGame();
        Scene* scene = Scene::create();
        scene->add(make<BaseLayer>());
        GameManager::getInstance()->changeScene(scene, SCENE_STAGE);
        GameManager::getInstance()->connect(true);
        player.settle();
    }
};
