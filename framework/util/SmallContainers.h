#pragma once
// Small generic containers and value tools: a lazily filled cache, a list that
// stays safe to iterate while items are added and removed, reusable boxed
// values, a reference counter base, weak references and deep copies, 64-bit
// flags, a packed bit array, an in-place sort by priority and helpers over
// arrays of integers. Main thread only; nothing here takes a lock.

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/JsonUtil.h"

namespace ZendricCore {

// ---- LazyCache ----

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

// ---- SafeList ----

class IRemovableItem {
public:
    virtual ~IRemovableItem() = default;
    virtual bool IsRemoved() const = 0;
    virtual void SetIsRemoved(bool removed) = 0;
};

// A list of handles (pointers or shared pointers) to removable items whose changes
// wait for Apply, so walking it between two Apply calls is always safe.
template <typename T>
class SafeList {
public:
    // Queued until Apply, then appended in order.
    void AddLater(T item) {
        pending_.push_back(std::move(item));
        addsPending_ = true;
    }
    // Flags the item removed; it stays listed until Apply.
    void RemoveLater(const T& item) {
        if (!item) return;
        item->SetIsRemoved(true);
        removalsPending_ = true;
    }
    // Removes, at once, the first element equal to the element at index.
    void RemoveAt(size_t index) {
        if (index >= list_.size()) return;
        const T target = list_[index];
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (*it == target) {
                list_.erase(it);
                return;
            }
        }
    }
    // Drops the flagged items (the others keep their order), then appends the queued ones.
    // Dropped items keep their flag; whoever adds one again clears it first.
    void Apply() {
        if (removalsPending_) {
            std::erase_if(list_, [](const T& item) { return item && item->IsRemoved(); });
            removalsPending_ = false;
        }
        if (addsPending_) {
            for (auto& item : pending_) list_.push_back(std::move(item));
            pending_.clear();
            addsPending_ = false;
        }
    }

    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const T& operator[](size_t index) const { return list_[index]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    const std::vector<T>& Items() const { return list_; }
    bool HasPendingAdds() const { return addsPending_; }
    bool HasPendingRemovals() const { return removalsPending_; }

private:
    std::vector<T> list_;
    std::vector<T> pending_;
    bool addsPending_ = false;
    bool removalsPending_ = false;
};

// ---- BoxCache ----

// Four reusable boxed values, so that numbers can be handed on as payloads without
// making a new box each time. A box is valid until the next call for its type.
class BoxCache {
public:
    // Sets up the direct write access of the four boxes (done on first use if not before).
    static void Init();
    static const std::any& BoxInt(int32_t v);
    static const std::any& BoxUInt(uint32_t v);
    static const std::any& BoxFloat(float v);
    static const std::any& BoxDouble(double v);
};

// ---- RefCounter ----

// Base of objects that clean up when their last holder lets go.
class RefCounter {
public:
    virtual ~RefCounter() = default;
    virtual int32_t RefCount() const { return refCount_; }
    virtual void Retain() { ++refCount_; }
    // OnZeroRef runs when the count goes from 1 to 0 (a release at 0 goes to -1 without it).
    virtual void Release() {
        const int32_t before = refCount_--;
        if (before == 1) OnZeroRef();
    }
    virtual void OnZeroRef() {}
    void SetRefCount(int32_t count) { refCount_ = count; }

private:
    int32_t refCount_ = 0;
};

// ---- WeakRefUtil ----

class WeakRefUtil {
public:
    // A reference that does not keep the object alive.
    template <typename T>
    static std::weak_ptr<T> MakeWeak(const std::shared_ptr<T>& obj) {
        return obj;
    }
    static std::pair<int32_t, int32_t> MakePair(int32_t a, int32_t b) { return {a, b}; }

    // A deep copy of a record graph, written into a document in memory and read back as To
    // (a record type of JsonRecord.h). Null for null, and (logged) when the copy fails.
    template <typename To, typename From>
    static std::shared_ptr<To> DeepClone(const std::shared_ptr<From>& obj) {
        if (!obj) return nullptr;
        const JsonValue doc = JsonUtil::ToJObject(*obj);
        std::string error;
        std::optional<To> copy = JsonUtil::FromJObject<To>(doc, &error);
        if (!copy) {
            if (!error.empty()) LogDeepCloneError(error);
            return nullptr;
        }
        return std::make_shared<To>(std::move(*copy));
    }
    template <typename T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
        return DeepClone<T, T>(obj);
    }

private:
    static void LogDeepCloneError(const std::string& error);
};

