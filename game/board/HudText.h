#pragma once
// The text of a HUD label on a scene object (the board's world-space canvas).
// Nothing is drawn headless; the text is kept so that code and tests can read
// it. `rich` marks labels whose text may carry markup. Registered for object
// templates as "HudText" with the fields "text" and "rich" (RegisterType).

#include <string>

#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class HudText : public engine::Cloneable<HudText> {
public:
    static constexpr const char* TypeName = "HudText";
    // Makes the type known to object templates; a type already known is kept.
    static void RegisterType();

    std::string text;
    bool rich = false;
};

}  // namespace ProjectApp
