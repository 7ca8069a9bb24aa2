#pragma once
// Callback lists per key in a fixed number of tiers, shared by every bus of the
// framework. One entry per key holds all its tiers and a mask of the non-empty
// ones, so a dispatch looks the key up once. Small non-negative integer keys
// index a flat table; other keys are hashed.
//
// A dispatch calls the tiers in order, each as it stands when its turn comes:
// a callback added or removed during a tier's walk changes later tiers and
// later dispatches, never the walk itself. While a key is being dispatched its
// lists are never changed in place: a change works on a copy (copy on write),
// and the replaced lists live on until the outermost dispatch of the key ends.
// A tier of one callback lets that callback's exception reach the sender,
// which skips the rest of the dispatch; a tier of several logs each failure
// and goes on. With OnceTier::Last the last tier is emptied after every
// dispatch of its key that ran to the end.
//
// Lists come from the shared list pool and go back to it when their tier's last
// callback leaves. Main thread only, except that a bus may read HasAnyKey from
// other threads under its own lock: it then passes Dispatch an `exclusive`
// wrapper taking that lock, which the dispatch holds while it reshapes the
// tables.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/util/containers/ObjectPool.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

namespace detail {
void LogListenerException(const std::string& dispatcher, const std::string& key, const char* what);
std::string DispatcherName(const std::type_info& type);
}  // namespace detail

// Whether the last tier holds callbacks for one dispatch only.
enum class OnceTier { None, Last };

template <typename TKey, typename TCallback, size_t Tiers, OnceTier Once = OnceTier::None>
class ListenerTables {
    static_assert(Tiers >= 1 && Tiers <= 8, "one mask bit per tier");

public:
    using Callback = TCallback;
    using List = std::vector<Callback>;
    using ListPtr = std::shared_ptr<List>;
    // Integer keys travel by value.
    using KeyArg = std::conditional_t<std::is_trivially_copyable_v<TKey> && sizeof(TKey) <= sizeof(void*), TKey,
                                      const TKey&>;

    // The `exclusive` wrapper of a bus read by no other thread.
    struct Direct {
        template <typename F>
        void operator()(F&& change) const {
            change();
        }
    };

    ListenerTables() = default;
    ListenerTables(const ListenerTables&) = delete;
    ListenerTables& operator=(const ListenerTables&) = delete;

    void Add(size_t tier, KeyArg key, Callback cb) {
        Entry& entry = Obtain(key);
        Writable(entry, tier).push_back(std::move(cb));
        Refresh(entry, tier);
        if (!(entry.mask & Bit(tier))) {
            entry.mask |= Bit(tier);
            ++tierCount_;
        }
    }

    void Remove(size_t tier, KeyArg key, const Callback& cb) {
        Entry* entry = Find(key);
        if (!entry || !entry->lists[tier]) return;
        const List& list = *entry->lists[tier];
        const auto at = std::find(list.begin(), list.end(), cb);
        if (at == list.end()) return;
        if (list.size() == 1) {
            ListPtr dropped = Detach(*entry, tier);
            if (entry->mask == 0 && entry->visits == 0) Erase(key, *entry);
            Recycle(std::move(dropped));
            return;
        }
        const auto index = at - list.begin();
        List& writable = Writable(*entry, tier);
        writable.erase(writable.begin() + index);
        Refresh(*entry, tier);
    }

    bool Has(size_t tier, KeyArg key, const Callback& cb) const {
        const List* list = Get(tier, key);
        return list && std::find(list->begin(), list->end(), cb) != list->end();
    }

    bool HasAnyKey(KeyArg key) const {
        const Entry* entry = Find(key);
        return entry && entry->mask != 0;
    }
    // The number of non-empty (tier, key) lists.
    size_t KeyCount() const { return tierCount_; }
    const List* Get(size_t tier, KeyArg key) const {
        const Entry* entry = Find(key);
        return entry ? entry->lists[tier].get() : nullptr;
    }

    // Calls the key's callbacks, tier by tier, through `call(callback)`. `owner`
    // names the bus in logs: text, or a function giving it. Both are small and
    // taken by value, so that they stay in registers.
    template <typename Owner, typename Call>
    void Dispatch(KeyArg key, Owner owner, Call call) {
        Dispatch(key, owner, call, Direct{});
    }
    template <typename Owner, typename Call, typename Exclusive>
    void Dispatch(KeyArg key, Owner owner, Call call, Exclusive&& exclusive) {
        Entry* entry = Find(key);
        if (!entry) return;
        const Visit<std::remove_reference_t<Exclusive>> visit(*this, key, *entry, exclusive);
        WalkTiers(key, *entry, owner, call, std::make_index_sequence<Tiers>{});
        if constexpr (Once == OnceTier::Last) {
            // The key is still being dispatched, so Detach sets the list aside for Settle.
            if (entry->mask & Bit(Tiers - 1)) DropOnceTier(*entry, exclusive);
        }
    }

