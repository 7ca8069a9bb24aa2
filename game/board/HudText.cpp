/*
 * Registers the label component once, with a reader that copies its text and markup flag from
 * template fields.
 */
#include "game/board/HudText.h"

#include "engine/io/ComponentRegistry.h"

namespace ProjectApp {

void HudText::RegisterType() {
    if (engine::ComponentRegistry::Has(TypeName)) return;
    engine::ComponentRegistry::Register<HudText>(TypeName, [](HudText& t, const engine::FieldReader& f) {
        t.text = f.GetString("text");
        t.rich = f.GetBool("rich");
    });
}

}  // namespace ProjectApp