// ---- LongBitFlags ----

struct LongBitFlags {
    int64_t Value = 0;

    LongBitFlags() = default;
    explicit LongBitFlags(int64_t value) : Value(value) {}

    int64_t Add(int64_t mask) { return Value |= mask; }
    // remove: clears the mask's bits; else sets them. Returns the new value.
    int64_t Change(bool remove, int64_t mask) { return remove ? (Value &= ~mask) : (Value |= mask); }
    bool HasAny(int64_t mask) const { return (Value & mask) != 0; }
};

// ---- BitGrid ----

// A packed array of a fixed number of bits. Indexes outside it are ignored.
class BitGrid {
public:
    BitGrid(int32_t length, bool initial);

    int32_t Length() const { return length_; }
    bool Get(int32_t index) const;
    void Set(int32_t index, bool value);
    // Sets the last count bits (from index length-1 downward); count is bounded by the length.
    void SetLast(int32_t count, bool value);
    bool AllSet() const;    // true when no bit is clear (also for length 0)
    bool AllClear() const;  // true when no bit is set

private:
    std::vector<uint64_t> words_;  // bits past the length stay clear
    int32_t length_;
};

// ---- PriorityListUtil ----

// Sorts in place by an integer key, smallest first, through one reused scratch list
// per item type. Unstable: items with equal keys may come out in any order. A key
// callback must not start another sort of the same item type.
class PriorityListUtil {
public:
    // 1 when a is greater, -1 when smaller, 0 when equal.
    static int Compare(int32_t a, int32_t b) { return a > b ? 1 : (a < b ? -1 : 0); }

    template <typename T, typename Key>
    static void SortByKey(std::vector<T>& list, Key&& key) {
        if (list.empty()) return;
        Sort(std::span<T>(list), key);
    }
    template <typename T, typename Key>
    static void SortByKey(std::span<T> array, Key&& key) {
        if (array.size() < 2) return;
        Sort(array, key);
    }

private:
    static void LogNestedSort();

    template <typename T>
    struct Entry {
        int32_t priority;
        T item;
    };
    template <typename T>
    struct Scratch {
        std::vector<Entry<T>> entries;
        bool busy = false;
    };
    template <typename T>
    static Scratch<T>& ScratchOf() {
        static Scratch<T> scratch;
        return scratch;
    }

    template <typename T, typename Key>
    static void Sort(std::span<T> items, Key& key) {
        Scratch<T>& scratch = ScratchOf<T>();
        if (scratch.busy) {
            LogNestedSort();
            return;
        }
        scratch.busy = true;
        struct Done {
            bool& busy;
            ~Done() { busy = false; }
        } done{scratch.busy};
        auto& entries = scratch.entries;
        for (size_t i = 0; i < items.size(); ++i) {
            const int32_t priority = static_cast<int32_t>(key(items[i]));
            if (i < entries.size()) {
                entries[i].priority = priority;
                entries[i].item = std::move(items[i]);
            } else {
                entries.push_back(Entry<T>{priority, std::move(items[i])});
            }
        }
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(items.size());
        std::sort(entries.begin(), last,
                  [](const Entry<T>& a, const Entry<T>& b) { return Compare(a.priority, b.priority) < 0; });
        for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(entries[i].item);
    }
};

// ---- ArrayUtil ----

// Helpers over arrays of 32-bit integers.
class ArrayUtil {
public:
    // A new array: the old elements, then value.
    static std::vector<int32_t> Append(const std::vector<int32_t>& array, int32_t value);
    // A new array without the first element equal to value.
    static std::vector<int32_t> Remove(const std::vector<int32_t>& array, int32_t value);
    // Writes value at index when the index is inside the array.
    static void SetAt(std::vector<int32_t>& array, int32_t index, int32_t value);
    // The first index holding value, or -1.
    static int32_t IndexOf(const std::vector<int32_t>& array, int32_t value);
    // Whether the element at index equals value (false outside the array).
    static bool ValueAtEquals(const std::vector<int32_t>& array, int32_t index, int32_t value);
};

}  // namespace ZendricCore
