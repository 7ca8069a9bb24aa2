#pragma once
// Callback lists per key in a fixed number of tiers, shared by every bus of the
// framework. Lists come from the shared list pool and go back to it when their
// key's last callback leaves. A tier of one callback calls it directly (its
// exception reaches the sender); a tier of several runs over a pooled snapshot,
// logging each failure and going on.

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/util/containers/ObjectPool.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

namespace detail {
void LogListenerException(const std::string& dispatcher, const std::string& key, const char* what);
std::string DispatcherName(const std::type_info& type);
}  // namespace detail

template <typename TKey, typename TCallback, size_t Tiers>
class ListenerTables {
public:
    using Callback = TCallback;
    using List = std::vector<Callback>;
    using ListPtr = std::shared_ptr<List>;
    using Map = std::unordered_map<TKey, ListPtr>;

    void Add(size_t tier, const TKey& key, Callback cb) {
        auto& map = maps_[tier];
        auto it = map.find(key);
        if (it == map.end()) it = map.emplace(key, ListPool<Callback>::Get()).first;
        it->second->push_back(std::move(cb));
    }

    void Remove(size_t tier, const TKey& key, const Callback& cb) {
        auto& map = maps_[tier];
        auto it = map.find(key);
        if (it == map.end()) return;
        List& list = *it->second;
        for (auto e = list.begin(); e != list.end(); ++e) {
            if (*e == cb) {
                list.erase(e);
                break;
            }
        }
        if (list.empty()) {
            ListPtr owned = std::move(it->second);
            map.erase(it);
            ListPool<Callback>::Release(std::move(owned));
        }
    }

    bool Has(size_t tier, const TKey& key, const Callback& cb) const {
        const auto& map = maps_[tier];
        auto it = map.find(key);
        if (it == map.end()) return false;
        for (const auto& e : *it->second) {
            if (e == cb) return true;
        }
        return false;
    }

    bool HasKey(size_t tier, const TKey& key) const { return maps_[tier].count(key) > 0; }
    bool HasAnyKey(const TKey& key) const {
        for (const auto& map : maps_) {
            if (map.count(key)) return true;
        }
        return false;
    }
    size_t KeyCount() const {
        size_t n = 0;
        for (const auto& map : maps_) n += map.size();
        return n;
    }
    const List* Get(size_t tier, const TKey& key) const {
        auto it = maps_[tier].find(key);
        return it == maps_[tier].end() ? nullptr : it->second.get();
    }

    // Calls the tier's callbacks for the key through `call(callback)`.
    template <typename Call>
    void DispatchTier(size_t tier, const TKey& key, const char* owner, Call&& call) {
        auto& map = maps_[tier];
        auto it = map.find(key);
        if (it == map.end()) return;
        const size_t count = it->second->size();
        if (count == 1) {
            // A copy: the callback may remove itself, which gives its list back to the pool.
            const Callback only = (*it->second)[0];
            call(only);
            return;
        }
        ListPtr snapshot = ListPool<Callback>::Get();
        snapshot->assign(it->second->begin(), it->second->end());
        for (size_t i = 0; i < count; ++i) {
            try {
                call((*snapshot)[i]);
            } catch (const std::exception& e) {
                detail::LogListenerException(owner, ToText(key), e.what());
            } catch (...) {
                detail::LogListenerException(owner, ToText(key), "unknown exception");
            }
        }
        ListPool<Callback>::Release(std::move(snapshot));
    }

    // Gives the tier's list of the key back to the pool (the once tier after a dispatch).
    void Drop(size_t tier, const TKey& key) {
        auto& map = maps_[tier];
        if (auto it = map.find(key); it != map.end()) {
            ListPtr list = std::move(it->second);
            map.erase(it);
            ListPool<Callback>::Release(std::move(list));
        }
    }

    // Empties every tier; the lists are dropped, not pooled.
    void Clear() {
        for (auto& map : maps_) map.clear();
    }

private:
    std::array<Map, Tiers> maps_;
};

}  // namespace ZendricCore
