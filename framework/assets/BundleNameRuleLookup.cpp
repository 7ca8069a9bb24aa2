/*
 * Derives a bundle file name from a resource path by text work and the pack rule of its top
 * folder. Both public lookups run the same Find, which returns either a name or the reason there
 * is none. They differ only in how they report a failure: one logs the reason and returns an empty
 * text, the other stays silent and returns nothing.
 */
#include "framework/assets/BundleNameRuleLookup.h"

#include "framework/assets/AssetBundleRules.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::BundleNameRuleLookup {

namespace {

std::string NoBundle(std::string_view why, std::string_view path) {
    LogUtil::LogError("[BundleNameRuleLookup]" + std::string(why) + ":" + std::string(path));
    return {};
}

}  // namespace

std::string GetTopFolder(std::string_view path) {
    const auto slash = path.find('/');
    // The '/' stays in the result, so "Anim/Hero/run" gives "Anim/"; rules and shared bundles are
    // looked up by that form.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::optional<BundlePackRule> GetRule(std::string_view topFolder) { return AssetBundleRules::RuleOf(topFolder); }

std::string GetSharedBundleName(std::string_view topFolder) {
    return AssetBundleRules::SharedBundleOf(topFolder).value_or(std::string());
}

std::string GetSingleGroupName(std::string_view topFolder) {
    std::string_view name = topFolder;
    if (name.ends_with('/')) name.remove_suffix(1);
    return std::string(topFolder) + std::string(name);
}

std::string GetMultiGroupName(std::string_view path) {
    const auto first = path.find('/');
    if (first == std::string_view::npos) return {};
    // For "Anim/Hero/run" the slashes are at 4 and 9, so the first 9 characters, "Anim/Hero", are
    // the group; "Anim/run" gives an empty text.
    const auto second = path.find('/', first + 1);
    return second == std::string_view::npos ? std::string() : std::string(path.substr(0, second));
}

namespace {

// The bundle file name, or why the rules give none.
struct Lookup {
    std::string name;
    // Views a string literal, so it stays valid after Find returns.
    std::string_view why;
};

Lookup Find(std::string_view path) {
    const std::string top = GetTopFolder(path);
    if (top.empty()) return {{}, "Path Has No Top Folder"};
    const std::optional<BundlePackRule> rule = GetRule(top);
    if (!rule) return {{}, "No Pack Rule For The Top Folder Of"};
    std::string name;
    switch (*rule) {
        case BundlePackRule::OneShared:
            name = GetSharedBundleName(top);
            if (name.empty()) return {{}, "No Shared Bundle For The Top Folder Of"};
            break;
        case BundlePackRule::Single_Group: name = GetSingleGroupName(top); break;
        case BundlePackRule::Multi_Group:
            name = GetMultiGroupName(path);
            if (name.empty()) return {{}, "Group Path Has No Second Folder"};
            break;
        case BundlePackRule::Alone_ObjPath:
        case BundlePackRule::Alone_SecFolderPath: name = std::string(path); break;
    }
    // The suffix makes every successful name non-empty, which is why callers can take an empty
    // name as failure.
    return {name + ".bytes", {}};
}

}  // namespace

std::string GetBundleFileName(std::string_view path) {
    Lookup found = Find(path);
    if (found.name.empty()) return NoBundle(found.why, path);
    return std::move(found.name);
}

std::optional<std::string> FindBundleFileName(std::string_view path) {
    Lookup found = Find(path);
    if (found.name.empty()) return std::nullopt;
    return std::move(found.name);
}

}  // namespace ZendricCore::BundleNameRuleLookup