    // Empties every tier; the lists are dropped, not pooled, except those of a
    // key being dispatched, which live on until that dispatch ends.
    void Clear() {
        for (auto& slot : dense_) {
            if (slot && !KeepForVisits(*slot)) slot.reset();
        }
        for (auto it = sparse_.begin(); it != sparse_.end();) {
            it = KeepForVisits(it->second) ? std::next(it) : sparse_.erase(it);
        }
        tierCount_ = 0;
    }

private:
    // A tier's callbacks as the walk reads them, kept beside the list so that a
    // dispatch reaches the callbacks without going through the list.
    struct Span {
        const Callback* first = nullptr;
        const Callback* last = nullptr;
    };
    // The tiers of one key.
    struct Entry {
        std::array<Span, Tiers> spans;     // the lists' elements, empty while the tier is empty
        std::array<ListPtr, Tiers> lists;  // null while the tier is empty
        uint32_t mask = 0;                 // bit t: lists[t] holds callbacks
        uint32_t visits = 0;               // dispatches of the key in progress, | kSetAside
        std::vector<ListPtr> replaced;     // lists set aside during those dispatches
    };
    // In Entry::visits once a list was set aside during the dispatches in progress.
    static constexpr uint32_t kSetAside = uint32_t{1} << 31;

    // Marks the key as being dispatched; the outermost dispatch settles what changed meanwhile.
    template <typename Exclusive>
    class Visit {
    public:
        // Dispatches of a key nest and each counts itself in and out. Unless a
        // list was set aside meanwhile, leaving is a decrement; with the mark set,
        // the outermost dispatch settles and an inner one leaves the mark on.
        Visit(ListenerTables& tables, KeyArg key, Entry& entry, Exclusive& exclusive)
            : tables_(tables), key_(key), entry_(entry), exclusive_(exclusive) {
            ++entry_.visits;
        }
        ~Visit() {
            if (!(entry_.visits & kSetAside)) [[likely]] {
                --entry_.visits;
            } else if (entry_.visits == (kSetAside | 1)) {
                entry_.visits = 0;
                tables_.Settle(key_, entry_, exclusive_);
            } else {
                --entry_.visits;
            }
        }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        ListenerTables& tables_;
        KeyArg key_;
        Entry& entry_;
        Exclusive& exclusive_;
    };

    static constexpr uint32_t Bit(size_t tier) { return uint32_t{1} << tier; }

    // Points the tier's span at its list, after every change of the list.
    static void Refresh(Entry& entry, size_t tier) {
        const List* list = entry.lists[tier].get();
        entry.spans[tier] = list ? Span{list->data(), list->data() + list->size()} : Span{};
    }

    // The tiers in order; the mask is read afresh before each, since a tier may fill or empty later ones.
    template <typename Owner, typename Call, size_t... Tier>
    void WalkTiers(KeyArg key, const Entry& entry, Owner owner, Call call, std::index_sequence<Tier...>) {
        ((entry.mask & Bit(Tier) ? Walk(key, entry.spans[Tier], owner, call) : void()), ...);
    }

    // The list is not changed during the walk (copy on write), so it is walked as it is.
    template <typename Owner, typename Call>
    static void Walk(KeyArg key, Span span, Owner owner, Call call) {
        const Callback* first = span.first;
        const Callback* end = span.last;
        if (first + 1 == end) [[likely]] {
            call(*first);
        } else {
            WalkSeveral(key, first, end, owner, call);
        }
    }

    // Kept out of line so that the one-callback path stays short.
    template <typename Owner, typename Call>
    [[gnu::noinline]] static void WalkSeveral(KeyArg key, const Callback* it, const Callback* end, Owner owner, Call call) {
        for (; it != end; ++it) {
            try {
                call(*it);
            } catch (const std::exception& e) {
                LogFailure(owner, key, e.what());
            } catch (...) {
                LogFailure(owner, key, "unknown exception");
            }
        }
    }

    template <typename Owner>
    [[gnu::cold]] static void LogFailure(Owner owner, KeyArg key, const char* what) {
        if constexpr (std::is_invocable_v<Owner>) {
            detail::LogListenerException(owner(), ToText(key), what);
        } else {
            detail::LogListenerException(owner, ToText(key), what);
        }
    }

    // Out of line: most dispatches find no once-only callbacks.
    template <typename Exclusive>
    [[gnu::noinline]] void DropOnceTier(Entry& entry, Exclusive& exclusive) {
        exclusive([&] { Detach(entry, Tiers - 1); });
    }

