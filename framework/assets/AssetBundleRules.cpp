/*
 * Holds the packing rules in two tables behind one function-local object, which Init fills and the
 * lookups scan row by row for an exact folder match.
 */
#include "framework/assets/AssetBundleRules.h"

#include <functional>

#include "framework/assets/SharedBundleNames.h"
#include "framework/core/InstanceSlot.h"

namespace ZendricCore::AssetBundleRules {

namespace {

struct Tables {
    std::vector<PackRuleRow> packRules;
    std::vector<SharedBundleRow> sharedBundles;
};
Tables& State() {
    static Tables tables;
    // Runs once, on first use, and registers a reset that empties both tables; lookups then find
    // nothing until Init is called again.
    static const bool registered = (detail::RegisterSlotReset([] { State() = Tables{}; }), true);
    (void)registered;
    return tables;
}

}  // namespace

void Init() {
    BuildPackRuleTable();
    BuildSharedBundleTable();
}

void BuildPackRuleTable() {
    using enum BundlePackRule;
    // Each folder given OneShared here needs a row in the shared-bundle table too, or
    // SharedBundleOf finds no bundle for it.
    State().packRules = {
        {Anim, Multi_Group},     {Atlas, Multi_Group},      {Audio, Alone_ObjPath},
        {Data, Multi_Group},     {Effect, Alone_SecFolderPath}, {Frames, Alone_SecFolderPath},
        {DynamicFont, Single_Group}, {Module, Multi_Group}, {Prefab, Multi_Group},
        {Skeleton, Alone_SecFolderPath}, {Sprite, Alone_ObjPath}, {Texture, Alone_ObjPath},
        {Video, Alone_ObjPath},  {Shader, OneShared},       {Material, OneShared},
        {StaticFont, OneShared}, {EffectLib, OneShared},
    };
}

void BuildSharedBundleTable() {
    State().sharedBundles = {
        {Shader, SharedBundleNames::StaticShared},
        {Material, SharedBundleNames::StaticShared},
        {StaticFont, SharedBundleNames::StaticShared},
        {EffectLib, SharedBundleNames::EffectLibShared},
    };
}

// The reference outlives a rebuild, but iterators and row references taken from it do not.
const std::vector<PackRuleRow>& PackRuleTable() { return State().packRules; }
const std::vector<SharedBundleRow>& SharedBundleTable() { return State().sharedBundles; }

// Case and the trailing slash count: "Atlas/" gives Multi_Group, while "Atlas" gives nothing.
std::optional<BundlePackRule> RuleOf(std::string_view topFolder) {
    for (const auto& [folder, rule] : State().packRules)
        if (folder == topFolder) return rule;
    return std::nullopt;
}

// Having a rule is not enough: "Audio/" has one but gets nothing here.
std::optional<std::string> SharedBundleOf(std::string_view topFolder) {
    for (const auto& [folder, bundle] : State().sharedBundles)
        if (folder == topFolder) return bundle;
    return std::nullopt;
}

}  // namespace ZendricCore::AssetBundleRules
