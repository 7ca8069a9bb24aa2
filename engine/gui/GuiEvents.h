#pragma once
// Events of the UI toolkit: handlers with an identity, the event a handler
// receives, and the listener list of one event of one object.
//
// A handler's identity is its owner and operation: a member function bound to
// an object, a free function, or any callable bound with an explicit owner and
// key. A listener list holds each identity once, so adding the same handler
// twice leaves one; a plain lambda gets a fresh identity each time it is
// wrapped, so callers that add new lambdas accumulate handlers.

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class GuiObject;

enum class GuiEventType {
    Click,
    TouchBegin,
    TouchMove,
    TouchEnd,
    Changed,  // controller page, input text, slider value, combo box choice, button selection
    Drop,
    ClickItem,  // a list item was clicked; the event data is the item object
    Submit,     // an input text was submitted
    Count
};

const char* GuiEventTypeName(GuiEventType type);

// What the input did, for events that come from a touch.
struct GuiInputInfo {
    Vec2 position;  // screen pixels, y down
    int touchId = 0;
    int clickCount = 1;
};

class GuiEvent {
public:
    GuiEventType type = GuiEventType::Click;
    GuiObject* sender = nullptr;     // the object whose listener runs
    GuiObject* initiator = nullptr;  // the object the event started on
    std::any data;
    GuiInputInfo input;

    // Stops the event from reaching the parents of the current sender.
    void StopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }
    // Asks the toolkit to skip its own default action (a button's state change).
    void PreventDefault() { defaultPrevented_ = true; }
    bool defaultPrevented() const { return defaultPrevented_; }

private:
    bool stopped_ = false;
    bool defaultPrevented_ = false;
};

class GuiHandler {
public:
    GuiHandler() = default;

    // A member function; equal for the same object and function.
    template <typename T, typename C>
    requires std::is_base_of_v<C, T> GuiHandler(T* target, void (C::*method)(GuiEvent&)) {
        fn_ = [target, method](GuiEvent& e) { (static_cast<C*>(target)->*method)(e); };
        SetIdentity(static_cast<const void*>(target), &method, sizeof method);
    }
    template <typename T, typename C>
    requires std::is_base_of_v<C, T> GuiHandler(T* target, void (C::*method)()) {
        fn_ = [target, method](GuiEvent&) { (static_cast<C*>(target)->*method)(); };
        SetIdentity(static_cast<const void*>(target), &method, sizeof method);
    }
    // A free function; equal for the same function.
    GuiHandler(void (*fn)(GuiEvent&)) {
        if (!fn) return;
        fn_ = fn;
        SetIdentity(nullptr, &fn, sizeof fn);
    }
    GuiHandler(void (*fn)()) {
        if (!fn) return;
        fn_ = [fn](GuiEvent&) { fn(); };
        SetIdentity(nullptr, &fn, sizeof fn);
    }
    // Any callable taking the event or nothing; a fresh identity.
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, GuiHandler> && !std::is_pointer_v<std::decay_t<F>> &&
             (std::is_invocable_v<F&, GuiEvent&> || std::is_invocable_v<F&>)) GuiHandler(F&& f) {
        Wrap(std::forward<F>(f));
        const uint64_t id = NextId();
        SetIdentity(&kFreshOwner, &id, sizeof id);
    }
    // Any callable with an explicit owner and key: equal to every handler bound
    // with the same owner and key.
    template <typename F>
    static GuiHandler Bind(const void* owner, uintptr_t key, F&& f) {
        GuiHandler h;
        h.Wrap(std::forward<F>(f));
        h.SetIdentity(owner, &key, sizeof key);
        h.bound_ = true;
        return h;
    }

    void operator()(GuiEvent& e) const {
        if (fn_) fn_(e);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const GuiHandler& o) const {
        return fn_ && o.fn_ && owner_ == o.owner_ && bound_ == o.bound_ &&
               std::memcmp(op_, o.op_, sizeof op_) == 0;
    }
    const void* owner() const { return owner_; }

private:
    template <typename F>
    void Wrap(F&& f) {
        if constexpr (std::is_invocable_v<F&, GuiEvent&>) {
            fn_ = std::forward<F>(f);
        } else {
            fn_ = [g = std::forward<F>(f)](GuiEvent&) mutable { g(); };
        }
    }
    void SetIdentity(const void* owner, const void* op, size_t size) {
        owner_ = owner;
        std::memset(op_, 0, sizeof op_);
        std::memcpy(op_, op, size < sizeof op_ ? size : sizeof op_);
    }
    static uint64_t NextId() {
        static uint64_t counter = 0;  // main thread only
        return ++counter;
    }
    static inline const char kFreshOwner = 0;

    std::function<void(GuiEvent&)> fn_;
    const void* owner_ = nullptr;
    bool bound_ = false;
    unsigned char op_[2 * sizeof(void*)] = {};
};

// The handlers of one event of one object, called in the order they were added.
class GuiEventListener {
public:
    // Adds the handler unless one with its identity is there already.
    void Add(GuiHandler handler);
    void Remove(const GuiHandler& handler);
    // Only this handler from now on.
    void Set(GuiHandler handler);
    void Clear() { handlers_.clear(); }
    bool isEmpty() const { return handlers_.empty(); }
    size_t count() const { return handlers_.size(); }
    bool Contains(const GuiHandler& handler) const;
    // Calls every handler (those added meanwhile wait for the next call).
    void Call(GuiEvent& event) const;

private:
    std::vector<GuiHandler> handlers_;
};

}  // namespace engine
