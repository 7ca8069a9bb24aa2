#pragma once
// Values keyed by integers (or enums), stored inline so that a look-up is one
// step from the table to the value. Keys from 0 below DenseLimit index a flat
// array whose slots always hold a value (a default one until set); every other
// key lives in an open-addressed table (Fibonacci hashing, linear probing, at
// most half full) whose keys sit in their own compact array beside the values.
//
// Growing either part moves every value: pointers and references to values
// stay valid only while Moves() keeps its number. Erasing and setting never
// move other values (an erased hashed key leaves a marker that probing skips;
// a rehash clears the markers). Not thread-safe.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZendricCore {

namespace detail {
template <typename K, bool = std::is_enum_v<K>>
struct IntegerOf {
    using type = K;
};
template <typename K>
struct IntegerOf<K, true> {
    using type = std::underlying_type_t<K>;
};
}  // namespace detail

// The key types an IntegerKeyTable takes: integers other than bool, and enums.
template <typename K>
concept IntegerTableKey = std::is_integral_v<typename detail::IntegerOf<K>::type> &&
                          !std::is_same_v<typename detail::IntegerOf<K>::type, bool>;

template <typename TKey, typename TValue, size_t DenseLimit>
class IntegerKeyTable {
    using Integer = typename detail::IntegerOf<TKey>::type;
    using Unsigned = std::make_unsigned_t<Integer>;
    static_assert(IntegerTableKey<TKey>, "integer or enum keys");
    // 0 and 1 index the flat array, so in the hashed keys they can mark free and erased slots.
    static_assert(DenseLimit >= 2 && DenseLimit <= (size_t{1} << 20), "a flat part of 2 to 2^20 slots");
    static constexpr Integer kFree = 0;
    static constexpr Integer kErased = 1;

public:
    IntegerKeyTable() = default;
    IntegerKeyTable(const IntegerKeyTable&) = delete;
    IntegerKeyTable& operator=(const IntegerKeyTable&) = delete;

    // The key's value, or null. A flat key within the array's reach always has one.
    TValue* Find(TKey key) {
        const Integer k = static_cast<Integer>(key);
        // The flat array never reaches past DenseLimit, so a key within its
        // reach needs no other test; a negative key wraps past it.
        if (static_cast<Unsigned>(k) < denseSize_) [[likely]] return Found(denseData_ + static_cast<Unsigned>(k));
        if (IsDense(k)) return nullptr;
        // An empty hashed part reads a free slot, so that no test of its size
        // comes first; most keys sit in their home slot, most others in the
        // next, which 32-bit keys read in the same load (the slot past the end
        // is always free).
        size_t i = Home(k);
        Integer at = keysData_[i];
        if constexpr (kReadsPairs) {
            uint64_t pair = 0;
            std::memcpy(&pair, keysData_ + i, sizeof pair);
            const auto want = static_cast<uint32_t>(static_cast<Unsigned>(k));
            if (static_cast<uint32_t>(pair) == want) [[likely]] return Found(valuesData_ + i);
            if (static_cast<uint32_t>(pair >> 32) == want) return Found(valuesData_ + i + 1);
        } else {
            if (at == k) [[likely]] return Found(valuesData_ + i);
        }
        while (at != kFree) {
            i = (i + 1) & slotMask_;
            at = keysData_[i];
            if (at == k) return Found(valuesData_ + i);
        }
        return nullptr;
    }
    const TValue* Find(TKey key) const { return const_cast<IntegerKeyTable*>(this)->Find(key); }

    // The key's value, made (default) when missing; may move every value.
    TValue& Obtain(TKey key) {
        const Integer k = static_cast<Integer>(key);
        if (IsDense(k)) {
            const auto slot = static_cast<size_t>(k);
            if (slot >= dense_.size()) {
                const TValue* before = dense_.data();
                dense_.resize(std::min(std::max<size_t>(std::bit_ceil(slot + 1), 16), DenseLimit));
                if (dense_.data() != before) ++moves_;
                denseData_ = dense_.data();
                denseSize_ = dense_.size();
            }
            return dense_[slot];
        }
        if (TValue* found = Find(key)) return *found;
        if ((used_ + 1) * 2 > Capacity()) Rehash();
        size_t i = Home(k);
        while (keys_[i] != kFree && keys_[i] != kErased) i = (i + 1) & slotMask_;
        if (keys_[i] == kFree) ++used_;
        keys_[i] = k;
        ++hashed_;
        return values_[i];
    }

    // Resets a flat key's value to the default; drops a hashed key.
    void Erase(TKey key) {
        const Integer k = static_cast<Integer>(key);
        if (IsDense(k)) {
            const auto slot = static_cast<size_t>(k);
            if (slot < dense_.size()) dense_[slot] = TValue{};
            return;
        }
        if (keys_.empty()) return;
        for (size_t i = Home(k);; i = (i + 1) & slotMask_) {
            if (keys_[i] == kFree) return;
            if (keys_[i] == k) {
                keys_[i] = kErased;
                values_[i] = TValue{};
                --hashed_;
                return;
            }
        }
    }

