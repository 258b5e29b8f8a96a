#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Pool {
    std::vector<Ref<Object>> objects;
};

} // namespace

Object::~Object()
{
    if (m_Alive)
        *m_Alive = false;
}

void Object::release()
{
    if (--m_UseCount > 0)
        return;

    // Weak handles go blind before the destructors run, so none can revive a half-destroyed object.
    if (m_Alive)
        *m_Alive = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag()
{
    if (!m_Alive)
        m_Alive = std::make_shared<bool>(true);
    return m_Alive;
}

void autorelease(Object* object)
{
    immortal<Pool>()->objects.emplace_back(object);
}

void drainAutoreleased()
{
    // A destructor may autorelease in turn.
    auto& objects = immortal<Pool>()->objects;
    while (!objects.empty())
        std::exchange(objects, {});
}

} // namespace engine
