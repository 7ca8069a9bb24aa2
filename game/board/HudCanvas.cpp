/*
 * Registers the canvas component without a field reader; a repeat call changes nothing.
 */
#include "game/board/HudCanvas.h"

#include "engine/io/ComponentRegistry.h"

namespace ProjectApp {

void HudCanvas::RegisterType() {
    if (engine::ComponentRegistry::Has(TypeName)) return;
    engine::ComponentRegistry::Register<HudCanvas>(TypeName);
}

}  // namespace ProjectApp
