// Reference counting for the main thread's objects. A new object belongs to the current frame; unless a parent
// node or a `RefPtr` has taken it by the frame's end, it is released then.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Keeps the object alive to the end of the frame, whoever else lets go of it.
    void keepForFrame();
    static void releaseFrameObjects();

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class T>
    friend class RefPtr;

    void retain() { ++m_references; }
    void release();

    int m_references = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr(T* object = nullptr) : m_object(object) {
        if (m_object)
            static_cast<Ref*>(m_object)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~RefPtr() {
        if (m_object)
            static_cast<Ref*>(m_object)->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object;
};

/// The first phase of creation, and all that an object needs whose constructor cannot fail.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepForFrame();
    return object;
}

/// Both phases: makes a `T` and runs its initialisation `init`. Null when that fails.
template <class T, class Init, class... Args>
T* create(Init init, Args&&... args) {
    T* object = make<T>();
    return (object->*init)(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
