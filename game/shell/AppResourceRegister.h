#pragma once
// The presentation managers of the manager list, added right after the game's
// own managers (GameBootstrap::RegisterManagers) so that they start after
// them (a manager already in the list is skipped), and the shared resources
// they need before their Init: the fonts and the common screen packages.
// With content read from bundles (the content-update switch on) it also names
// the permanent assets, the six shaders of the UI toolkit and the skeletal
// runtime that PermanentAssetsInit loads, and the bundles that stay loaded
// once loaded. Main thread only.

namespace ProjectApp::AppResourceRegister {

inline constexpr const char* DefaultFont = "ArialRounded";
inline constexpr const char* ExtraFont = "ERASBD";
inline constexpr const char* WordArtPackage = "font_wordart";
// The UI toolkit's bitmap-font, image, text and blur-filter shaders and the
// skeletal runtime's grab and UI-grab blend shaders.
inline constexpr const char* PermanentShaders[] = {
    "Shader/UI/BitmapFont", "Shader/UI/Image",         "Shader/UI/Text",
    "Shader/UI/BlurFilter", "Shader/Skeletal/BlendGrab", "Shader/Skeletal/BlendUIGrab",
};
inline constexpr const char* ResidentBundles[] = {"atlas/common.bytes", "shared/staticshared.bytes",
                                                  "shared/spinelibshared.bytes"};

void RegisterManagers();
// Runs after the module registries, before the managers' Init.
void RegisterResources();
// A new permanent list of the six shaders, replacing any earlier one.
void SetPermanentAssets();
void AddResidentBundles();
void RegisterFonts();
void RegisterCommonPackages();
// Runs right after the managers' StartUp: the place for work that needs them
// started. Nothing needs it yet.
void AfterStartUp();

}  // namespace ProjectApp::AppResourceRegister
