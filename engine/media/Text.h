#pragma once
// The text of a label drawn in the scene (on a world-space canvas). Nothing
// is drawn headless; the text is kept so that code and tests can read it.
// `rich` marks labels whose text may carry markup. In an object template it
// is the "Text" component with the fields "text" and "rich". A label is a
// graphic: its colour tints the text.

#include <string>

#include "engine/media/Graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    static constexpr const char* TypeName = "Text";

    std::string text;
    bool rich = false;
};

}  // namespace engine
