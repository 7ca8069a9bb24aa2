#pragma once
// The stack operation that caused a state change: a state is entered because it
// was pushed (Push) or uncovered (Pop), and left because it was covered (Push),
// popped (Pop) or its machine stopped (Stop).

#include <any>
#include <cstdint>
#include <string_view>

namespace ZendricCore {

enum class StackStateOp : int32_t { Push = 0, Pop = 1, Stop = 2 };

namespace StackStateOps {

// The op a stack machine put in a change's info. Null, with an error logged for
// the writer, when info holds none (a flat machine switching to a stack state).
const StackStateOp* FromInfo(const std::any& info, std::string_view writer);

}  // namespace StackStateOps

}  // namespace ZendricCore
