#pragma once
// Bundle files for the bundle-side tests, made by the bundle builder into a
// test's folder: the platform's bundle folder ("www/Android/" under the
// packaged data) with its manifest bundle "Android", and files with leading
// bytes before their bundle. A file the builder refuses fails the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "tools/bundle-pack/BundlePack.h"

namespace qxtest {

class BundleShelf {
public:
    using Entry = ProjectTools::BundlePack::AssetData;
    using Kind = ProjectTools::BundlePack::EntryKind;

    explicit BundleShelf(std::filesystem::path platformFolder) : folder_(std::move(platformFolder)) {}

    static Entry Text(const std::string& name, const std::string& text) { return {name, Kind::Text, text}; }
    // A texture of 4 x 2 pixels.
    static Entry Texture(const std::string& name) {
        return {name, Kind::TypedAsset, R"({"type": "Texture", "width": 4, "height": 2})"};
    }
    static Entry Template(const std::string& name) { return {name, Kind::ObjectTemplate, R"({"name": "T"})"}; }

    // The bundle file folder/name, recording that name, after the prefix's bytes.
    void Put(const std::string& name, const std::vector<Entry>& entries, const std::string& prefix = {}) const {
        PutAt(folder_ / name, name, entries, prefix);
    }
    static void PutAt(const std::filesystem::path& file, const std::string& name, const std::vector<Entry>& entries,
                      const std::string& prefix = {}) {
        std::string error;
        const auto bytes = ProjectTools::BundlePack::EncodeBundle(name, entries, error);
        ASSERT_TRUE(bytes.has_value()) << error;
        Write(file, prefix + *bytes);
    }
    // The manifest bundle "Android" listing the bundles with their direct dependencies.
    void PutManifest(const engine::AssetBundleManifest::DirectDependencies& direct) const {
        PutManifestAt(folder_ / "Android", "Android", direct);
    }
    static void PutManifestAt(const std::filesystem::path& file, const std::string& name,
                              const engine::AssetBundleManifest::DirectDependencies& direct) {
        std::string error;
        const auto bytes = ProjectTools::BundlePack::EncodeManifestBundle(name, direct, error);
        ASSERT_TRUE(bytes.has_value()) << error;
        Write(file, *bytes);
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

}  // namespace qxtest
