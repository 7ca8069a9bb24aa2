#pragma once
// The one instance slot of a plain singleton class: made on first use and
// released only by the instance it holds. A released instance is kept alive to
// the end of the frame, since its release is often asked for from inside one of
// its own operations; the next access makes a fresh one.

#include <memory>

namespace ZendricCore {

namespace detail {
// Keeps a released instance alive until the end of the frame.
void Retire(std::shared_ptr<void> object);
// Registers a slot to be cleared between test cases (ResetAllSingletons).
void RegisterSlotReset(void (*reset)());
}  // namespace detail

template <typename T>
class InstanceSlot {
public:
    static std::shared_ptr<T>& Get() {
        static std::shared_ptr<T> slot;
        static const bool registered = (detail::RegisterSlotReset([] { Get().reset(); }), true);
        (void)registered;
        return slot;
    }
    static std::shared_ptr<T> GetOrCreate() {
        auto& slot = Get();
        if (!slot) slot = std::make_shared<T>();
        return slot;
    }
    static bool Has() { return Get() != nullptr; }
    // Empties the slot when it holds `self`; a stale instance leaves a newer one alone.
    static void Release(const T* self) {
        auto& slot = Get();
        if (slot && slot.get() == self) {
            detail::Retire(std::move(slot));
            slot.reset();
        }
    }
};

}  // namespace ZendricCore
