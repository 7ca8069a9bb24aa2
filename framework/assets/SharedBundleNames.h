#pragma once
// The names of the bundles that several top folders share (without ".bytes").

namespace ZendricCore::SharedBundleNames {

// Shaders, materials and the static fonts.
inline constexpr const char* StaticShared = "shared/staticshared";
// The effect library.
inline constexpr const char* EffectLibShared = "shared/effectlibshared";

}  // namespace ZendricCore::SharedBundleNames
