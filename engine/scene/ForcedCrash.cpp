/*
 * Terminates through std::abort, so neither static destructors nor atexit handlers run.
 */
#include "engine/scene/ForcedCrash.h"

#include <cstdlib>

namespace engine {

void ForceCrashByAbort() { std::abort(); }

}  // namespace engine
