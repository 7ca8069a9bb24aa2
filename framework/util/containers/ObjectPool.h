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

// A shared pool of empty collections of one type. Released collections are
// emptied on the way in and keep their capacity. The tag keeps pools of the same
// collection type apart (ArrayListPool has its own).
template <typename C, typename Tag = void>
class CollectionPool {
public:
    static std::shared_ptr<C> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<C> collection) { Pool().Release(std::move(collection)); }
    static void Clear(C& collection) { collection.clear(); }
    static ObjectPool<C>& Pool() {
        static ObjectPool<C> pool(nullptr, nullptr, [](C& c) { Clear(c); });
        return pool;
    }
};

// Shared pool of empty lists per element type.
template <typename E>
class ListPool : public CollectionPool<std::vector<E>> {
public:
    using List = std::vector<E>;
};

// Shared pool of empty maps per key and value type.
template <typename K, typename V>
class DictionaryPool : public CollectionPool<std::unordered_map<K, V>> {
public:
    using Map = std::unordered_map<K, V>;
};

// Shared pool of empty lists of untyped values.
class ArrayListPool : public CollectionPool<std::vector<std::any>, ArrayListPool> {
public:
    using List = std::vector<std::any>;
};

}  // namespace ZendricCore
