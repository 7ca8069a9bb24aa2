#pragma once
// Turns a resource path into the file name of the bundle that holds it, by
// the pack rule of the path's top folder (AssetBundleRules):
//   OneShared            the top folder's shared bundle  (Shader/x -> shared/staticshared.bytes)
//   Single_Group         top folder + its own name       (DynamicFont/a/b -> DynamicFont/DynamicFont.bytes)
//   Multi_Group          the path up to its second '/'   (Anim/Hero/run -> Anim/Hero.bytes)
//   Alone_ObjPath,
//   Alone_SecFolderPath  the path itself                 (Audio/bgm -> Audio/bgm.bytes)
// Letter case is kept; the bundle manager lower-cases names when it checks them.
//
// A path the rules do not cover gives no bundle name (an empty text) and the
// error "[BundleNameRuleLookup]..." naming the path: a path without '/' (it has
// no top folder), a top folder without a rule (or before AssetBundleRules::Init),
// a Multi_Group path without a second '/', and a OneShared folder without a
// shared bundle. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/BundlePackRule.h"

namespace ZendricCore::BundleNameRuleLookup {

// The bundle file name (ending ".bytes"), or empty when the rules do not cover the path.
std::string GetBundleFileName(std::string_view path);
// The same without the error: nothing for a path the rules do not cover (for
// callers that only ask whether a path belongs to a bundle).
std::optional<std::string> FindBundleFileName(std::string_view path);

// The path up to and including its first '/'; empty for a path without one.
std::string GetTopFolder(std::string_view path);
// The pack rule of a top folder; nothing for a folder without one.
std::optional<BundlePackRule> GetRule(std::string_view topFolder);
// The shared bundle name of a top folder; empty for a folder without one.
std::string GetSharedBundleName(std::string_view topFolder);
// The top folder followed by its name without the '/' ("DynamicFont/DynamicFont").
std::string GetSingleGroupName(std::string_view topFolder);
// The path up to, not including, its second '/'; empty for a path without one.
std::string GetMultiGroupName(std::string_view path);

}  // namespace ZendricCore::BundleNameRuleLookup
