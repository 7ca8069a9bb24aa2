#pragma once
// Bundle files for the bundle-side tests, written into a test's folder: the
// platform's bundle folder ("www/Android/" under the packaged data) with its
// manifest bundle "Android", and packed files with leading bytes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/BundleBytes.h"
#include "engine/io/AssetBundleManifest.h"

namespace qxtest {

class BundleShelf {
public:
    using Entry = BundleBytes::Entry;

    explicit BundleShelf(std::filesystem::path platformFolder) : folder_(std::move(platformFolder)) {}

    static Entry Text(const std::string& name, const std::string& text) { return {name, BundleBytes::kText, text}; }
    static Entry Texture(const std::string& name) {
        return {name, BundleBytes::kTypedAsset, R"({"type": "Texture", "width": 4, "height": 2})"};
    }
    static Entry Template(const std::string& name) { return {name, BundleBytes::kTemplate, R"({"name": "T"})"}; }

    // The bundle file folder/name, recording that name, after `prefix` leading bytes.
    void Put(const std::string& name, const std::vector<Entry>& entries, const std::string& prefix = {}) const {
        PutAt(folder_ / name, name, entries, prefix);
    }
    static void PutAt(const std::filesystem::path& file, const std::string& name, const std::vector<Entry>& entries,
                      const std::string& prefix = {}) {
        BundleBytes::Write(file, prefix + BundleBytes::Bundle(name, entries));
    }
    // The manifest bundle "Android" listing the bundles with their direct dependencies.
    void PutManifest(const engine::AssetBundleManifest::DirectDependencies& direct) const {
        PutManifestAt(folder_ / "Android", "Android", direct);
    }
    static void PutManifestAt(const std::filesystem::path& file, const std::string& name,
                              const engine::AssetBundleManifest::DirectDependencies& direct) {
        const auto manifest = engine::AssetBundleManifest::Make(name, direct, "test manifest");
        PutAt(file, name, {{"AssetBundleManifest", BundleBytes::kManifest, manifest ? manifest->ToJson() : "{}"}});
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace qxtest
