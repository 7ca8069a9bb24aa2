#pragma once
// The bundle packing rules: the seventeen top folders of resource paths, the
// rule each one is packed by, and the shared bundle that each top folder of
// rule OneShared goes into. Init builds both tables (again on every call, so
// a restart starts from the same tables); before Init they are empty and every
// lookup finds no rule. Top folders are written with their trailing '/'.
// Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/BundlePackRule.h"

namespace ZendricCore::AssetBundleRules {

inline constexpr const char* Anim = "Anim/";
inline constexpr const char* Atlas = "Atlas/";
inline constexpr const char* Audio = "Audio/";
inline constexpr const char* Data = "Data/";
inline constexpr const char* Effect = "Effect/";
inline constexpr const char* Frames = "Frames/";
inline constexpr const char* DynamicFont = "DynamicFont/";
inline constexpr const char* Module = "Module/";
inline constexpr const char* Prefab = "Prefab/";
inline constexpr const char* Skeleton = "Skeleton/";
inline constexpr const char* Sprite = "Sprite/";
inline constexpr const char* Texture = "Texture/";
inline constexpr const char* Video = "Video/";
inline constexpr const char* Shader = "Shader/";
inline constexpr const char* Material = "Material/";
inline constexpr const char* StaticFont = "StaticFont/";
inline constexpr const char* EffectLib = "EffectLib/";

using PackRuleRow = std::pair<std::string, BundlePackRule>;
using SharedBundleRow = std::pair<std::string, std::string>;

// Builds both tables, replacing any earlier ones.
void Init();
void BuildPackRuleTable();
void BuildSharedBundleTable();

// The pack-rule table in its fixed order (empty before Init).
const std::vector<PackRuleRow>& PackRuleTable();
// The shared-bundle table: top folder to shared bundle name (empty before Init).
const std::vector<SharedBundleRow>& SharedBundleTable();

// The rule of a top folder; nothing for a folder without one.
std::optional<BundlePackRule> RuleOf(std::string_view topFolder);
// The shared bundle of a top folder; nothing for a folder without one.
std::optional<std::string> SharedBundleOf(std::string_view topFolder);

}  // namespace ZendricCore::AssetBundleRules
