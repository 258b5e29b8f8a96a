#pragma once

#include "engine/app/MainLoop.h"
#include "engine/scene/SceneSwitcher.h"
#include "support/Frames.h"
#include "support/Sandbox.h"

// The engine alone: a real GLES view with an empty scene running in it.
class SceneTest : public Sandbox {
protected:
    // A design size other than the frame's gives scaling and letterboxing.
    explicit SceneTest(engine::Size frame = {400, 300}, engine::Size design = {400, 300})
    {
        engine::view().requestFrameSize(frame);
        EXPECT_TRUE(engine::view().open("Test"));
        engine::view().setDesignSize(design);
        scene = engine::Scene::create();
        engine::scenes().switchTo(scene);
        frames::step();
    }

    ~SceneTest() override { engine::mainLoop().shutDown(); }

    engine::Scene* scene = nullptr;
};
