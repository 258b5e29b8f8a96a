#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Holds the running scene and the one that is to replace it.
class SceneSwitcher {
public:
    Scene* running() const { return m_Running; }

    // Takes effect at the next frame; the old scene leaves before the new one enters.
    void switchTo(Scene* scene) { m_Next = scene; }
    bool isSwitching() const { return m_Next; }

    // The rest is for the main loop.
    void applySwitch();
    void advance(float dt);
    void clear();

private:
    void leave();

    Ref<Scene> m_Running;
    Ref<Scene> m_Next;
};

SceneSwitcher& scenes();

} // namespace engine
