#pragma once
// A map whose values are made by a factory the first time their key is asked
// for. Main thread only.

#include <functional>
#include <unordered_map>
#include <utility>

namespace ZendricCore {

// A map whose values are made by a factory the first time their key is asked for.
template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class LazyCache {
public:
    using Map = std::unordered_map<K, V, Hash, Eq>;
    using Factory = std::function<V(const K&)>;

    explicit LazyCache(Factory factory) : factory_(std::move(factory)) {}

    // The cached value; on a miss the factory runs once and its result (an empty one
    // too) is stored. After Dispose a miss stores an empty value.
    V& Get(const K& key) {
        if (auto it = map_.find(key); it != map_.end()) return it->second;
        V value = factory_ ? factory_(key) : V{};
        return map_.emplace(key, std::move(value)).first->second;
    }
    Map& Entries() { return map_; }
    const Map& Entries() const { return map_; }
    // Empties the map and drops its storage and the factory.
    void Dispose() {
        Map().swap(map_);
        factory_ = nullptr;
    }

private:
    Map map_;
    Factory factory_;
};

}  // namespace ZendricCore
