#pragma once
// Reads the packed bundles shipped in the packaged data folder under "Pak/":
// a packed bundle file is 48 leading bytes (skipped, never read) and then an
// ordinary bundle; "Pak/Pak" is the packed manifest bundle (no leading bytes);
// "Pak/ETextureMap.bytes" is the texture map: 111 leading bytes, then a bundle
// holding the text asset "assets/etexturemap.bytes" with the JSON of a
// TextureMapData. Both roads to the texture map (LoadTextureMap at once,
// LoadTextureMapFileRoutine in the background) read that one form and give
// the same record.
//
// The paths follow the running host's packaged data folder. A missing or
// unreadable file gives no bundle, no manifest or an empty texture map, with
// an error logged under "[PakBundleLoader]" (the engine logs its own line
// naming the file too). Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleManifest.h"
#include "engine/scene/Routine.h"
#include "framework/assets/TextureMapData.h"

namespace ZendricCore::PakBundleLoader {

inline constexpr std::uint64_t kPackedBundleOffset = 48;
inline constexpr std::uint64_t kTextureMapOffset = 111;
inline constexpr const char* kTextureMapAsset = "assets/etexturemap.bytes";

// The packaged data folder followed by "Pak/".
std::string PackedFolder();
// PackedFolder() + "ETextureMap.bytes".
std::string TextureMapFile();
// PackedFolder() + "Pak".
std::string ManifestFile();

// Opens PackedFolder() + name at byte 48.
std::shared_ptr<engine::AssetBundle> LoadBundle(std::string_view name);
// The same at the UTF-8 byte length of the prefix text.
std::shared_ptr<engine::AssetBundle> LoadBundle(std::string_view name, std::string_view prefix);
// Opens any file at the given byte offset.
std::shared_ptr<engine::AssetBundle> LoadBundleAt(const std::filesystem::path& file, std::uint64_t offset);
// The manifest asset "AssetBundleManifest" of the packed manifest bundle; null when missing.
std::shared_ptr<const engine::AssetBundleManifest> LoadManifest();

// The texture map, read at once; empty when it cannot be read.
TextureMapData LoadTextureMap();
// The same read in the background: opens the file on a later frame and hands the
// record to the callback (empty when it cannot be read). Start it on a component.
engine::Routine LoadTextureMapFileRoutine(std::function<void(TextureMapData)> callback);

}  // namespace ZendricCore::PakBundleLoader
