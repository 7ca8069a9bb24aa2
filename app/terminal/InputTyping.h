#pragma once
// Typing into one text input of the UI from the terminal's keyboard, as a
// player types on the phone's keyboard once the input has the focus.
//
// Begin gives the input the focus when a player could type into it
// (engine::EntryLabel::Typable: editable and reachable by a touch). Every
// change goes through the input as a player's typing does
// (GuiTextInput::SimulateTyping, so its Changed listeners hear of it): Type
// adds characters at the end as long as the input holds fewer than its
// maximum length (in characters, a whole UTF-8 sequence being one), Erase
// takes off the last character (a whole UTF-8 sequence). Submit raises the
// input's Submit event and ends the typing; Stop ends it keeping the text.
// The input is held weakly: once it is gone, hidden or no longer editable,
// target() is null and the keys type nothing. Main thread only.

#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {
class GuiTextInput;
}

namespace app {

class InputTyping {
public:
    // Returns whether typing began (the input a player can type into).
    bool Begin(engine::GuiTextInput& input);
    void Stop() { input_ = {}; }
    // The input typed into now, or null.
    engine::GuiTextInput* target() const;

    // `text` is UTF-8: one character from a key, or more (a paste), added
    // up to the maximum length.
    void Type(std::string_view text);
    void Erase();
    void Submit();

private:
    engine::Ref<engine::GuiTextInput> input_;
};

}  // namespace app
