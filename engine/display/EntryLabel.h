#pragma once
// How a button of the UI reads in the text picture (TextScreen), as a player
// reads it on the phone, where an icon or a picture says what the package's
// member name says here.
//
// A button's label is, first found:
// 1. its title (the selected title while selected and it has one);
// 2. the first text of its own (not of a button inside it) that shows a
//    letter: the word the package writes on it ("MUSIC", "HELP");
// 3. the word of its member name (WordOf), or "button" for a name without
//    one (a placeholder such as "btn7"), followed by the texts of its own
//    that show no letter, its values ("cash 0.00"), the words its pictures
//    are told by (TextScreen::Options::pictureText) glued to the first
//    value ("cash $17.43").
// A switch (a button with a controller whose two pages are "on" and "off")
// adds ": on" or ": off" after the label, from the page it shows. A button
// that does something when clicked stands in square brackets, "[close]"; one
// that does nothing in this build (Pressable false) in parentheses,
// "(invite)", so that a player does not press it in vain (a click on it
// stays harmless); so does one that a touch cannot reach now (greyed,
// untouchable, or covered by what is drawn in front of it).
//
// A text input reads as its prompt and what it holds (TextScreen); it can
// be typed into (Typable) when it is editable and a touch reaches it, as a
// button is pressable.
//
// WordOf: drop a kind prefix (the lower-case letters before the first '_':
// "btn_", "com_", "txt_", "pb_" ...), split the rest into camel-case words
// (a word starts at a capital that follows a small letter or a digit, and
// at '_'), and take the last word in lower case without a trailing number
// (which only tells members of a kind apart): "com_mainCash" is "cash",
// "btn_close" "close", "btn_block6" "block", "Decrease" "decrease". A name
// of lower-case letters and digits without '_' ("btn7", "n12") is a
// placeholder made from its kind and index, and has no word (empty), as has
// an empty name.
//
// Pure: reads the objects given, nothing else.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GuiButton;
class GuiTextInput;
}

namespace engine::EntryLabel {

inline constexpr const char* kNoWord = "button";

std::string WordOf(std::string_view memberName);
// Whether a click on the button does anything now: it has an action (a click
// listener on it or on a component that holds it, as a click bubbles up to
// them and a list's rows have one; a press or release listener on it; or a
// state it changes itself, as a check or radio button) and a touch reaches
// it (it is not greyed, neither it nor what holds it is untouchable, and
// nothing drawn in front of it covers it).
bool Pressable(const GuiButton& button);
// Whether a player can type into the input now: it is editable and a touch
// reaches it (the conditions of Pressable's reach).
bool Typable(const GuiTextInput& input);
// The switch's state (true: on), or nothing when the button is no switch.
std::optional<bool> SwitchState(const GuiButton& button);
// Whether a text is a word written on a button rather than a value on it.
bool ShowsLetters(std::string_view text);

}  // namespace engine::EntryLabel
