#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The reference-counted base of nodes, textures and whatever else is shared; main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // What `make` runs for a class that has no initialiser of its own.
    bool init() { return true; }

    int useCount() const { return m_UseCount; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++m_UseCount; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int m_UseCount = 0;
    std::shared_ptr<bool> m_Alive;
};

// Keeps an Object alive, and reads like a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_Object(object)
    {
        if (m_Object)
            m_Object->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    ~Ref()
    {
        if (m_Object)
            m_Object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_Object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Object* m_Object = nullptr; // held as the base, so that a header may forward-declare T
};

// Points at an Object without keeping it alive, and at nothing once it is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_Object(object), m_Alive(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return m_Alive && *m_Alive ? m_Object : nullptr; }

private:
    T* m_Object = nullptr;
    std::shared_ptr<bool> m_Alive;
};

// Keeps the object alive until the end of this frame.
void autorelease(Object* object);

// Lets go of what `autorelease` holds; the main loop does this once a frame.
void drainAutoreleased();

// Allocates an object that only the returned reference holds.
template <class T, class... Args>
Ref<T> allocate(Args&&... args)
{
    return new T(std::forward<Args>(args)...);
}

// The body of every `create`: allocates, runs `initWithParams(args...)` or else `init(args...)`, and autoreleases.
// Null when the initialiser fails.
template <class T, class... Args>
T* make(Args&&... args)
{
    const Ref<T> object = allocate<T>();
    bool ready = false;
    if constexpr (requires { object->initWithParams(std::forward<Args>(args)...); })
        ready = object->initWithParams(std::forward<Args>(args)...);
    else
        ready = object->init(std::forward<Args>(args)...);
    if (!ready)
        return nullptr;

    autorelease(object);
    return object;
}

// The process-wide instance of a service: made on first use and never destroyed.
template <class T>
T* immortal()
{
    static T* const instance = new T;
    return instance;
}

// Keeps the object alive for the rest of the run.
template <class T>
T* keepForever(T* object)
{
    immortal<std::vector<Ref<Object>>>()->emplace_back(object);
    return object;
}

// Wraps a member function or a lambda so that it does nothing once `target` is gone. Every callback that leaves the
// scene graph (an HTTP answer, an ad, a purchase, a download) goes through this.
template <class T, class Handler>
auto whileAlive(T* target, Handler handler)
{
    return [weak = Weak<T>(target), handler = std::move(handler)](auto&&... args) {
        const Ref<T> alive = weak.get();
        if (!alive)
            return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (alive.get()->*handler)(std::forward<decltype(args)>(args)...);
        else
            handler(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
