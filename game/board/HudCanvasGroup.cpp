/*
 * Registers the component with a reader that fills its fields from template data.
 */
#include "game/board/HudCanvasGroup.h"

#include "engine/io/ComponentRegistry.h"

namespace ProjectApp {

void HudCanvasGroup::RegisterType() {
    if (engine::ComponentRegistry::Has(TypeName)) return;
    engine::ComponentRegistry::Register<HudCanvasGroup>(
        TypeName, [](HudCanvasGroup& g, const engine::FieldReader& f) {
            // The fallbacks equal the member defaults, so both must be changed together.
            g.alpha = f.GetFloat("alpha", 1);
            g.interactable = f.GetBool("interactable", true);
            g.blocksRaycasts = f.GetBool("blocksRaycasts", true);
        });
}

}  // namespace ProjectApp
