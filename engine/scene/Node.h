#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Events.h"

#include <string>
#include <vector>

namespace engine {

class Renderer;
class Shader;
struct Paint;

// A place in the scene graph: it holds children, and runs actions, schedules and listeners while it is in the
// running scene. A removed node lives until the end of the frame, so any handler may remove anything.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // Children draw by z, then in the order added; those below 0 draw behind their parent. Both forms return the
    // child, and ignore one that is null or has a parent.
    template <class T>
    T* add(T* child, int z = 0)
    {
        attach(child, z);
        return child;
    }
    template <class T>
    T* add(T* child, Vec2 position, int z = 0)
    {
        if (child)
            child->setPosition(position);
        return add(child, z);
    }

    // Clean-up also ends the actions and schedules of what is removed; without it they go on when it is added again.
    void removeFromParent(bool cleanup = true);
    void removeChildren(bool cleanup = true);
    void removeChildByTag(int tag);

    Node* parent() const { return m_Parent; }
    const std::vector<Ref<Node>>& children() const { return m_Children; }
    Node* childByName(const std::string& name) const;
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }

    // True from the node's entry hook until it leaves the running scene.
    bool isRunning() const { return m_Life >= Life::Entered; }

    int tag() const { return m_Tag; }
    void setTag(int tag) { m_Tag = tag; }
    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    int z() const { return m_Z; }
    Object* userObject() const { return m_UserObject; }
    void setUserObject(Object* object) { m_UserObject = object; }

    // Where the anchor lies, measured from the parent's bottom-left corner.
    Vec2 position() const { return m_Position; }
    void setPosition(Vec2 position) { m_Position = position; }
    void setX(float x) { m_Position.x = x; }
    void setY(float y) { m_Position.y = y; }
    // The point that the node is placed by, and scales and turns about, as a fraction of its size.
    Vec2 anchor() const { return m_Anchor; }
    virtual void setAnchor(Vec2 anchor) { m_Anchor = anchor; }
    Size size() const { return m_Size; }
    float width() const { return m_Size.width; }
    float height() const { return m_Size.height; }
    void setSize(Size size) { m_Size = size; }
    // A negative scale mirrors.
    Vec2 scale() const { return m_Scale; }
    void setScale(Vec2 scale) { m_Scale = scale; }
    void setScale(float scale) { m_Scale = Vec2(scale); }
    // In degrees, clockwise.
    float rotation() const { return m_Rotation; }
    void setRotation(float degrees) { m_Rotation = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    // The upright rectangle around the node, in its parent's space.
    Rect bounds() const { return toParentTransform().apply(Rect({0, 0}, m_Size)); }

    bool isVisible() const { return m_Visible; }
    void setVisible(bool visible) { m_Visible = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const { return m_Visible && (!m_Parent || m_Parent->isShown()); }
    std::uint8_t opacity() const { return m_Tint.a; }
    void setOpacity(std::uint8_t opacity) { m_Tint.a = opacity; }
    void setColor(Rgb color) { m_Tint = {color, m_Tint.a}; }
    // Whether the children take on this node's opacity and colour.
    void setCascading(bool cascading) { m_Cascading = cascading; }
    // For the node's own drawing, not its children's; null is the standard shader.
    Shader* shader() const;
    void setShader(Shader* shader);

    void run(Action action);
    void stopActions();
    bool hasActions() const { return !m_Actions.empty(); }

    Scheduler& schedules() { return m_Schedules; }

    // The handler takes a `const Event&`, or nothing.
    template <class Handler>
    void listen(std::string name, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler, const Event&>)
            addListener(std::move(name), std::move(handler));
        else
            addListener(std::move(name), [handler = std::move(handler)](const Event&) { handler(); });
    }
    void listenToTouches(TouchListener listener);
    void listenToBackKey(std::function<void()> handler);
    // Removes this node's listeners of all three kinds.
    void stopListening();

    // Draws the node and its children as if `parent` were its parent's paint.
    void visit(Renderer& renderer, const Paint& parent);

protected:
    // Children get each hook before their parent does.
    virtual void onEnter() {}
    virtual void onEnterFinished() {}
    virtual void onExit() {}

    // Draws the node itself, in its own space.
    virtual void draw(Renderer& /*renderer*/, const Paint& /*paint*/) {}
    // Draws the node among its children; a node that clips wraps this.
    virtual void drawTree(Renderer& renderer, const Paint& paint);
    // False hides a touch at that point of the screen from the children.
    virtual bool passesTouchToChildren(Vec2 /*location*/) const { return true; }

private:
    friend class Dispatcher;
    friend class SceneSwitcher;

    enum class Life { Outside, Entering, Entered, EntryFinished };

    struct RunningAction;
    struct Listener;

    void attach(Node* child, int z);
    void addListener(std::string name, EventHandler handler);
    void enter();
    void finishEntry();
    void exit();
    void cleanUp();
    void collectBusy(std::vector<Ref<Node>>& busy);
    void advance(float dt);

    Node* m_Parent = nullptr;
    std::vector<Ref<Node>> m_Children;
    Life m_Life = Life::Outside;
    int m_Z = 0;
    int m_Tag = kNoTag;
    std::string m_Name;
    Ref<Object> m_UserObject;

    Vec2 m_Position{0, 0};
    Vec2 m_Anchor{0, 0};
    Size m_Size;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;

    bool m_Visible = true;
    bool m_Cascading = false;
    Rgba m_Tint = kWhite;
    Ref<Shader> m_Shader;

    std::vector<std::shared_ptr<RunningAction>> m_Actions;
    Scheduler m_Schedules;
    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

} // namespace engine
