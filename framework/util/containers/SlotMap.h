#pragma once
// A hash map that enumerates its entries in slot order, the way the timers'
// tables have always been walked:
//   - a key keeps its slot while it stays in the map (assigning to it does not move it);
//   - a new key takes the most recently freed slot, else a new slot after all others;
//   - Clear frees every slot and starts the order afresh.
// So after removing b and then d from (a, b, c, d), adding e and f enumerates
// as (a, f, c, e).
//
// Enumeration goes by slot index and reads the slot count afresh at every
// step, so entries may be removed or the map cleared while it is walked (the
// walk then skips the freed slots). References to values stay valid until the
// map grows. Removing and re-adding never allocates once the map has grown to
// its largest size. Main thread only.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZendricCore {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class SlotMap {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    SlotMap() = default;

    size_t size() const { return count_ - freeCount_; }
    bool empty() const { return size() == 0; }

    bool Contains(const K& key) const { return FindSlot(key) != npos; }
    V* Find(const K& key) {
        const size_t i = FindSlot(key);
        return i == npos ? nullptr : &entries_[i].value;
    }
    const V* Find(const K& key) const {
        const size_t i = FindSlot(key);
        return i == npos ? nullptr : &entries_[i].value;
    }

    // Sets the key's value; a present key keeps its slot. Returns the stored value.
    V& Set(const K& key, V value) {
        const size_t i = FindSlot(key);
        if (i != npos) {
            entries_[i].value = std::move(value);
            return entries_[i].value;
        }
        return Insert(key, std::move(value));
    }
    // The key's value, added with a default value when absent.
    V& operator[](const K& key) {
        const size_t i = FindSlot(key);
        if (i != npos) return entries_[i].value;
        return Insert(key, V{});
    }

    // Removes the key; its slot becomes the first to be reused. Returns whether it was there.
    bool Remove(const K& key) {
        if (buckets_.empty()) return false;
        const size_t h = hash_(key);
        int* link = &buckets_[h % buckets_.size()];
        while (*link >= 0) {
            Entry& e = entries_[static_cast<size_t>(*link)];
            if (e.hash == h && eq_(e.key, key)) {
                const int index = *link;
                *link = e.next;
                e.used = false;
                e.key = K{};
                e.value = V{};
                e.next = freeList_;
                freeList_ = index;
                ++freeCount_;
                return true;
            }
            link = &e.next;
        }
        return false;
    }

    // Empties the map; the slot order starts afresh. Keeps the storage.
    void Clear() {
        for (size_t i = 0; i < count_; ++i) {
            Entry& e = entries_[i];
            if (e.used) {
                e.key = K{};
                e.value = V{};
            }
            e.used = false;
            e.next = -1;
        }
        for (int& b : buckets_) b = -1;
        count_ = 0;
        freeCount_ = 0;
        freeList_ = -1;
    }

    // Empties the map and gives its storage back.
    void Release() {
        Clear();
        std::vector<Entry>().swap(entries_);
        std::vector<int>().swap(buckets_);
    }

    // Slot-order access: slots [0, SlotEnd()) of which the Used ones hold entries.
    size_t SlotEnd() const { return count_; }
    bool Used(size_t slot) const { return slot < count_ && entries_[slot].used; }
    const K& KeyAt(size_t slot) const { return entries_[slot].key; }
    V& ValueAt(size_t slot) { return entries_[slot].value; }
    const V& ValueAt(size_t slot) const { return entries_[slot].value; }

    template <typename M>
    class Iterator {
    public:
        using Ref = std::conditional_t<std::is_const_v<M>, const V&, V&>;
        Iterator(M* map, size_t slot) : map_(map), slot_(slot) { Skip(); }
        std::pair<const K&, Ref> operator*() const { return {map_->KeyAt(slot_), map_->ValueAt(slot_)}; }
        Iterator& operator++() {
            ++slot_;
            Skip();
            return *this;
        }
        // Any iterator compares equal to end() once it has passed the last slot.
        bool operator!=(const Iterator&) const { return slot_ < map_->SlotEnd(); }
        bool operator==(const Iterator& o) const { return !(*this != o); }

    private:
        void Skip() {
            while (slot_ < map_->SlotEnd() && !map_->Used(slot_)) ++slot_;
        }
        M* map_;
        size_t slot_;
    };
    Iterator<SlotMap> begin() { return {this, 0}; }
    Iterator<SlotMap> end() { return {this, npos}; }
    Iterator<const SlotMap> begin() const { return {this, 0}; }
    Iterator<const SlotMap> end() const { return {this, npos}; }

private:
    struct Entry {
        size_t hash = 0;
        int next = -1;  // bucket chain, or the free list for a freed slot
        bool used = false;
        K key{};
        V value{};
    };

    size_t FindSlot(const K& key) const {
        if (buckets_.empty()) return npos;
        const size_t h = hash_(key);
        for (int i = buckets_[h % buckets_.size()]; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
            const Entry& e = entries_[static_cast<size_t>(i)];
            if (e.hash == h && eq_(e.key, key)) return static_cast<size_t>(i);
        }
        return npos;
    }

    V& Insert(const K& key, V value) {
        size_t index;
        if (freeCount_ > 0) {
            index = static_cast<size_t>(freeList_);
            freeList_ = entries_[index].next;
            --freeCount_;
        } else {
            if (count_ == entries_.size()) Grow();
            index = count_++;
        }
        Entry& e = entries_[index];
        e.hash = hash_(key);
        e.used = true;
        e.key = key;
        e.value = std::move(value);
        int& bucket = buckets_[e.hash % buckets_.size()];
        e.next = bucket;
        bucket = static_cast<int>(index);
        return e.value;
    }

    // Grows the storage; only possible while no slot is free, so every slot below count_ is used.
    void Grow() {
        const size_t capacity = entries_.empty() ? 4 : entries_.size() * 2;
        entries_.resize(capacity);
        buckets_.assign(capacity, -1);
        for (size_t i = 0; i < count_; ++i) {
            int& bucket = buckets_[entries_[i].hash % capacity];
            entries_[i].next = bucket;
            bucket = static_cast<int>(i);
        }
    }

    std::vector<Entry> entries_;
    std::vector<int> buckets_;
    size_t count_ = 0;  // slots handed out so far (used or freed)
    size_t freeCount_ = 0;
    int freeList_ = -1;  // most recently freed slot first
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Eq eq_;
};

}  // namespace ZendricCore
