#pragma once
// An open asset bundle: a file of the project's own bundle format
// (docs/asset-bundles.md) read from a byte offset, so that a bundle stored
// after leading bytes of another kind opens from where it begins.
//
// Opening reads and checks the bundle's name and entry table; an asset's bytes
// are read from the file when it is first loaded. Every entry has a kind that
// decides what it loads as: an object template, a text asset (text and raw
// byte entries both), a typed asset (the "<path>.asset" JSON of Asset.h, made
// by the AssetTypes factories), the bundle manifest (AssetBundleManifest) or
// an image, which loads only once an image decoder is set (engine/media has
// the decoders; engine/io does not decode images itself).
//
// The engine keeps every open bundle until it is unloaded, so a caller may
// open one and leave it open (GetAllLoadedAssetBundles lists them). Opening a
// file again gives another, independent bundle of it.
//
// A loaded asset is kept by the bundle, so a second load of the same name
// gives the same object. The kept assets are also in the engine's keep of
// loaded objects (Resources::FindAllObjects lists them). Unload closes the
// bundle; later loads give null. Unload without objects leaves its loaded
// assets in the engine's keep, where Resources::UnloadUnusedAssets drops them
// once nobody else holds them; unload with objects drops them from the keep at
// once (whoever still holds one keeps it: assets are immutable and shared).
//
// Background opens and loads finish on a later frame of the running host.
// Tests can hold them back and release them one at a time, in any order, by
// the requests' labels (AssetBundleCreateRequest, AssetBundleRequest).
//
// Bundle files come from downloads: every failure to open or read is logged
// as an engine error naming the file, and gives null.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/AssetBundleRequest.h"
#include "engine/io/BundleObjects.h"
#include "engine/io/Files.h"

namespace engine {

class BundleFile;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Makes a texture (or any asset) of the encoded image bytes of an image
    // entry; null when they do not decode. `source` names the entry in log lines.
    using ImageDecoder = std::function<AssetPtr(std::string assetName, const Bytes& encoded, std::string_view source)>;

    struct OpenToken;  // keeps the constructor to the loads below
    AssetBundle(const OpenToken&, std::unique_ptr<BundleFile> file);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Null (and a logged engine error naming the file) when the file is
    // missing or is no bundle at that offset.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::uint64_t offset = 0);
    // The same in the background; finishes on a later frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file,
                                                                       std::uint64_t offset = 0);

    // The name as the bundle records it.
    const std::string& name() const;
    // The file it was opened from, and where in it the bundle begins.
    const std::filesystem::path& file() const;
    std::uint64_t offset() const;

    // The names of every entry, in the order of the entry table.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    // The asset of type T (engine::Asset, ObjectTemplate, TextAsset, Texture,
    // Shader, ...) of that name, or null: no such asset, it is of another
    // type, or the bundle is unloaded. A second load gives the same object.
    template <typename T>
    std::shared_ptr<const T> LoadAsset(std::string_view assetName) {
        static_assert(std::is_base_of_v<Asset, T>, "bundles hold assets");
        return std::dynamic_pointer_cast<const T>(LoadAnyAsset(assetName));
    }
    // The same in the background: the request finishes on a later frame.
    template <typename T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName) {
        static_assert(std::is_base_of_v<Asset, T>, "bundles hold assets");
        return LoadAssetAsync(assetName, [](const AssetPtr& asset) -> AssetPtr {
            return std::dynamic_pointer_cast<const T>(asset);
        });
    }

    // The asset of that name whatever its type; null when there is none.
    AssetPtr LoadAnyAsset(std::string_view assetName);
    // A background load that hands the loaded asset through `asType` (null: not of the asked type).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName,
                                                       std::function<AssetPtr(const AssetPtr&)> asType);

    // Closes the bundle; later loads give null, pending background loads
    // finish with null. With objects: the assets loaded from it are dropped
    // from the engine's keep at once (see above).
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const;

    // Every bundle opened and not unloaded yet. The engine keeps each open
    // bundle until it is unloaded, as callers may open one and leave it open.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    // How image entries load; without a decoder they load as null with a logged error.
    static void SetImageDecoder(ImageDecoder decoder);

    // Test setting: while on, background opens and loads stay unfinished until
    // released. Turning it off lets every held one finish.
    static void SetHoldBackgroundLoads(bool hold);
    // The labels of the held requests not yet released, in the order they were asked.
    static std::vector<std::string> HeldBackgroundLoads();
    // Releases the first held request of the label; it finishes in the next
    // frame. False when no held request has that label.
    static bool ReleaseBackgroundLoad(std::string_view label);

private:
    friend std::vector<AssetPtr> bundle_objects::All();
    friend void bundle_objects::Drop(const Asset& asset);

    AssetPtr ReadAsset(std::size_t entryIndex) const;

    std::unique_ptr<BundleFile> file_;
    std::vector<AssetPtr> loaded_;  // by entry index; null until loaded
    bool unloaded_ = false;
};

}  // namespace engine
