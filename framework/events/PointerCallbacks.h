#pragma once
// The callback field types of the pointer listeners.

#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/MulticastAction.h"

namespace ZendricCore {

using PointerCallback = MulticastAction<engine::PointerEventData&>;
using BaseEventCallback = MulticastAction<engine::BaseEventData&>;
using ObjectCallback = MulticastAction<engine::SceneObject*>;

}  // namespace ZendricCore
