/*
 * Holds the parts of the loader that do not depend on the asset type: the missing-asset log and
 * the two bundle lookups. Each lookup tests HasInstance before it uses a manager, and answers with
 * nothing when there is none.
 */
#include "framework/assets/ResourcesLoader.h"

#include "framework/assets/ResMgr.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore {

void ResourcesLoader::CheckLoaded(const void* object, std::string_view path) {
    if (!object) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", std::string(path));
}

std::optional<AssetBundleMgr::ContentLocation> ResourcesLoader::LocateInContent(std::string_view path) {
    if (!AssetBundleMgr::HasInstance()) return std::nullopt;
    return AssetBundleMgr::Instance().LocateContentAsset(path);
}

engine::AssetPtr ResourcesLoader::DecryptLoadAny(std::string_view path) {
    if (!ResMgr::HasInstance()) return nullptr;
    const ResMgr& res = ResMgr::Instance();
    engine::AssetBundle* bundle = res.GetPakBundle();
    const auto& names = res.GetTextureMap().textureMap;
    const auto name = names.find(std::string(path));
    // Nothing is logged here; DecryptSyncLoad passes the null to CheckLoaded, which logs it.
    if (!bundle || name == names.end()) return nullptr;
    return bundle->LoadAnyAsset(name->second);
}

}  // namespace ZendricCore
