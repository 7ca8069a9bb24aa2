#pragma once
// The synchronous message bus: callbacks per key in four tiers (priority,
// normal, late, once) called in that order on the sender's thread before the
// send returns. Main thread only; no locks.
//
// Each tier runs over its list as it stands when its turn comes, so callbacks
// added or removed during a dispatch change only later tiers. In a tier of
// several callbacks an exception is logged and the others still run; the
// exception of a tier's only callback reaches the sender. The once list of a
// key is dropped after every dispatch of the key. Lists come from and go back
// to the shared list pool.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/InstanceSlot.h"
#include "framework/dispatch/ListenerTables.h"
#include "framework/dispatch/Payload.h"

namespace ZendricCore {

template <typename TSelf, typename TKey, typename TValue>
class BaseDispatcher {
public:
    using Key = TKey;
    using Value = TValue;
    using Callback = Action<const TValue&>;

    virtual ~BaseDispatcher() = default;

    static TSelf& Instance() { return *InstanceSlot<TSelf>::GetOrCreate(); }
    static bool HasInstance() { return InstanceSlot<TSelf>::Has(); }

    void AddPriorityListener(const TKey& key, Callback cb) { tables_.Add(kPriority, key, std::move(cb)); }
    void AddListener(const TKey& key, Callback cb) { tables_.Add(kNormal, key, std::move(cb)); }
    void AddLateListener(const TKey& key, Callback cb) { tables_.Add(kLate, key, std::move(cb)); }
    void AddOnceListener(const TKey& key, Callback cb) { tables_.Add(kOnce, key, std::move(cb)); }

    void RemovePriorityListener(const TKey& key, const Callback& cb) { tables_.Remove(kPriority, key, cb); }
    void RemoveListener(const TKey& key, const Callback& cb) { tables_.Remove(kNormal, key, cb); }
    void RemoveLateListener(const TKey& key, const Callback& cb) { tables_.Remove(kLate, key, cb); }
    void RemoveOnceListener(const TKey& key, const Callback& cb) { tables_.Remove(kOnce, key, cb); }

    bool HasPriorityListener(const TKey& key, const Callback& cb) const { return tables_.Has(kPriority, key, cb); }
    bool HasListener(const TKey& key, const Callback& cb) const { return tables_.Has(kNormal, key, cb); }
    bool HasLateListener(const TKey& key, const Callback& cb) const { return tables_.Has(kLate, key, cb); }
    bool HasOnceListener(const TKey& key, const Callback& cb) const { return tables_.Has(kOnce, key, cb); }

    // Whether any tier holds a callback for the key.
    bool HasAnyListener(const TKey& key) const { return tables_.HasAnyKey(key); }
    size_t KeyCount() const { return tables_.KeyCount(); }

    // Each tier is read when its turn comes, so earlier tiers may change later ones.
    void Dispatch(const TKey& key, const TValue& value) {
        tables_.Dispatch(key, &Name, [&value](const Callback& cb) { cb(value); });
    }

    // Empties the four tables; their lists are dropped, not pooled.
    void Clear() { tables_.Clear(); }

    // Empties the instance slot and the tables; the next Instance makes a fresh dispatcher.
    virtual void Dispose() {
        Clear();
        InstanceSlot<TSelf>::Release(static_cast<const TSelf*>(this));
    }

protected:
    static constexpr size_t kPriority = 0, kNormal = 1, kLate = 2, kOnce = 3;
    ListenerTables<TKey, Callback, 4, OnceTier::Last> tables_;

private:
    static const std::string& Name() {
        static const std::string name = detail::DispatcherName(typeid(TSelf));
        return name;
    }
};

}  // namespace ZendricCore
