#pragma once
// Interface constants shared by several screens, and two marks of the
// start-up road: the first start of a new day, and whether the update prompt
// is on screen. Clearing the update-prompt mark tells the reconnect screen
// (CtrlMsg UpdatePromptClosed) only while the application's weak-login switch
// (AppConst::IsWeakLogin) is off. Main thread only.

namespace ProjectApp::CommonUIConst {

// The avatar shown when a player has none.
inline constexpr const char* DefaultHeadIcon = "icon_defaultHead";
// The flag icon of a country without its own flag.
inline constexpr const char* DefaultFlagIcon = "nation_default";
// Flag icons are this prefix followed by the country code.
inline constexpr const char* FlagIconPrefix = "nation_";
// Spelt as the congratulation assets are named.
inline constexpr const char* CongratulationPrefix = "congreatulation_";
inline constexpr const char* TimesSign = "×";
inline constexpr const char* PlusSign = "+";
// The folder of sprite assets; the asset-bundle naming rules use the same text.
inline constexpr const char* SpriteFolder = "Sprite/";

// The broadcast banner shows only while this is on; it is on as built.
constexpr bool IsBroadcastOn() { return true; }

// Set when the first start of a new day is detected.
bool IsNewDayStart();
void MarkNewDayStart();

// Whether the update prompt is on screen; the reconnect screen does not open
// while it is.
bool IsUpdateScreenShown();
// Set when the update prompt opens, cleared when it closes. Clearing logs the
// closing and, unless weak login is on, dispatches CtrlMsg UpdatePromptClosed
// with an empty payload.
void SetUpdateScreenShown(bool shown);

}  // namespace ProjectApp::CommonUIConst
