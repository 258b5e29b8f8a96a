/*
 * Keeps the scene tree: its links, the entry and exit of nodes, their actions and listeners, and
 * the order of drawing. A node holds references to its children, which point back with a bare
 * pointer that is cleared on removal and in the destructor. Its life goes from Outside through
 * Entering and Entered to EntryFinished, and exit() takes it back to Outside from any of these.
 */
#include "engine/scene/Node.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Listener.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {

struct Node::RunningAction {
    Action action;
    Performance performance;
};

Node::Node() = default;

Node::~Node()
{
    for (const auto& child : m_Children)
        child->m_Parent = nullptr;
}

void Node::attach(Node* child, int z)
{
    if (!child || child->m_Parent)
        return;

    child->m_Parent = this;
    child->m_Z = z;
    // Inserts after the children of equal z, so a new 2 among 0, 2 and 5 lands just before the 5.
    // drawTree() and the touch order rely on this sorting.
    m_Children.emplace(std::ranges::upper_bound(m_Children, z, {}, [](const auto& other) { return other->m_Z; }),
                       child);
    // Brings the child up to this node's stage. That is needed even while this node is Entering,
    // because the loop in enter() walks a copy without the new child.
    if (m_Life != Life::Outside)
        child->enter();
    if (m_Life == Life::EntryFinished)
        child->finishEntry();
}

void Node::removeFromParent(bool cleanup)
{
    if (!m_Parent)
        return;

    // Erasing the node from its parent may drop the last other reference, and the steps below
    // still use it.
    autorelease(this);
    std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
    // The link is already cut, so this node's parent() is null in its onExit().
    exit();
    if (cleanup)
        cleanUp();
}

void Node::removeChildren(bool cleanup)
{
    for (const auto& child : std::vector(m_Children))
        if (child->m_Parent == this)
            child->removeFromParent(cleanup);
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}

Node* Node::childByName(const std::string& name) const
{
    const auto found = std::ranges::find_if(m_Children, [&](const auto& child) { return child->m_Name == name; });
    return found == m_Children.end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_Children, [tag](const auto& child) { return child->m_Tag == tag; });
    // Untagged nodes carry kNoTag, so a search for it gives null instead of the first untagged
    // child.
    return tag == kNoTag || found == m_Children.end() ? nullptr : found->get();
}

// The hooks may change the tree in any way, so each of the next three walks a copy and checks again as it goes.
void Node::enter()
{
    if (m_Life != Life::Outside)
        return;

    m_Life = Life::Entering;
    for (const auto& child : std::vector(m_Children))
        if (m_Life == Life::Entering && child->m_Parent == this)
            child->enter();
    // A child's hook may have removed this node, and exit() has then reset its life; onEnter()
    // must not follow here.
    if (m_Life != Life::Entering)
        return;
    m_Life = Life::Entered;
    onEnter();
}

void Node::finishEntry()
{
    if (m_Life != Life::Entered)
        return;

    m_Life = Life::EntryFinished;
    for (const auto& child : std::vector(m_Children))
        if (child->m_Parent == this)
            child->finishEntry();
    if (m_Life == Life::EntryFinished)
        onEnterFinished();
}

void Node::exit()
{
    if (m_Life == Life::Outside)
        return;

    // Read before the reset. A node taken out while still Entering has not had its onEnter(), so
    // it gets no onExit() either.
    const bool hadEntered = isRunning();
    m_Life = Life::Outside;
    for (const auto& child : std::vector(m_Children))
        if (child->m_Parent == this)
            child->exit();
    if (hadEntered)
        onExit();
}

void Node::cleanUp()
{
    stopActions();
    m_Schedules.cancelAll();
    for (const auto& child : m_Children)
        child->cleanUp();
}

Transform Node::toParentTransform() const
{
    Transform transform{{m_Scale.x, 0}, {0, m_Scale.y}};
    if (m_Rotation != 0) {
        const float cosine = std::cos(glm::radians(m_Rotation));
        const float sine = std::sin(glm::radians(m_Rotation));
        // At 90 degrees the x axis becomes (0, -1) and the y axis (1, 0), which is a clockwise
        // turn where y points up.
        transform = {Vec2(cosine, -sine) * m_Scale.x, Vec2(sine, cosine) * m_Scale.y};
    }
    // Puts the anchor at the position: a node 100 wide at scale 2, with anchor 0.5 and position
    // 300, starts at 300 - 100 = 200.
    transform.origin = m_Position - transform.apply(m_Anchor * m_Size.extent());
    return transform;
}

Transform Node::toWorldTransform() const
{
    return m_Parent ? m_Parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Shader* Node::shader() const
{
    return m_Shader;
}

void Node::setShader(Shader* shader)
{
    m_Shader = shader;
}

void Node::run(Action action)
{
    m_Actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), {*this}}));
}

void Node::stopActions()
{
    // The flag stops actions that advance() still holds in its copy.
    for (const auto& running : std::exchange(m_Actions, {}))
        running->performance.stopped = true;
}

void Node::collectBusy(std::vector<Ref<Node>>& busy)
{
    if (hasActions() || !m_Schedules.isEmpty())
        busy.emplace_back(this);
    for (const auto& child : m_Children)
        child->collectBusy(busy);
}

void Node::advance(float dt)
{
    // An action that returns true is finished and leaves the list. One started during this loop is
    // not in the copy and waits for the next advance, and the rest are skipped once the node has
    // left the scene.
    for (const auto& running : std::vector(m_Actions))
        if (isRunning() && !running->performance.stopped && running->action(running->performance, dt))
            std::erase(m_Actions, running);
    m_Schedules.advance(dt, [this] { return isRunning(); });
}

void Node::addListener(std::string name, EventHandler handler)
{
    m_Listeners.push_back(
        std::make_shared<Listener>(Listener{.eventName = std::move(name), .onEvent = std::move(handler)}));
}

void Node::listenToTouches(TouchListener listener)
{
    m_Listeners.push_back(std::make_shared<Listener>(Listener{.touch = std::move(listener)}));
}

void Node::listenToBackKey(std::function<void()> handler)
{
    m_Listeners.push_back(std::make_shared<Listener>(Listener{.onBackKey = std::move(handler)}));
}

void Node::stopListening()
{
    // A dispatch under way may hold these listeners in its snapshot, and the flag makes it pass
    // them over.
    for (const auto& listener : std::exchange(m_Listeners, {}))
        listener->removed = true;
}

void Node::visit(Renderer& renderer, const Paint& parent)
{
    if (m_Visible)
        drawTree(renderer, {parent.transform * toParentTransform(), parent.tint * m_Tint, m_Shader});
}

void Node::drawTree(Renderer& renderer, const Paint& paint)
{
    // Without cascading the children start from white, so the tints of this node's ancestors do
    // not reach them either.
    const Paint inherited{paint.transform, m_Cascading ? paint.tint : Rgba(kWhite)};
    auto child = m_Children.begin();
    for (; child != m_Children.end() && (*child)->m_Z < 0; ++child)
        (*child)->visit(renderer, inherited);
    draw(renderer, paint);
    for (; child != m_Children.end(); ++child)
        (*child)->visit(renderer, inherited);
}

} // namespace engine
