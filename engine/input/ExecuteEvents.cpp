/*
 * Holds the one shared label under which Execute guards handler calls.
 */
#include "engine/input/ExecuteEvents.h"

namespace engine::ExecuteEvents::detail {

const std::string& HandlerCallName() {
    static const std::string name = "[ExecuteEvents] event handler";
    return name;
}

}  // namespace engine::ExecuteEvents::detail
