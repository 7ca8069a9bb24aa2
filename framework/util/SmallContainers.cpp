/*
 * Holds the non-template parts of the small containers: boxed numbers rewritten in place, a packed
 * bit array, integer array helpers and the templates' error logs. The four boxes are one static
 * record shared by all callers and written through raw pointers that Init sets. In the bit array,
 * the constructor and Set keep the bits past the length clear, and AllSet and AllClear depend on
 * that to compare whole words.
 */
#include "framework/util/SmallContainers.h"

#include "framework/LogUtil.h"

namespace ZendricCore {

// ---- BoxCache ----

namespace {
struct Boxes {
    std::any intBox, uintBox, floatBox, doubleBox;
    int32_t* intValue = nullptr;
    uint32_t* uintValue = nullptr;
    float* floatValue = nullptr;
    double* doubleValue = nullptr;
};

Boxes& TheBoxes() {
    static Boxes boxes;
    return boxes;
}

Boxes& ReadyBoxes() {
    Boxes& b = TheBoxes();
    // One pointer stands for all four, since Init sets them together.
    if (!b.intValue) BoxCache::Init();
    return b;
}
}  // namespace

// Each emplace replaces the contained value, so its pointer must be taken anew. A later call also
// zeroes what callers still read through earlier references.
void BoxCache::Init() {
    Boxes& b = TheBoxes();
    b.intValue = &b.intBox.emplace<int32_t>(0);
    b.uintValue = &b.uintBox.emplace<uint32_t>(0u);
    b.floatValue = &b.floatBox.emplace<float>(0.0f);
    b.doubleValue = &b.doubleBox.emplace<double>(0.0);
}

// The reference is to the shared box itself: after BoxInt(1) and then BoxInt(2), both results read
// 2.
const std::any& BoxCache::BoxInt(int32_t v) {
    Boxes& b = ReadyBoxes();
    *b.intValue = v;
    return b.intBox;
}

const std::any& BoxCache::BoxUInt(uint32_t v) {
    Boxes& b = ReadyBoxes();
    *b.uintValue = v;
    return b.uintBox;
}

const std::any& BoxCache::BoxFloat(float v) {
    Boxes& b = ReadyBoxes();
    *b.floatValue = v;
    return b.floatBox;
}

const std::any& BoxCache::BoxDouble(double v) {
    Boxes& b = ReadyBoxes();
    *b.doubleValue = v;
    return b.doubleBox;
}

// ---- WeakRefUtil ----

void WeakRefUtil::LogDeepCloneError(const std::string& error) {
    LogUtil::LogError("[WeakRefUtil]DeepClone failed: " + error);
}

// ---- BitGrid ----

BitGrid::BitGrid(int32_t length, bool initial) : length_(length < 0 ? 0 : length) {
    // Rounds up to whole words: length 70 gives (70 + 63) / 64 = 2.
    words_.assign((static_cast<size_t>(length_) + 63) / 64, initial ? ~uint64_t{0} : 0);
    // Trims the last word to the bits in use; for length 70 it keeps the low 6, 0x3F. A multiple
    // of 64 needs no trim, and length 0 has no last word to touch.
    if (initial && length_ % 64 != 0) words_.back() = (uint64_t{1} << (length_ % 64)) - 1;
}

bool BitGrid::Get(int32_t index) const {
    if (index < 0 || index >= length_) return false;
    return (words_[static_cast<size_t>(index) / 64] >> (index % 64)) & 1u;
}

void BitGrid::Set(int32_t index, bool value) {
    if (index < 0 || index >= length_) return;
    // The one must be 64 bits wide, as the shift goes up to 63.
    const uint64_t bit = uint64_t{1} << (index % 64);
    uint64_t& word = words_[static_cast<size_t>(index) / 64];
    word = value ? (word | bit) : (word & ~bit);
}

void BitGrid::SetLast(int32_t count, bool value) {
    if (count > length_) count = length_;
    // With length 10 and count 3 this writes indexes 9, 8 and 7; a count of 0 writes none.
    for (int32_t i = length_ - 1; i >= length_ - count; --i) Set(i, value);
}

bool BitGrid::AllSet() const {
    const size_t full = static_cast<size_t>(length_) / 64;
    for (size_t i = 0; i < full; ++i) {
        if (words_[i] != ~uint64_t{0}) return false;
    }
    // A partly used last word can never be all ones, so it is compared with the mask of its used
    // bits instead.
    if (length_ % 64 != 0) {
        const uint64_t mask = (uint64_t{1} << (length_ % 64)) - 1;
        if (words_.back() != mask) return false;
    }
    return true;
}

bool BitGrid::AllClear() const {
    for (uint64_t w : words_) {
        if (w != 0) return false;
    }
    return true;
}

// ---- PriorityListUtil ----

void PriorityListUtil::LogNestedSort() {
    LogUtil::LogError("[PriorityListUtil]SortByKey started from inside a sort of the same items; ignored");
}

// ---- ArrayUtil ----

std::vector<int32_t> ArrayUtil::Append(const std::vector<int32_t>& array, int32_t value) {
    std::vector<int32_t> out;
    out.reserve(array.size() + 1);
    out.assign(array.begin(), array.end());
    out.push_back(value);
    return out;
}

std::vector<int32_t> ArrayUtil::Remove(const std::vector<int32_t>& array, int32_t value) {
    std::vector<int32_t> out(array);
    // Only the first match goes: removing 3 from {3, 5, 3} leaves {5, 3}. Without a match the
    // result is a plain copy.
    if (auto it = std::find(out.begin(), out.end(), value); it != out.end()) out.erase(it);
    return out;
}

void ArrayUtil::SetAt(std::vector<int32_t>& array, int32_t index, int32_t value) {
    if (index >= 0 && static_cast<size_t>(index) < array.size()) array[static_cast<size_t>(index)] = value;
}

int32_t ArrayUtil::IndexOf(const std::vector<int32_t>& array, int32_t value) {
    for (size_t i = 0; i < array.size(); ++i) {
        if (array[i] == value) return static_cast<int32_t>(i);
    }
    return -1;
}

bool ArrayUtil::ValueAtEquals(const std::vector<int32_t>& array, int32_t index, int32_t value) {
    return index >= 0 && static_cast<size_t>(index) < array.size() && array[static_cast<size_t>(index)] == value;
}

}  // namespace ZendricCore
