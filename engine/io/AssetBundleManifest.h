#pragma once
// The manifest of a set of bundles: every bundle's name and the bundles it
// needs directly. It is the asset "AssetBundleManifest" of the manifest bundle
// (docs/asset-bundles.md gives its JSON form).
//
// The full dependency list of a bundle holds its direct and indirect
// dependencies, each once, every dependency before the bundles that need it;
// among bundles with no such order between them, the order of the direct
// dependency lists decides (depth first). A manifest with a cycle, a bundle
// that needs itself, a dependency that is not one of its bundles or one listed
// twice is refused when it is made or read, with a logged engine error naming
// its source, so every list it gives is complete.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"

namespace engine {

class AssetBundleManifest : public Asset {
public:
    // The asset name of the manifest inside its bundle.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    // The most bundles one manifest may list.
    static constexpr std::size_t kMaxBundles = 65536;

    // Each bundle's direct dependencies, in their order.
    using DirectDependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

    struct MakeToken;  // keeps the constructor to Make and Parse
    AssetBundleManifest(const MakeToken&, std::string name, DirectDependencies direct);
    ~AssetBundleManifest() override;

    // Null, logged under `source`, when the dependencies are not a valid manifest (see above).
    static std::shared_ptr<const AssetBundleManifest> Make(std::string name, DirectDependencies direct,
                                                           std::string_view source);
    // The manifest of its JSON form; null, logged under `source`, when it is not a valid one.
    static std::shared_ptr<const AssetBundleManifest> Parse(std::string_view json, std::string name,
                                                            std::string_view source);
    // Why the dependencies are no valid manifest (see above); empty when they are one.
    static std::string CheckDependencies(const DirectDependencies& direct);
    // The JSON form Parse reads.
    std::string ToJson() const;

    const std::string& name() const override { return name_; }

    // Every bundle name, sorted.
    std::vector<std::string> GetAllAssetBundles() const;
    // Direct and indirect dependencies (see above); empty for an unknown bundle.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
    // As listed; empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;

private:
    std::string name_;
    DirectDependencies direct_;
};

}  // namespace engine
