/*
 * Draws the board's props as text lines and finds the prop under a column and line of them.
 * Picture and EntryAt both take their lines from Shown and their entry text from EntryOf, so a
 * prop is hit just where it is drawn.
 */
#include "game/shell/play/PropBarTextView.h"

#include <cctype>

#include "game/board/GamePlayWorld.h"
#include "game/board/PropButton.h"
#include "game/board/PropSystem.h"

namespace ProjectApp {

namespace {

// Both leads are 7 columns wide; the one-digit number and a blank follow, so entries start at
// column 9, which is kEntryCol. Change them together.
constexpr const char* kFirstLead = "props  ";
constexpr const char* kLead = "       ";
constexpr const char* kArmedMark = "  <- armed";

std::string NameOf(PropType type) {
    std::string name(PropTypes::NameOf(type));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

std::string EntryOf(const PropButton& button) {
    return "[" + NameOf(button.Type()) + " " + std::to_string(button.Count()) + "]";
}

}  // namespace

namespace PropBarTextView {

std::vector<PropType> Shown(const GamePlayWorld& world) {
    std::vector<PropType> shown;
    if (!world.propSys) return shown;
    for (PropType type : PropTypes::All) {
        if (world.propSys->ButtonOf(type)) shown.push_back(type);
    }
    return shown;
}

std::vector<std::string> Picture(const GamePlayWorld& world) {
    std::vector<std::string> lines;
    const std::vector<PropType> shown = Shown(world);
    for (size_t i = 0; i < shown.size(); ++i) {
        const PropButton& button = *world.propSys->ButtonOf(shown[i]);
        std::string line = std::string(i == 0 ? kFirstLead : kLead) + std::to_string(i + 1) + " " + EntryOf(button);
        if (world.propSys->selectedButton() == &button) line += kArmedMark;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<PropType> EntryAt(const GamePlayWorld& world, int col, int line) {
    const std::vector<PropType> shown = Shown(world);
    if (line < 0 || line >= static_cast<int>(shown.size())) return std::nullopt;
    const PropType type = shown[static_cast<size_t>(line)];
    // The width follows the present count: "[decrease 2]" is 12 characters, so columns 9 to 20 hit
    // it. The armed mark lies outside.
    const int width = static_cast<int>(EntryOf(*world.propSys->ButtonOf(type)).size());
    if (col < kEntryCol || col >= kEntryCol + width) return std::nullopt;
    return type;
}

}  // namespace PropBarTextView
}  // namespace ProjectApp
