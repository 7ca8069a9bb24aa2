#pragma once
// The bundle builder: writes bundle files of the format docs/asset-bundles.md
// describes, one at a time from assets in memory, or a whole set with its
// manifest bundle from a folder of asset files and a JSON description (its
// form is in docs/asset-bundles.md too).
//
// Everything it writes is checked against the reader's caps first (names,
// entry counts, entry sizes), so that what the builder makes, the engine
// opens. Bundle names and asset sources are names from a description: a
// name that would leave its folder ("..", an absolute path, a backslash) is
// refused. Every refusal sets `error` to a line naming the file or the name;
// nothing half-built is left in the output folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "engine/io/BundleFile.h"

namespace ProjectTools::BundlePack {

using EntryKind = engine::BundleFile::EntryKind;

// One asset of a bundle: its name inside the bundle, its kind and its bytes.
struct AssetData {
    std::string name;
    EntryKind kind;
    std::string data;
};

// The most leading bytes a bundle file may have before its bundle.
inline constexpr std::uint64_t kMaxLeadingBytes = 1 << 20;

// The bytes of one bundle; nothing, with `error` set, when a name or size is
// beyond the reader's caps or an asset name is there twice.
std::optional<std::string> EncodeBundle(std::string_view bundleName, const std::vector<AssetData>& assets,
                                        std::string& error);

// The bundle written to `file` after `leadingBytes` zero bytes (its folders are made;
// the file is replaced in one step).
bool WriteBundleFile(const std::filesystem::path& file, std::string_view bundleName,
                     const std::vector<AssetData>& assets, std::uint64_t leadingBytes, std::string& error);

// The manifest bundle of a set: named `manifestName`, holding the manifest
// asset "AssetBundleManifest" of the dependencies (refused as the engine
// refuses a manifest: a cycle, an unknown or repeated dependency).
std::optional<std::string> EncodeManifestBundle(std::string_view manifestName,
                                                const engine::AssetBundleManifest::DirectDependencies& dependencies,
                                                std::string& error);

// Which form of a description's bundles to build: the plain one, or the
// packed one with the description's "packed" leading bytes and manifest name.
enum class Form { Plain, Packed };

// A set of bundles as a description gives it, for one form.
struct Description {
    struct Asset {
        std::string name;             // inside the bundle
        std::filesystem::path source;  // relative to the assets folder
        EntryKind kind;
    };
    struct Bundle {
        std::string file;  // lower-case; "/" makes sub-folders
        std::vector<Asset> assets;
        std::vector<std::string> dependencies;
        std::uint64_t leadingBytes = 0;
        bool listed = true;  // in the manifest; an unlisted file keeps its name's case
    };
    std::vector<Bundle> bundles;
    std::string manifest;  // the manifest bundle's file name: the platform's, or the packed one
};

// The description of a JSON text in one form; `source` names it in errors.
std::optional<Description> ParseDescription(std::string_view json, std::string_view source, Form form,
                                            std::string& error);
std::optional<Description> ReadDescription(const std::filesystem::path& file, Form form, std::string& error);

// The kind an asset source file has when the description names none: ".asset"
// a typed asset, ".json" an object template, ".txt" text, ".png", ".jpg" and
// ".jpeg" an image, anything else raw bytes.
EntryKind KindOfSource(const std::filesystem::path& source);

// Builds every bundle of the description and the manifest bundle into
// `output`, which then holds exactly those files (it is made afresh: the
// files go to a sibling folder first, which replaces the output once all are
// written, so a failed build leaves an earlier output as it was).
bool Build(const Description& description, const std::filesystem::path& assetsFolder,
           const std::filesystem::path& output, std::string& error);

}  // namespace ProjectTools::BundlePack
