#pragma once
// Pools of plain objects and collections, so that frequently made records and
// lists are reused instead of allocated anew. Main thread only.

#include <any>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ZendricCore {

namespace detail {
void LogRepeatedRelease();
}

// A last-in-first-out pool of shared items made with T's default constructor.
template <typename T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;
    using Callback = std::function<void(T&)>;

    ObjectPool() = default;
    ObjectPool(Callback onGet, Callback onRelease) : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}
    ObjectPool(Callback onCreate, Callback onGet, Callback onRelease)
        : onCreate_(std::move(onCreate)), onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    Item Get() {
        Item item;
        if (!stack_.empty()) {
            item = std::move(stack_.back());
            stack_.pop_back();
        } else {
            item = std::make_shared<T>();
            ++countAll_;
            if (onCreate_) onCreate_(*item);
        }
        if (onGet_) onGet_(*item);
        return item;
    }

    // Gives an item back. Releasing the item that is already on top of the stack
    // is reported and ignored, so that no item is ever handed out twice.
    void Release(Item item) {
        if (!item) return;
        if (!stack_.empty() && stack_.back() == item) {
            detail::LogRepeatedRelease();
            return;
        }
        if (onRelease_) onRelease_(*item);
        stack_.push_back(std::move(item));
    }

    // Drops the idle items; the count of created items stays.
    void Clear() { stack_.clear(); }
    void Dispose() {
        Clear();
        stack_.shrink_to_fit();
        onCreate_ = onGet_ = onRelease_ = nullptr;
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    std::vector<Item> stack_;
    Callback onCreate_, onGet_, onRelease_;
    int countAll_ = 0;
};

// Shared pool of empty lists per element type. Released lists are emptied and keep their capacity.
template <typename E>
class ListPool {
public:
    using List = std::vector<E>;
    static std::shared_ptr<List> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<List> list) { Pool().Release(std::move(list)); }
    static void Clear(List& list) { list.clear(); }
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool(nullptr, nullptr, [](List& l) { Clear(l); });
        return pool;
    }
};

// Shared pool of empty maps per key and value type.
template <typename K, typename V>
class DictionaryPool {
public:
    using Map = std::unordered_map<K, V>;
    static std::shared_ptr<Map> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<Map> map) { Pool().Release(std::move(map)); }
    static void Clear(Map& map) { map.clear(); }
    static ObjectPool<Map>& Pool() {
        static ObjectPool<Map> pool(nullptr, nullptr, [](Map& m) { Clear(m); });
        return pool;
    }
};

// Shared pool of empty lists of untyped values.
class ArrayListPool {
public:
    using List = std::vector<std::any>;
    static std::shared_ptr<List> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<List> list) { Pool().Release(std::move(list)); }
    static void Clear(List& list) { list.clear(); }
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool(nullptr, nullptr, [](List& l) { Clear(l); });
        return pool;
    }
};

}  // namespace ZendricCore
