#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of every shared object: it lives for as long as a `RefPtr` or the autorelease pool holds it.
class Ref {
public:
    Ref() = default;
    /// A copy is an object of its own, which nobody holds yet.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }  // NOLINT(*-unhandled-self-assignment): nothing is assigned
    virtual ~Ref() = default;

    /// How many holders there are; caches drop what only they hold.
    int getReferenceCount() const { return m_references.load(); }

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    const std::shared_ptr<bool>& getAliveFlag() const;

    mutable std::atomic<int> m_references{0};
    mutable std::shared_ptr<bool> m_alive;
};

/// A strong handle: keeps its object alive, and converts to and from a plain pointer.
/// It may be a member while `T` is only declared.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) { retain(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_ref) m_ref->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void retain() {
        if (m_ref) m_ref->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
    }

    T* m_object = nullptr;
    const Ref* m_ref = nullptr;
};

/// A weak handle: watches an object, and is null once that has been destroyed. For the engine's thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object)
        : m_object(object), m_alive(object ? static_cast<const Ref*>(object)->getAliveFlag() : nullptr) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// Holds objects until the end of the frame, so that a plain pointer is good for the rest of it.
class AutoreleasePool {
public:
    static void add(RefPtr<const Ref> object);
    static void drain();
};

/// Keeps the object alive until the end of the frame. For the engine's thread only.
template <class T>
T* autorelease(T* object) {
    if (object) AutoreleasePool::add(object);
    return object;
}

template <class T>
T* autorelease(const RefPtr<T>& object) {
    return autorelease(object.get());
}

/// Makes an object without the pool, on any thread; null when its `init` fails. The arguments go to a constructor that
/// takes them, after which `init()` runs if there is one; otherwise they go to `init`.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    constexpr bool kInitTakesThem = requires(T & object) {
        object.init(std::forward<Args>(args)...);
    };
    if constexpr (kInitTakesThem && std::default_initializable<T>) {
        RefPtr<T> object(new T);
        return object->init(std::forward<Args>(args)...) ? object : RefPtr<T>();
    } else {
        RefPtr<T> object(new T(std::forward<Args>(args)...));
        if constexpr (requires { object->init(); }) {
            if (!object->init()) object.reset();
        }
        return object;
    }
}

/// The one factory: like `makeRef`, but the object goes at the end of the frame unless somebody holds it by then.
template <class T, class... Args>
T* create(Args&&... args) {
    return autorelease(makeRef<T>(std::forward<Args>(args)...));
}

}  // namespace engine
