#pragma once

#include "engine/scene/ColorLayer.h"
#include "support/GameTest.h"

// The game's services under an empty scene of 1136 x 640.
class WidgetTest : public GameTest {
protected:
    explicit WidgetTest(const char* language = "en")
    {
        setScreen({1136, 640});
        setLanguage(language);
        player.openGame();
        scene = engine::Scene::create();
        velmora::GameManager::getInstance()->changeScene(scene, velmora::SCENE_LOGIN);
        player.settle();
    }

    // A plain sheet of that size, centred as a sprite is.
    static engine::Node* sheet(engine::Size size)
    {
        engine::Node* node = engine::Node::create();
        node->setSize(size);
        node->setAnchor({0.5f, 0.5f});
        return node;
    }

    engine::Scene* scene = nullptr;
};
