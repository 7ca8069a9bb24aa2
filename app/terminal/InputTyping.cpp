/*
 * Makes every edit by copying the input's current text, changing its end and handing the whole
 * result to SimulateTyping. Type, Erase and Submit first ask target(), which checks the input
 * again at that moment, so they do nothing once it is gone, hidden or not editable.
 */
#include "app/terminal/InputTyping.h"

#include <algorithm>
#include <string>

#include "engine/display/EntryLabel.h"
#include "engine/gui/GuiWidgets.h"

namespace app {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

size_t CharacterCount(std::string_view text) {
    // Each character has exactly one byte that is not a continuation: 0xc3 0xa9 is two bytes but
    // counts once.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

// The length in bytes of the UTF-8 character starting at `at`, its continuation bytes included.
size_t CharacterLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && IsContinuation(text[end])) ++end;
    return end - at;
}

}  // namespace

bool InputTyping::Begin(engine::GuiTextInput& input) {
    if (!input.alive() || !input.visibleOnStage() || !engine::EntryLabel::Typable(input)) return false;
    input_ = input.refAs<engine::GuiTextInput>();
    return true;
}

engine::GuiTextInput* InputTyping::target() const {
    engine::GuiTextInput* input = input_.get();
    return input && input->visibleOnStage() && input->editable() ? input : nullptr;
}

void InputTyping::Type(std::string_view text) {
    engine::GuiTextInput* input = target();
    if (!input || text.empty()) return;
    std::string typed = input->text();
    const size_t limit = input->maxLength() > 0 ? static_cast<size_t>(input->maxLength()) : 0;
    size_t count = CharacterCount(typed);
    // A limit of 0 means none. With a maximum of 5 and 3 characters present, a paste of 4 adds its
    // first 2.
    for (size_t at = 0; at < text.size() && (limit == 0 || count < limit); ++count) {
        const size_t length = CharacterLength(text, at);
        typed.append(text.substr(at, length));
        at += length;
    }
    input->SimulateTyping(std::move(typed));
}

void InputTyping::Erase() {
    engine::GuiTextInput* input = target();
    if (!input || input->text().empty()) return;
    // Continuation bytes go first, then their lead byte, so no partial sequence is left at the
    // end.
    std::string text = input->text();
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    input->SimulateTyping(std::move(text));
}

void InputTyping::Submit() {
    engine::GuiTextInput* input = target();
    // The target is read before Stop clears it, and typing has already ended when the event is
    // raised.
    Stop();
    if (input) input->SimulateSubmit();
}

}  // namespace app