    // After the outermost dispatch of a key: the lists set aside go back to the
    // pool, and an emptied entry goes.
    template <typename Exclusive>
    [[gnu::cold]] void Settle(KeyArg key, Entry& entry, Exclusive& exclusive) {
        std::vector<ListPtr> replaced;
        replaced.swap(entry.replaced);
        if (entry.mask == 0) exclusive([&] { Erase(key, entry); });
        // Outside any lock: emptying a list runs the callbacks' destructors.
        for (ListPtr& list : replaced) Recycle(std::move(list));
    }

    // The tier's list, safe to change: while the key is being dispatched, a copy.
    List& Writable(Entry& entry, size_t tier) {
        ListPtr& list = entry.lists[tier];
        if (!list) {
            list = ListPool<Callback>::Get();
        } else if (entry.visits > 0) {
            ListPtr copy = ListPool<Callback>::Get();
            copy->assign(list->begin(), list->end());
            SetAside(entry, std::move(list));
            list = std::move(copy);
        }
        return *list;
    }

    // Empties a non-empty tier; returns its list for the pool unless the key is
    // being dispatched, which sets it aside instead.
    ListPtr Detach(Entry& entry, size_t tier) {
        ListPtr list = std::move(entry.lists[tier]);
        entry.spans[tier] = Span{};
        entry.mask &= ~Bit(tier);
        --tierCount_;
        if (entry.visits == 0) return list;
        SetAside(entry, std::move(list));
        return nullptr;
    }

    static void SetAside(Entry& entry, ListPtr list) {
        entry.replaced.push_back(std::move(list));
        entry.visits |= kSetAside;
    }

    static void Recycle(ListPtr list) {
        if (list) ListPool<Callback>::Release(std::move(list));
    }

    // Drops the lists of an entry for Clear; tells whether the entry must stay for a dispatch in progress.
    bool KeepForVisits(Entry& entry) {
        if (entry.visits == 0) return false;
        for (ListPtr& list : entry.lists) {
            if (list) SetAside(entry, std::move(list));
        }
        entry.spans = {};
        entry.mask = 0;
        return true;
    }

    // Integer keys below this index the flat table.
    static constexpr size_t kDenseLimit = 4096;
    static constexpr size_t kNoSlot = SIZE_MAX;
    template <typename K, bool = std::is_enum_v<K>>
    struct IntegerOf {
        using type = K;
    };
    template <typename K>
    struct IntegerOf<K, true> {
        using type = std::underlying_type_t<K>;
    };
    using KeyInteger = typename IntegerOf<TKey>::type;
    static constexpr bool kIntegerKey = std::is_integral_v<KeyInteger> && !std::is_same_v<KeyInteger, bool>;

    static size_t DenseSlot(KeyArg key) {
        if constexpr (kIntegerKey) {
            const auto value = static_cast<KeyInteger>(key);
            if constexpr (std::is_signed_v<KeyInteger>) {
                if (value < 0) return kNoSlot;
            }
            if (static_cast<std::make_unsigned_t<KeyInteger>>(value) < kDenseLimit) return static_cast<size_t>(value);
        }
        return kNoSlot;
    }

    template <typename Self>
    static auto* FindIn(Self& self, KeyArg key) {
        using EntryPtr = std::conditional_t<std::is_const_v<Self>, const Entry*, Entry*>;
        if (const size_t slot = DenseSlot(key); slot != kNoSlot) {
            return slot < self.dense_.size() ? EntryPtr{self.dense_[slot].get()} : EntryPtr{};
        }
        const auto it = self.sparse_.find(key);
        return it == self.sparse_.end() ? EntryPtr{} : EntryPtr{&it->second};
    }
    Entry* Find(KeyArg key) { return FindIn(*this, key); }
    const Entry* Find(KeyArg key) const { return FindIn(*this, key); }

    Entry& Obtain(KeyArg key) {
        if (const size_t slot = DenseSlot(key); slot != kNoSlot) {
            if (slot >= dense_.size()) dense_.resize(std::max<size_t>(std::bit_ceil(slot + 1), 16));
            auto& entry = dense_[slot];
            if (!entry) entry = std::make_unique<Entry>();
            return *entry;
        }
        return sparse_.try_emplace(key).first->second;
    }

    // Erases the entry of the key, if it is still this one.
    void Erase(KeyArg key, const Entry& entry) {
        if (const size_t slot = DenseSlot(key); slot != kNoSlot) {
            if (slot < dense_.size() && dense_[slot].get() == &entry) dense_[slot].reset();
            return;
        }
        if (const auto it = sparse_.find(key); it != sparse_.end() && &it->second == &entry) sparse_.erase(it);
    }

    std::vector<std::unique_ptr<Entry>> dense_;  // integer keys below kDenseLimit
    std::unordered_map<TKey, Entry> sparse_;      // every other key
    size_t tierCount_ = 0;
};

}  // namespace ZendricCore
