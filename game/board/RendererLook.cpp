/*
 * Registers the component once, with a reader that copies both template fields and passes 0 and 1
 * as their defaults.
 */
#include "game/board/RendererLook.h"

#include "engine/io/ComponentRegistry.h"

namespace ProjectApp {

void RendererLook::RegisterType() {
    if (engine::ComponentRegistry::Has(TypeName)) return;
    engine::ComponentRegistry::Register<RendererLook>(TypeName, [](RendererLook& look, const engine::FieldReader& f) {
        look.sortingOrder = f.GetInt("sortingOrder", 0);
        look.alpha = f.GetFloat("alpha", 1);
    });
}

}  // namespace ProjectApp
