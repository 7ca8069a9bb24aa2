#pragma once
// The presentation managers of the manager list, added right after the game's
// own managers (GameBootstrap::RegisterManagers) so that they start after
// them (a manager already in the list is skipped), and the shared resources
// they need before their Init: the fonts and the common screen packages.
// Main thread only.

namespace ProjectApp::AppResourceRegister {

inline constexpr const char* DefaultFont = "ArialRounded";
inline constexpr const char* ExtraFont = "ERASBD";
inline constexpr const char* WordArtPackage = "font_wordart";

void RegisterManagers();
// Runs after the module registries, before the managers' Init.
void RegisterResources();
void RegisterFonts();
void RegisterCommonPackages();

}  // namespace ProjectApp::AppResourceRegister
