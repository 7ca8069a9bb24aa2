#pragma once
// Callback lists per key in a fixed number of tiers, shared by every bus of the
// framework. One entry per key holds all its tiers and a mask of the non-empty
// ones, so a dispatch looks the key up once and visits only the tiers that hold
// callbacks. Integer and enum keys live inline in an IntegerKeyTable (small
// non-negative ones in its flat part, others hashed); other keys are hashed in
// a node map.
//
// A dispatch calls the tiers in order, each as it stands when its turn comes:
// a callback added or removed during a tier's walk changes later tiers and
// later dispatches, never the walk itself. While a key is being dispatched its
// lists are never changed in place: a change works on a copy (copy on write),
// and the replaced lists live on until the outermost dispatch of the key ends.
// Whether a key is being dispatched is a mark on its entry, set by the
// outermost dispatch of the key and consulted by changes. A tier of one
// callback that calls straight through to its target (a bound member function
// or a free function) needs no mark, since nothing is read of the list once
// the target runs: a dispatch whose tiers are all such writes nothing at all,
// and back-to-back dispatches do not wait on each other's writes. When such a
// callback is the key's only one, the entry keeps a copy of it, so that the
// dispatch calls it straight from the entry; a key whose callbacks all sit in
// one tier other than the once tier is walked in a loop inlined into the
// dispatch; other keys in a walk out of line. Every change of the tables
// counts in a revision number: a dispatch reads the key's tiers once and
// reads them again, with the entry looked up afresh (entries move when the
// table grows), only after a callback changed the revision.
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
#include "framework/dispatch/IntegerKeyTable.h"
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
    // Whether a callback tells if it calls straight through to its target.
    static constexpr bool kKnowsStraight = requires(const TCallback& cb) { cb.CallsStraightThrough(); };
    static constexpr uint32_t kAllTiers = (uint32_t{1} << Tiers) - 1;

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
        ++revision_;
        Entry& entry = entries_.Obtain(key);
        Writable(entry, tier).push_back(std::move(cb));
        if (!(entry.mask & Bit(tier))) {
            entry.mask |= Bit(tier);
            ++tierCount_;
        }
        Refresh(entry, tier);
    }

    void Remove(size_t tier, KeyArg key, const Callback& cb) {
        Entry* entry = entries_.Find(key);
        if (!entry || !entry->lists[tier]) return;
        const List& list = *entry->lists[tier];
        const auto at = std::find(list.begin(), list.end(), cb);
        if (at == list.end()) return;
        ++revision_;
        if (list.size() == 1) {
            ListPtr dropped = Detach(*entry, tier);
            if (entry->mask == 0 && !entry->walked) entries_.Erase(key);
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
        const Entry* entry = entries_.Find(key);
        return entry && entry->mask != 0;
    }
    // The number of non-empty (tier, key) lists.
    size_t KeyCount() const { return tierCount_; }
    const List* Get(size_t tier, KeyArg key) const {
        const Entry* entry = entries_.Find(key);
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
        Entry* entry = entries_.Find(key);
        if (!entry) return;
        const uint32_t route = entry->route;
        if constexpr (kKnowsStraight) {
            if (route < kTierRoute) [[likely]] {
                const uint32_t revision = revision_;
                call(entry->soleCall);
                if (revision_ != revision) [[unlikely]] Resume(key, route, owner, call, exclusive);
                return;
            }
        }
        if (route < kWalkRoute) {
            WalkTier(key, entry, route - kTierRoute, owner, call, exclusive);
        } else if (route == kWalkRoute) {
            WalkFrom(key, entry, kAllTiers, false, owner, call, exclusive);
        }
    }

    // Empties every tier; the lists are dropped, not pooled, except those of a
    // key being dispatched, which live on until that dispatch ends.
    void Clear() {
        ++revision_;
        tierCount_ = 0;
        bool walked = false;
        entries_.EraseIf([&walked](KeyArg, const Entry& entry) {
            walked = walked || entry.walked;
            return false;
        });
        if (!walked) {
            entries_.Reset();
            return;
        }
        entries_.EraseIf([](KeyArg, Entry& entry) {
            if (!entry.walked) return true;
            for (ListPtr& list : entry.lists) {
                if (list) SetAside(entry, std::move(list));
            }
            entry.spans = {};
            entry.mask = 0;
            entry.quiet = 0;
            RefreshRoute(entry);
            return false;
        });
    }

private:
    // A tier's callbacks as the walk reads them, kept beside the list so that a
    // dispatch reaches the callbacks without going through the list.
    struct Span {
        const Callback* first = nullptr;
        const Callback* last = nullptr;
    };
    // Where the entry keeps a copy of the key's only callback: nowhere for
    // callbacks that cannot tell whether they call straight through.
    struct NoCopy {};
    using SoleCopy = std::conditional_t<kKnowsStraight, Callback, NoCopy>;

    // How a dispatch walks a key, from the shape of its tiers (see RefreshRoute):
    //   kSoleRoute + t   the key's only callback is quiet and in tier t: the
    //                    entry's copy of it is called
    //   kTierRoute + t   tier t, not the once tier, is the key's only
    //                    non-empty tier and is not quiet: WalkTier
    //   kWalkRoute       several tiers, or the once tier: WalkFrom
    //   kNoRoute         no callbacks
    static constexpr uint32_t kSoleRoute = 0;
    static constexpr uint32_t kTierRoute = Tiers;
    static constexpr uint32_t kWalkRoute = 2 * Tiers;
    static constexpr uint32_t kNoRoute = 2 * Tiers + 1;

    // The tiers of one key; the fields a dispatch reads come first.
    struct Entry {
        uint32_t route = kNoRoute;
        uint32_t mask = 0;                 // bit t: lists[t] holds callbacks
        uint32_t quiet = 0;                // bit t: tier t is quiet (see Refresh)
        bool walked = false;               // a dispatch of the key is in progress
        bool setAside = false;             // `replaced` holds lists
        [[no_unique_address]] SoleCopy soleCall{};  // a copy of the only callback on its route
        std::array<Span, Tiers> spans{};   // the lists' elements, empty while the tier is empty
        std::array<ListPtr, Tiers> lists;  // null while the tier is empty
        std::vector<ListPtr> replaced;     // lists set aside during the key's dispatches in progress
    };

    // The end of the outermost dispatch of a key that failed.
    template <typename Exclusive>
    [[gnu::cold]] void Leave(KeyArg key, Entry* entry, Exclusive& exclusive) {
        if (!entry) return;
        entry->walked = false;
        if (entry->setAside) Settle(key, *entry, exclusive);
    }

    static constexpr uint32_t Bit(size_t tier) { return uint32_t{1} << tier; }

    // Points the tier's span at its list, after every change of the list. A
    // tier is quiet when it holds one callback whose call reads nothing of the
    // callback's own storage once its target runs, and is not a once tier: a
    // dispatch calls it without marking the key, since no change the callback
    // makes can pull the walk's ground away.
    static void Refresh(Entry& entry, size_t tier) {
        const List* list = entry.lists[tier].get();
        entry.spans[tier] = list ? Span{list->data(), list->data() + list->size()} : Span{};
        entry.quiet &= ~Bit(tier);
        if constexpr (kKnowsStraight) {
            const bool onceTier = Once == OnceTier::Last && tier == Tiers - 1;
            if (list && list->size() == 1 && !onceTier && list->front().CallsStraightThrough()) {
                entry.quiet |= Bit(tier);
            }
        }
        RefreshRoute(entry);
    }

    // Chooses the key's route. The key's only callback, when its tier is
    // quiet, is copied into the entry: the copy, like the list's, reads
    // nothing of itself once its target runs, so the callback may drop it, or
    // the table move it, during the call.
    static void RefreshRoute(Entry& entry) {
        const uint32_t mask = entry.mask;
        const bool wasSole = entry.route < kTierRoute;
        const auto tier = static_cast<uint32_t>(std::countr_zero(mask));
        const bool onceTier = Once == OnceTier::Last && mask == Bit(Tiers - 1);
        if (mask == 0) {
            entry.route = kNoRoute;
        } else if (!std::has_single_bit(mask) || onceTier) {
            entry.route = kWalkRoute;
        } else if (kKnowsStraight && entry.quiet == mask) {
            entry.route = kSoleRoute + tier;
        } else {
            entry.route = kTierRoute + tier;
        }
        if constexpr (kKnowsStraight) {
            if (entry.route < kTierRoute) {
                entry.soleCall = *entry.spans[tier].first;
            } else if (wasSole) {
                entry.soleCall = Callback{};
            }
        }
    }

    // The mask of the tiers after `tier`.
    static constexpr uint32_t After(uint32_t tier) { return kAllTiers & (~uint32_t{0} << (tier + 1)); }

    // After the key's only callback changed the tables: the tiers after its
    // own, as they stand now.
    template <typename Owner, typename Call, typename Exclusive>
    [[gnu::noinline]] void Resume(KeyArg key, uint32_t tier, Owner owner, Call call, Exclusive& exclusive) {
        Entry* entry = entries_.Find(key);
        if (entry && (entry->mask & After(tier))) WalkFrom(key, entry, After(tier), false, owner, call, exclusive);
    }

    // The key's only tier, walked in the dispatch's own code: a loop of
    // calls, like a plain loop over the callbacks. The key is marked as being
    // dispatched for the walk, and keeps the mark of an outer dispatch of the
    // key. A failure, and a change of the tables during the walk, are taken
    // care of out of line.
    template <typename Owner, typename Call, typename Exclusive>
    [[gnu::always_inline]] void WalkTier(KeyArg key, Entry* entry, uint32_t tier, Owner owner, Call call,
                                         Exclusive& exclusive) {
        const Span span = entry->spans[tier];
        const bool walked = entry->walked;
        entry->walked = true;
        const uint32_t revision = revision_;
        const Callback* it = span.first;
        try {
            for (; it != span.last; ++it) call(*it);
        } catch (...) {
            Failed(key, span.first + 1 == span.last, walked, owner, exclusive);
        }
        // Past a failure that was logged, the rest of the tier.
        if (it != span.last) [[unlikely]] WalkRest(key, it + 1, span.last, walked, owner, call, exclusive);
        if (revision_ != revision) [[unlikely]] {
            Changed(key, tier, walked, owner, call, exclusive);
            return;
        }
        entry->walked = walked;
    }

    // In the handler of a failure of a callback of WalkTier's: a tier's only
    // callback lets its failure reach the sender; in a tier of several, it is
    // logged. The key's mark goes with a failure that leaves the dispatch.
    template <typename Owner, typename Exclusive>
    [[gnu::cold, gnu::noinline]] void Failed(KeyArg key, bool alone, bool walked, Owner owner, Exclusive& exclusive) {
        try {
            if (alone) throw;
            try {
                throw;
            } catch (const std::exception& e) {
                LogFailure(owner, key, e.what());
            } catch (...) {
                LogFailure(owner, key, "unknown exception");
            }
        } catch (...) {
            if (!walked) Leave(key, entries_.Find(key), exclusive);
            throw;
        }
    }

    template <typename Owner, typename Call, typename Exclusive>
    [[gnu::cold, gnu::noinline]] void WalkRest(KeyArg key, const Callback* it, const Callback* end, bool walked,
                                               Owner owner, Call call, Exclusive& exclusive) {
        try {
            WalkSeveral(key, it, end, owner, call);
        } catch (...) {
            if (!walked) Leave(key, entries_.Find(key), exclusive);
            throw;
        }
    }

    // After a callback of WalkTier's changed the tables: the later tiers as
    // they stand now, then the end of the key's mark. The key is marked, so its
    // entry is still there.
    template <typename Owner, typename Call, typename Exclusive>
    [[gnu::cold, gnu::noinline]] void Changed(KeyArg key, uint32_t tier, bool walked, Owner owner, Call call,
                                              Exclusive& exclusive) {
        if (Entry* moved = entries_.Find(key)) WalkFrom(key, moved, After(tier), !walked, owner, call, exclusive);
    }

    // The key's tiers in `tiers`, in order. Quiet tiers are called as they
    // are; from the first other one on, the key is marked as being dispatched
    // unless it is marked already (`marks`: by this dispatch). Then the once
    // tier goes, and the dispatch that marked the key settles what changed
    // meanwhile. The tiers are read once and read again only when a callback
    // changed the tables.
    template <typename Owner, typename Call, typename Exclusive>
    [[gnu::noinline]] void WalkFrom(KeyArg key, Entry* entry, uint32_t tiers, bool marks, Owner owner, Call call,
                                    Exclusive& exclusive) {
        tiers &= entry->mask;
        uint32_t revision = revision_;
        try {
            while (tiers != 0) {
                const auto tier = static_cast<uint32_t>(std::countr_zero(tiers));
                tiers &= tiers - 1;
                if (!(entry->quiet & Bit(tier)) && !entry->walked) {
                    entry->walked = true;
                    marks = true;
                }
                Walk(key, entry->spans[tier], owner, call);
                if (revision_ != revision) [[unlikely]] {
                    revision = revision_;
                    // A marked entry stays in the table until its dispatch ends.
                    entry = entries_.Find(key);
                    if (!entry) return;
                    tiers = entry->mask & After(tier);
                }
            }
        } catch (...) {
            if (marks) Leave(key, entries_.Find(key), exclusive);
            throw;
        }
        if constexpr (Once == OnceTier::Last) {
            // The key is still marked, so Detach sets the list aside for Settle.
            if (entry->mask & Bit(Tiers - 1)) DropOnceTier(*entry, exclusive);
        }
        if (marks) {
            entry->walked = false;
            if (entry->setAside) [[unlikely]] Settle(key, *entry, exclusive);
        }
    }

    // The list is not changed during the walk (copy on write), so it is walked as it is.
    template <typename Owner, typename Call>
    static void Walk(KeyArg key, Span span, Owner owner, Call call) {
        const Callback* first = span.first;
        const Callback* end = span.last;
        if (first + 1 != end) [[likely]] {
            WalkSeveral(key, first, end, owner, call);
        } else {
            call(*first);
        }
    }

    template <typename Owner, typename Call>
    static void WalkSeveral(KeyArg key, const Callback* it, const Callback* end, Owner owner, Call call) {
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
        entry.setAside = false;
        if (entry.mask == 0) exclusive([&] { entries_.Erase(key); });
        // Outside any lock: emptying a list runs the callbacks' destructors.
        for (ListPtr& list : replaced) Recycle(std::move(list));
    }

    // The tier's list, safe to change: while the key is being dispatched, a copy.
    List& Writable(Entry& entry, size_t tier) {
        ListPtr& list = entry.lists[tier];
        if (!list) {
            list = ListPool<Callback>::Get();
        } else if (entry.walked) {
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
        ++revision_;
        ListPtr list = std::move(entry.lists[tier]);
        entry.spans[tier] = Span{};
        entry.mask &= ~Bit(tier);
        entry.quiet &= ~Bit(tier);
        RefreshRoute(entry);
        --tierCount_;
        if (!entry.walked) return list;
        SetAside(entry, std::move(list));
        return nullptr;
    }

    // Keeps the list until the key's outermost dispatch ends.
    static void SetAside(Entry& entry, ListPtr list) {
        entry.replaced.push_back(std::move(list));
        entry.setAside = true;
    }

    static void Recycle(ListPtr list) {
        if (list) ListPool<Callback>::Release(std::move(list));
    }

    // Entries of other keys, in a node map: they never move.
    struct HashedEntries {
        std::unordered_map<TKey, Entry> map;

        Entry* Find(KeyArg key) {
            const auto it = map.find(key);
            return it == map.end() ? nullptr : &it->second;
        }
        const Entry* Find(KeyArg key) const {
            const auto it = map.find(key);
            return it == map.end() ? nullptr : &it->second;
        }
        Entry& Obtain(KeyArg key) { return map.try_emplace(key).first->second; }
        void Erase(KeyArg key) { map.erase(key); }
        template <typename Fn>
        void EraseIf(Fn&& fn) {
            for (auto it = map.begin(); it != map.end();) {
                it = fn(it->first, it->second) ? map.erase(it) : std::next(it);
            }
        }
        void Reset() {
            std::unordered_map<TKey, Entry> dropped;
            dropped.swap(map);
        }
    };

    // Integer keys below this sit in the flat part of the table.
    static constexpr size_t kDenseLimit = 1024;
    using Entries = std::conditional_t<IntegerTableKey<TKey>, IntegerKeyTable<TKey, Entry, kDenseLimit>, HashedEntries>;

    Entries entries_;
    size_t tierCount_ = 0;
    uint32_t revision_ = 0;  // counts every change of the tables
};

}  // namespace ZendricCore
