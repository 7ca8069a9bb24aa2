/*
 * Opens bundles that start behind a run of leading bytes and reads the manifest and the texture
 * map out of them. The direct loads all go through LoadBundleAt, which logs a failed open, so its
 * callers only test for null. The routine opens its file itself and logs its own failure, then
 * shares ReadTextureMap with the direct load. Nothing is kept between calls: each one builds its
 * path and opens the file again.
 */
#include "framework/assets/PakBundleLoader.h"

#include "engine/io/TextAsset.h"
#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PathUtil.h"
#include "framework/util/json/JsonUtil.h"

namespace ZendricCore::PakBundleLoader {

namespace {

void LogError(const std::string& message) { LogUtil::LogError("[PakBundleLoader]" + message); }

// The record from an open texture-map bundle, which is then unloaded without its objects.
TextureMapData ReadTextureMap(engine::AssetBundle& bundle) {
    // Stays empty unless the parse succeeds, so a missing text asset and unreadable JSON give the
    // caller the same empty record and differ only in the log.
    TextureMapData map;
    const auto text = bundle.LoadAsset<engine::TextAsset>(kTextureMapAsset);
    if (!text) {
        LogError(std::string("LoadTextureMap Error: no text asset ") + kTextureMapAsset + " in " + TextureMapFile());
    } else {
        std::string error;
        if (std::optional<TextureMapData> read = JsonUtil::FromJson<TextureMapData>(text->text(), &error)) {
            map = std::move(*read);
        } else {
            LogError("LoadTextureMap Error: the texture map is not readable (" + error + ")");
        }
    }
    // Both error branches fall through to this line; an early return from either would skip the
    // unload.
    bundle.Unload(false);
    return map;
}

}  // namespace

std::string PackedFolder() { return PathUtil::PackagedDataPath() + "Pak/"; }
std::string TextureMapFile() { return PackedFolder() + "ETextureMap.bytes"; }
std::string ManifestFile() { return PackedFolder() + "Pak"; }

std::shared_ptr<engine::AssetBundle> LoadBundle(std::string_view name) {
    return LoadBundleAt(PackedFolder() + std::string(name), kPackedBundleOffset);
}

std::shared_ptr<engine::AssetBundle> LoadBundle(std::string_view name, std::string_view prefix) {
    // std::string_view holds UTF-8 bytes: its size is the byte length, not the character count.
    return LoadBundleAt(PackedFolder() + std::string(name), prefix.size());
}

std::shared_ptr<engine::AssetBundle> LoadBundleAt(const std::filesystem::path& file, std::uint64_t offset) {
    auto bundle = engine::AssetBundle::LoadFromFile(file, offset);
    if (!bundle) LogError("LoadBundle Error: no bundle at byte " + std::to_string(offset) + " of " + file.string());
    return bundle;
}

std::shared_ptr<const engine::AssetBundleManifest> LoadManifest() {
    const auto bundle = LoadBundleAt(ManifestFile(), 0);
    // LoadBundleAt has already logged this failure.
    if (!bundle) return nullptr;
    auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::kAssetName);
    if (!manifest) LogError("LoadManifest Error: no manifest in " + ManifestFile());
    return manifest;
}

TextureMapData LoadTextureMap() {
    const auto bundle = LoadBundleAt(TextureMapFile(), kTextureMapOffset);
    return bundle ? ReadTextureMap(*bundle) : TextureMapData{};
}

engine::Routine LoadTextureMapFileRoutine(std::function<void(TextureMapData)> callback) {
    const std::string file = TextureMapFile();
    std::shared_ptr<engine::AssetBundleCreateRequest> open =
        engine::AssetBundle::LoadFromFileAsync(file, kTextureMapOffset);
    // The routine is suspended here until the open request is done; the request's bundle may be
    // read only after this point.
    co_yield std::static_pointer_cast<engine::WaitObject>(open);
    const std::shared_ptr<engine::AssetBundle>& bundle = open->assetBundle();
    if (!bundle) {
        LogError("LoadTextureMapFileRoutine Error: no bundle at byte " + std::to_string(kTextureMapOffset) + " of " +
                 file);
        // The callback is answered on failure too, so a caller waiting for the record is not left
        // hanging.
        if (callback) callback(TextureMapData{});
        co_return;
    }
    TextureMapData map = ReadTextureMap(*bundle);
    if (callback) callback(std::move(map));
}

}  // namespace ZendricCore::PakBundleLoader
