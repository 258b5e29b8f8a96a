/*
 * Puts the waiting scene in place of the running one and advances the running scene's nodes.
 */
#include "engine/scene/SceneSwitcher.h"

namespace engine {

void SceneSwitcher::applySwitch()
{
    if (!m_Next)
        return;

    leave();
    // Emptied before `enter`, so a switch asked for while entering is kept for the next call.
    m_Running = std::exchange(m_Next, nullptr);
    m_Running->enter();
    m_Running->finishEntry();
}

void SceneSwitcher::advance(float dt)
{
    // Holds references, so nodes removed by an earlier step stay alive.
    std::vector<Ref<Node>> busy;
    if (m_Running)
        m_Running->collectBusy(busy);
    for (const auto& node : busy)
        if (!isSwitching())
            node->advance(dt);
}

void SceneSwitcher::clear()
{
    leave();
    m_Next = nullptr;
}

void SceneSwitcher::leave()
{
    if (!m_Running)
        return;

    m_Running->exit();
    m_Running->cleanUp();
    m_Running = nullptr;
}

SceneSwitcher& scenes()
{
    return *immortal<SceneSwitcher>();
}

} // namespace engine
