#include "engine/display/EntryLabel.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"

namespace engine::EntryLabel {

namespace {

constexpr std::string_view kOnPage = "on";
constexpr std::string_view kOffPage = "off";

bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A kind and an index only, such as "btn7": what a package gives a member it names by its place.
bool IsPlaceholder(std::string_view name) {
    if (name.find('_') != std::string_view::npos) return false;
    const auto digits = std::find_if(name.begin(), name.end(), IsDigit);
    return digits != name.begin() && digits != name.end() && std::all_of(name.begin(), digits, IsLower) &&
           std::all_of(digits, name.end(), IsDigit);
}

std::string_view WithoutKindPrefix(std::string_view name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string_view::npos || underscore == 0) return name;
    const std::string_view kind = name.substr(0, underscore);
    return std::all_of(kind.begin(), kind.end(), IsLower) ? name.substr(underscore + 1) : name;
}

// Whether a touch reaches the object now: it and what holds it take touches
// and nothing drawn in front of it covers it.
bool Reachable(const GuiObject& object) {
    for (const GuiObject* o = &object; o; o = o->parent()) {
        if (!o->touchable()) return false;
    }
    const GuiStage* stage = object.stage();
    return !stage || stage->CanTouchObject(&object);
}

}  // namespace

std::string WordOf(std::string_view memberName) {
    if (memberName.empty() || IsPlaceholder(memberName)) return {};
    std::vector<std::string> words(1);
    char previous = '_';
    for (const char ch : WithoutKindPrefix(memberName)) {
        if (ch == '_' || ch == ' ') {
            words.emplace_back();
        } else {
            if (IsUpper(ch) && (IsLower(previous) || IsDigit(previous))) words.emplace_back();
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        previous = ch;
    }
    // A trailing number only tells members of a kind apart: "block0", "block1" are blocks.
    for (std::string& word : words) {
        while (!word.empty() && IsDigit(word.back())) word.pop_back();
    }
    const auto last = std::find_if(words.rbegin(), words.rend(), [](const std::string& w) { return !w.empty(); });
    return last == words.rend() ? std::string() : *last;
}

bool Pressable(const GuiButton& button) {
    if (button.grayed()) return false;
    bool acts = button.hasListeners(GuiEventType::TouchBegin) || button.hasListeners(GuiEventType::TouchEnd) ||
                (button.changeStateOnClick() && button.mode() != GuiButtonMode::Common);
    for (const GuiObject* o = &button; o && !acts; o = o->parent()) acts = o->hasListeners(GuiEventType::Click);
    // Something drawn in front of it (a dialog's mask, another button) takes the touch.
    return acts && Reachable(button);
}

bool Typable(const GuiTextInput& input) { return input.editable() && !input.grayed() && Reachable(input); }

std::optional<bool> SwitchState(const GuiButton& button) {
    for (int i = 0; i < button.numControllers(); ++i) {
        const GuiController* controller = button.GetControllerAt(i);
        if (!controller || controller->pageCount() != 2) continue;
        const int on = controller->GetPageIndex(kOnPage);
        if (on < 0 || controller->GetPageIndex(kOffPage) < 0) continue;
        return controller->selectedIndex() == on;
    }
    return std::nullopt;
}

bool ShowsLetters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) { return IsLower(ch) || IsUpper(ch); });
}

}  // namespace engine::EntryLabel
