#pragma once
// Ref<T>: a held reference to a RefCounted object, for members and locals that keep an
// engine object alive. Construction from a raw pointer retains; destruction releases.
// `adopt` takes over a reference that was already counted (a fresh `new T`), which is how
// factories start:
//
//   Node* Node::create() {
//       Ref<Node> node = adopt(new Node());
//       if (!node->init()) return nullptr;   // the half-made node is destroyed here
//       return node.autorelease();
//   }

#include <cstddef>
#include <type_traits>
#include <utility>

#include "stage/base/RefCounted.h"

namespace stage {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.leak()) {}
    ~Ref() { reset(); }

    Ref& operator=(const Ref& o) {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(T* p) {
        Ref(p).swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    // Takes over one existing reference without retaining.
    static Ref adopt(T* p) {
        Ref r;
        r.p_ = p;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // Drops the reference (if any) and becomes empty.
    void reset() {
        // Cleared first: the release may destroy an object whose destructor looks here.
        if (T* p = std::exchange(p_, nullptr)) p->release();
    }
    // Gives up the reference without releasing it; the caller now owns that count.
    T* leak() { return std::exchange(p_, nullptr); }
    // Hands the reference to the release pool and returns the object (factories).
    T* autorelease() {
        T* p = leak();
        if (p) p->autorelease();
        return p;
    }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Takes over the creator's reference of a freshly constructed object.
template <class T>
Ref<T> adopt(T* fresh) {
    return Ref<T>::adopt(fresh);
}

// Constructs a T held by the returned Ref (the only reference).
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace stage
