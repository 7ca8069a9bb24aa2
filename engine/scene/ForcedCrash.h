#pragma once
// Ends the process at once, as a crash of the abort kind would (SIGABRT): no
// frame ends, no hook runs, nothing is flushed or saved. For checking that
// crash reporting sees a crash; nothing in the client calls it.

namespace engine {

[[noreturn]] void ForceCrashByAbort();

}  // namespace engine
