/*
 * Both dispatchers leave storage and the walk over callbacks to a ListenerTables member and supply
 * only the function that invokes one entry. LocalDispatcher hands each callback the same Payload.
 * DelegateDispatcher wraps callbacks of differing signatures in AnyDelegate, which keeps the exact
 * signature beside a type-erased pointer, so comparison and invocation check the signature before
 * casting back. No lock is taken here, and a DelegateDispatcher is reached through the
 * InstanceSlot of its derived class.
 */
#pragma once
// Buses beside BaseDispatcher: LocalDispatcher, which an owner creates for its
// own messages (priority, normal and once tiers), and DelegateDispatcher, a
// singleton keyed by 32-bit signed integers whose callbacks take zero to four
// typed arguments. Main thread only.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/core/InstanceSlot.h"
#include "framework/dispatch/ListenerTables.h"
#include "framework/dispatch/Payload.h"

namespace ZendricCore {

namespace detail {
void LogDelegateException(const char* what);
}  // namespace detail

template <typename TKey>
class LocalDispatcher {
public:
    using Callback = Action<const Payload&>;

    void AddPriorityListener(const TKey& key, Callback cb) { tables_.Add(kPriority, key, std::move(cb)); }
    void AddListener(const TKey& key, Callback cb) { tables_.Add(kNormal, key, std::move(cb)); }
    void AddOnceListener(const TKey& key, Callback cb) { tables_.Add(kOnce, key, std::move(cb)); }
    void RemovePriorityListener(const TKey& key, const Callback& cb) { tables_.Remove(kPriority, key, cb); }
    void RemoveListener(const TKey& key, const Callback& cb) { tables_.Remove(kNormal, key, cb); }
    void RemoveOnceListener(const TKey& key, const Callback& cb) { tables_.Remove(kOnce, key, cb); }
    bool HasPriorityListener(const TKey& key, const Callback& cb) const { return tables_.Has(kPriority, key, cb); }
    bool HasListener(const TKey& key, const Callback& cb) const { return tables_.Has(kNormal, key, cb); }
    bool HasOnceListener(const TKey& key, const Callback& cb) const { return tables_.Has(kOnce, key, cb); }

    void Dispatch(const TKey& key, const Payload& payload) {
        tables_.Dispatch(key, "LocalDispatcher", [&payload](const Callback& cb) { cb(payload); });
    }
    void Clear() { tables_.Clear(); }
    void Dispose() { tables_.Clear(); }

private:
    // Tier indexes into tables_, which is declared with three tiers; a new tier needs both a
    // constant here and a larger count there.
    static constexpr size_t kPriority = 0, kNormal = 1, kOnce = 2;
    ListenerTables<TKey, Callback, 3, OnceTier::Last> tables_;
};

// A callback was dispatched with another signature than its own.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry of a DelegateDispatcher list: a callback of any arity, compared by identity.
class AnyDelegate {
public:
    AnyDelegate() = default;
    // The signature is kept as a function pointer type because typeid of a bare argument type
    // drops references: int and int& give the same typeid, while void (*)(int) and void (*)(int&)
    // do not.
    template <typename... Args>
    explicit AnyDelegate(Action<Args...> cb)
        : signature_(&typeid(void (*)(Args...))), fn_(std::make_shared<Action<Args...>>(std::move(cb))),
          equals_([](const void* a, const void* b) {
              return *static_cast<const Action<Args...>*>(a) == *static_cast<const Action<Args...>*>(b);
          }) {}

    // Args comes from the dispatched arguments without conversion, and the match is exact:
    // Dispatch(7, 5) deduces int, so an Action<int> runs while an Action<int64_t> makes this
    // throw. The check must precede the cast, which cannot verify a void pointer.
    template <typename... Args>
    void Invoke(const Args&... args) const {
        if (*signature_ != typeid(void (*)(Args...))) {
            throw InvalidCastError("callback of another signature dispatched as " +
                                   std::string(typeid(void (*)(Args...)).name()));
        }
        (*static_cast<const Action<Args...>*>(fn_.get()))(args...);
    }

    // Signatures are compared first because equals_ casts both pointers to this delegate's Action
    // type. A default-constructed delegate equals nothing, not even another empty one.
    bool operator==(const AnyDelegate& o) const {
        return signature_ && o.signature_ && *signature_ == *o.signature_ && equals_(fn_.get(), o.fn_.get());
    }

private:
    const std::type_info* signature_ = nullptr;
    std::shared_ptr<const void> fn_;
    bool (*equals_)(const void*, const void*) = nullptr;
};

template <typename TSelf>
class DelegateDispatcher {
public:
    using List = std::vector<AnyDelegate>;

    virtual ~DelegateDispatcher() = default;

    static TSelf& Instance() { return *InstanceSlot<TSelf>::GetOrCreate(); }

    template <typename... Args>
    void AddListener(int32_t key, Action<Args...> cb) {
        static_assert(sizeof...(Args) <= 4, "at most four arguments");
        tables_.Add(0, key, AnyDelegate(std::move(cb)));
    }
    template <typename... Args>
    void RemoveListener(int32_t key, const Action<Args...>& cb) {
        // The temporary wrapper can match the stored one because equality compares the wrapped
        // Actions, not their addresses; the signature must be the one used when adding.
        tables_.Remove(0, key, AnyDelegate(cb));
    }
    const List* GetListeners(int32_t key) const { return tables_.Get(0, key); }

    // Calls the key's callbacks with these arguments; one of another signature
    // raises InvalidCastError (logged when the list holds several).
    template <typename... Args>
    void Dispatch(int32_t key, const Args&... args) {
        static_assert(sizeof...(Args) <= 4, "at most four arguments");
        tables_.Dispatch(key, "DelegateDispatcher", [&](const AnyDelegate& d) { d.Invoke(args...); });
    }

    static void LogException(const std::exception& e) { detail::LogDelegateException(e.what()); }

    // The static_cast requires TSelf to derive from this class.
    virtual void Dispose() {
        tables_.Clear();
        InstanceSlot<TSelf>::Release(static_cast<const TSelf*>(this));
    }

private:
    ListenerTables<int32_t, AnyDelegate, 1> tables_;
};

}  // namespace ZendricCore
