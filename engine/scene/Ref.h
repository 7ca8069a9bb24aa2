#pragma once
// Weak handles to scene objects and components.
//
// Scene objects are owned by their parent (or the scene) and components by
// their object. Everything else refers to them through a Ref, which reads as
// empty from the moment the object or component is destroyed, even while its
// memory is still held until the end of the frame.

#include <memory>
#include <type_traits>

namespace engine {

// Shared liveness flag of one object or component; outlives it while handles remain.
struct Life {
    bool alive = true;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<Life> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life()), ptr_(other.raw()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // Identity comparison: the same object, alive or not.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.raw());
    }
    // A destroyed object compares equal to nothing, as the system expects.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<Life>& life() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<Life> life_;
    T* ptr_ = nullptr;
};

// Cast a handle to a derived type; empty when the target is of another type.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    if (auto* p = dynamic_cast<To*>(from.get())) return Ref<To>(from.life(), p);
    return {};
}

}  // namespace engine
