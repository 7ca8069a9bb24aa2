#pragma once
// The UI event system and its standalone input module. The headless host has
// no pointer input of its own, so both are markers: the event-system template
// ("Preset/EngineEventSystem/EngineEventSystem") carries them and the client
// looks them up on the object it instantiates.

#include "engine/scene/SceneObject.h"

namespace engine {

class EventSystem : public Cloneable<EventSystem> {};
class StandaloneInputModule : public Cloneable<StandaloneInputModule> {};

}  // namespace engine
