#pragma once
// Reusable boxed numbers, so that numbers can be handed on as payloads without
// making a new box each time. Main thread only.

#include <any>
#include <cstdint>

namespace ZendricCore {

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

}  // namespace ZendricCore
