#pragma once
// A callback taking one object, attached to a UI object as its user data; when
// that object's event fires, the callback gets the event's data.

#include <any>

#include "framework/Callback.h"

namespace ZendricCore {

struct ActionHolder {
    Action<const std::any&> callback;
};

}  // namespace ZendricCore