    // Calls fn(key, value) for every flat slot and every hashed key, and
    // erases the key when fn returns true. fn changes nothing else in the table.
    template <typename Fn>
    void EraseIf(Fn&& fn) {
        for (size_t slot = 0; slot < dense_.size(); ++slot) {
            if (fn(static_cast<TKey>(slot), dense_[slot])) dense_[slot] = TValue{};
        }
        for (size_t i = 0; i < Capacity(); ++i) {
            if (keys_[i] == kFree || keys_[i] == kErased) continue;
            if (fn(static_cast<TKey>(keys_[i]), values_[i])) {
                keys_[i] = kErased;
                values_[i] = TValue{};
                --hashed_;
            }
        }
    }

    // Drops every value and the storage; counts as a move. The values are
    // destroyed once the table is already empty, so their destructors may
    // look into it.
    void Reset() {
        std::vector<TValue> dense;
        std::vector<Integer> keys;
        std::vector<TValue> values;
        dense.swap(dense_);
        denseData_ = nullptr;
        denseSize_ = 0;
        keys.swap(keys_);
        values.swap(values_);
        ListHashed();
        used_ = hashed_ = 0;
        ++moves_;
    }

    // Changes whenever values were moved.
    uint32_t Moves() const { return moves_; }

private:
    static bool IsDense(Integer k) {
        if constexpr (std::is_signed_v<Integer>) {
            if (k < 0) return false;
        }
        return static_cast<Unsigned>(k) < DenseLimit;
    }

    // Fibonacci hashing: the top bits of the key times 2^bits / phi, in 32
    // bits for keys of up to 32 bits (a multiplier the instruction can carry).
    static constexpr int kHashBits = 64;
    size_t Home(Integer k) const {
        if constexpr (kHashBits == 32) {
            const uint32_t mixed = static_cast<uint32_t>(static_cast<Unsigned>(k)) * 0x9E3779B9u;
            return static_cast<size_t>(mixed >> shift_);
        } else {
            const auto mixed = static_cast<uint64_t>(static_cast<Unsigned>(k)) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(mixed >> shift_);
        }
    }

    // A value found is never null, which lets a caller's test of the result go.
    static TValue* Found(TValue* value) {
        if (value == nullptr) __builtin_unreachable();
        return value;
    }

    // Points the look-up's copies at the hashed part, or at free slots while
    // it is empty (a shift of all bits but one lands on the first two).
    void ListHashed() {
        if (keys_.empty()) {
            keysData_ = kNoKeys;
            valuesData_ = nullptr;
            slotMask_ = 0;
            shift_ = kHashBits - 1;
            return;
        }
        keysData_ = keys_.data();
        valuesData_ = values_.data();
        slotMask_ = Capacity() - 1;
        shift_ = kHashBits - std::countr_zero(Capacity());
    }

    // The hashed part's slots; keys_ holds one more, always free.
    size_t Capacity() const { return values_.size(); }

    // Doubles the hashed part, or rebuilds it at its size when erased markers fill it.
    void Rehash() {
        size_t capacity = keys_.empty() ? 16 : Capacity();
        while ((hashed_ + 1) * 2 > capacity) capacity *= 2;
        std::vector<Integer> oldKeys(capacity + 1, kFree);
        std::vector<TValue> oldValues(capacity);
        oldKeys.swap(keys_);
        oldValues.swap(values_);
        ListHashed();
        used_ = hashed_ = 0;
        for (size_t j = 0; j < oldValues.size(); ++j) {
            if (oldKeys[j] == kFree || oldKeys[j] == kErased) continue;
            size_t i = Home(oldKeys[j]);
            while (keys_[i] != kFree) i = (i + 1) & (capacity - 1);
            keys_[i] = oldKeys[j];
            values_[i] = std::move(oldValues[j]);
            ++used_;
            ++hashed_;
        }
        ++moves_;
    }

    std::vector<TValue> dense_;    // keys 0 .. size-1
    TValue* denseData_ = nullptr;  // dense_'s elements and their number, kept
    size_t denseSize_ = 0;         // beside it so that a look-up reads them directly
    std::vector<Integer> keys_;    // hashed keys, kFree or kErased; a power of two in size, and one free
    std::vector<TValue> values_;   // beside keys_
    static constexpr bool kReadsPairs = sizeof(Integer) == 4 && std::endian::native == std::endian::little;
    static constexpr Integer kNoKeys[3] = {kFree, kFree, kFree};
    const Integer* keysData_ = kNoKeys;  // keys_'s and values_'s elements and the
    TValue* valuesData_ = nullptr;       // mask of their slots, kept for look-ups
    size_t slotMask_ = 0;
    int shift_ = kHashBits - 1;    // kHashBits - log2(keys_.size())
    size_t used_ = 0;              // hashed slots not free (keys and markers)
    size_t hashed_ = 0;            // hashed keys
    uint32_t moves_ = 0;
};

}  // namespace ZendricCore
