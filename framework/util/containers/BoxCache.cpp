/*
 * Keeps one std::any per number type and overwrites the number inside it on each call. The
 * returned reference is to that shared box, so an earlier holder sees the later number.
 */
#include "framework/util/containers/BoxCache.h"

#include <any>
#include <cstdint>

namespace ZendricCore {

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
    // One pointer stands for all four, because Init sets them together.
    if (!b.intValue) BoxCache::Init();
    return b;
}
}  // namespace

void BoxCache::Init() {
    Boxes& b = TheBoxes();
    // The pointer leads into the box and holds until the next emplace. Calling Init again resets
    // all four numbers to 0.
    b.intValue = &b.intBox.emplace<int32_t>(0);
    b.uintValue = &b.uintBox.emplace<uint32_t>(0u);
    b.floatValue = &b.floatBox.emplace<float>(0.0f);
    b.doubleValue = &b.doubleBox.emplace<double>(0.0);
}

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

}  // namespace ZendricCore
