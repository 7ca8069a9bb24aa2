#pragma once
// The one comparable callback type of the framework.
//
// Two callbacks are equal exactly when they name the same operation on the same
// target object:
//   Action<int>(this, &Panel::OnCount)       a bound member function
//   Action<int>::Member<&Panel::OnCount>(this)
//                                            the same, the method named at compile time
//   Action<int>(&OnCountChanged)             a free function
//   Action<int>::Bind(owner, id, lambda)     any callable with an explicit owner and identity
//   Action<int>(lambda)                      any callable; a fresh identity, so only its
//                                            copies compare equal to it
// Copies keep the identity. Callables are stored inline (large ones in shared
// storage), so copying a callback never allocates. A bound member function, in
// either form, is called straight through its method pointer, one indirect
// call like a virtual call; any other callable through a stored call
// function. The two forms of a bound member function compare equal.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ZendricCore {

template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A bound member function.
    template <typename T, typename C>
        requires std::is_base_of_v<C, T>
    Delegate(T* target, R (C::*method)(Args...)) {
        StoreMethod(static_cast<C*>(target), method);
        SetIdentity(static_cast<const void*>(target), &typeid(C), &method, sizeof method);
    }
    template <typename T, typename C>
        requires std::is_base_of_v<C, T>
    Delegate(const T* target, R (C::*method)(Args...) const) {
        // The method is const, so calling it through a non-const pointer changes nothing.
        StoreMethod(const_cast<C*>(static_cast<const C*>(target)), method);
        SetIdentity(static_cast<const void*>(target), &typeid(C), &method, sizeof method);
    }

    // A bound member function named at compile time, stored as the run-time
    // form is: the call goes straight to the method (or through the object's
    // virtual table when it is virtual), so that both forms take the same
    // path through a list of callbacks. Equal to Delegate(target, Method).
    template <auto Method, typename T>
        requires std::is_member_function_pointer_v<decltype(Method)> && std::is_invocable_r_v<R, decltype(Method), T*, Args...>
    static Delegate Member(T* target) {
        using C = typename MemberClass<decltype(Method)>::type;
        Delegate d;
        // A const target comes with a const method, which changes nothing through the pointer.
        d.StoreMethod(const_cast<C*>(static_cast<const C*>(target)), Method);
        const auto method = Method;
        d.SetIdentity(static_cast<const void*>(target), &typeid(C), &method, sizeof method);
        return d;
    }

    // A free function.
    Delegate(R (*fn)(Args...)) {
        if (!fn) return;
        Store(FreeCall{fn});
        straight_ = true;
        SetIdentity(nullptr, &typeid(void), &fn, sizeof fn);
    }

    // Any callable; it gets a fresh identity.
    template <typename F>
        requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                 !std::is_pointer_v<std::decay_t<F>>)
    Delegate(F&& f) {
        Store(std::forward<F>(f));
        const uint64_t id = NextId();
        SetIdentity(nullptr, &typeid(Delegate), &id, sizeof id);
    }

    // Any callable, with an explicit owner and identity: equal to every other
    // callback bound with the same owner and identity.
    template <typename F>
    static Delegate Bind(const void* owner, uintptr_t identity, F&& f) {
        Delegate d;
        d.Store(std::forward<F>(f));
        d.SetIdentity(owner, &typeid(void*), &identity, sizeof identity);
        return d;
    }

    Delegate(const Delegate& o) { CopyFrom(o); }
    Delegate(Delegate&& o) noexcept { CopyFrom(o); }
    Delegate& operator=(const Delegate& o) {
        if (this != &o) {
            Reset();
            CopyFrom(o);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& o) noexcept { return *this = static_cast<const Delegate&>(o); }
    ~Delegate() { Reset(); }

    R operator()(Args... args) const {
        if (method_) [[likely]] {
            const Method& m = *std::launder(reinterpret_cast<const Method*>(buffer_));
            // Most bound methods are not virtual: tested first, their call goes
            // straight to the method without the virtual table's branch.
            if (!(std::bit_cast<MethodWords>(m.fn).ptr & 1)) [[likely]] {
                return (m.object->*m.fn)(std::forward<Args>(args)...);
            }
            return (m.object->*m.fn)(std::forward<Args>(args)...);
        }
        return invoke_(buffer_, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return invoke_ != nullptr; }

    // Whether a call goes straight to a target outside the delegate (a bound
    // member function or a free function) and reads nothing of the delegate
    // once the target runs, so that the target may drop this delegate. A
    // stored callable keeps its state in the delegate.
    bool CallsStraightThrough() const { return straight_; }

    bool operator==(const Delegate& o) const {
        return invoke_ && o.invoke_ && target_ == o.target_ && type_ && o.type_ && *type_ == *o.type_ &&
               std::memcmp(op_, o.op_, sizeof op_) == 0;
    }
    bool operator!=(const Delegate& o) const { return !(*this == o); }

    const void* target() const { return target_; }

    // A hash of the identity: equal callbacks hash alike (for maps keyed by callbacks).
    size_t IdentityHash() const {
        if (!invoke_) return 0;
        size_t h = static_cast<size_t>(reinterpret_cast<uintptr_t>(target_));
        const auto mix = [&h](size_t v) { h ^= v + static_cast<size_t>(0x9e3779b97f4a7c15ull) + (h << 6) + (h >> 2); };
        mix(type_ ? type_->hash_code() : 0);
        for (size_t i = 0; i + sizeof(size_t) <= sizeof op_; i += sizeof(size_t)) {
            size_t word;
            std::memcpy(&word, op_ + i, sizeof word);
            mix(word);
        }
        return h;
    }

private:
    static constexpr size_t kInline = 4 * sizeof(void*);
    enum class Op { Copy, Destroy };

    // A bound member function with its class erased. The Itanium C++ ABI (gcc,
    // clang) gives every pointer to member function the same layout, and a call
    // through one adjusts the object pointer and picks the virtual override
    // itself, so a call through the erased pointer is the call through the
    // original one. bit_cast refuses to compile where the layouts differ.
    struct Erased {};
    struct Method {
        Erased* object;
        R (Erased::*fn)(Args...);
    };
    // The two words of a pointer to member function in that ABI: the
    // function's address, or 1 plus its offset in the virtual table; then the
    // adjustment of the object pointer.
    struct MethodWords {
        uintptr_t ptr;
        ptrdiff_t adj;
    };
    // The class that declares a method, as the run-time form records it.
    template <typename M>
    struct MemberClass;
    template <typename C>
    struct MemberClass<R (C::*)(Args...)> {
        using type = C;
    };
    template <typename C>
    struct MemberClass<R (C::*)(Args...) const> {
        using type = C;
    };
    template <typename C>
    struct MemberClass<R (C::*)(Args...) noexcept> {
        using type = C;
    };
    template <typename C>
    struct MemberClass<R (C::*)(Args...) const noexcept> {
        using type = C;
    };
    struct FreeCall {
        R (*fn)(Args...);
        R operator()(Args... args) const { return fn(std::forward<Args>(args)...); }
    };
    // Large callables live in shared storage so that copies stay cheap.
    template <typename F>
    struct Shared {
        std::shared_ptr<F> fn;
        R operator()(Args... args) const { return (*fn)(std::forward<Args>(args)...); }
    };

    static uint64_t NextId() {
        static std::atomic<uint64_t> counter{1};
        return counter.fetch_add(1, std::memory_order_relaxed);
    }

    template <typename C, typename M>
    void StoreMethod(C* object, M method) {
        ::new (static_cast<void*>(buffer_))
            Method{reinterpret_cast<Erased*>(object), std::bit_cast<R (Erased::*)(Args...)>(method)};
        // Kept for the empty test and equality; operator() calls the method pointer itself.
        invoke_ = [](void* buf, Args... args) -> R {
            const Method& m = *std::launder(static_cast<const Method*>(buf));
            return (m.object->*m.fn)(std::forward<Args>(args)...);
        };
        method_ = true;
        straight_ = true;
    }

    template <typename F>
    void Store(F&& f) {
        using Fn = std::decay_t<F>;
        if constexpr (sizeof(Fn) <= kInline && alignof(Fn) <= alignof(std::max_align_t) &&
                      std::is_nothrow_copy_constructible_v<Fn>) {
            ::new (static_cast<void*>(buffer_)) Fn(std::forward<F>(f));
            invoke_ = [](void* buf, Args... args) -> R {
                return (*static_cast<Fn*>(buf))(std::forward<Args>(args)...);
            };
            // A trivially copyable callable is copied as bytes and needs no manager.
            if constexpr (!std::is_trivially_copyable_v<Fn>) {
                manage_ = [](Op op, void* dst, const void* src) {
                    if (op == Op::Copy) {
                        ::new (dst) Fn(*static_cast<const Fn*>(src));
                    } else {
                        static_cast<Fn*>(dst)->~Fn();
                    }
                };
            }
        } else {
            Store(Shared<Fn>{std::make_shared<Fn>(std::forward<F>(f))});
        }
    }

    void SetIdentity(const void* target, const std::type_info* type, const void* op, size_t size) {
        target_ = target;
        type_ = type;
        std::memset(op_, 0, sizeof op_);
        std::memcpy(op_, op, size < sizeof op_ ? size : sizeof op_);
    }

    void CopyFrom(const Delegate& o) {
        if (o.manage_) {
            o.manage_(Op::Copy, buffer_, o.buffer_);
        } else {
            std::memcpy(buffer_, o.buffer_, sizeof buffer_);
        }
        invoke_ = o.invoke_;
        manage_ = o.manage_;
        method_ = o.method_;
        straight_ = o.straight_;
        target_ = o.target_;
        type_ = o.type_;
        std::memcpy(op_, o.op_, sizeof op_);
    }

    void Reset() {
        if (manage_) manage_(Op::Destroy, buffer_, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
        method_ = false;
        straight_ = false;
    }

    // Mutable: a stateful callable may change itself when called, as with std::function.
    alignas(std::max_align_t) mutable unsigned char buffer_[kInline] = {};
    bool method_ = false;    // buffer_ holds a Method, called without invoke_
    bool straight_ = false;  // see CallsStraightThrough
    R (*invoke_)(void*, Args...) = nullptr;
    void (*manage_)(Op, void*, const void*) = nullptr;
    const void* target_ = nullptr;
    const std::type_info* type_ = nullptr;
    unsigned char op_[2 * sizeof(void*)] = {};
};

template <typename... Args>
using Action = Delegate<void(Args...)>;

template <typename R, typename... Args>
using Func = Delegate<R(Args...)>;

}  // namespace ZendricCore
