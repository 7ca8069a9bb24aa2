/*
 * Adds the presentation managers to the global list and hands them their shared resources.
 * RegisterResources is the entry for the resource part: it always registers fonts and common
 * packages, and adds the shader and bundle steps only when content updates are enabled.
 */
#include "game/shell/AppResourceRegister.h"

#include "framework/app/GlobalMgr.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/ResMgr.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp::AppResourceRegister {

void RegisterManagers() {
    ZendricCore::GlobalMgr& global = ZendricCore::GlobalMgr::Instance();
    global.AddMgr<CameraMgr>();
    global.AddMgr<ZendricCore::AudioMgr>();
    global.AddMgr<ZendricCore::UIMgr>();
}

void AfterStartUp() {}

void RegisterResources() {
    // The permanent shaders and the resident bundles belong to content read
    // from bundles; the built-in assets have neither.
    if (ZendricCore::AppSetting::HotUpdateEnabled) {
        SetPermanentAssets();
        AddResidentBundles();
    }
    RegisterFonts();
    RegisterCommonPackages();
}

void SetPermanentAssets() {
    // The list is built completely and handed over in one call, because each call replaces the
    // previous list; setting the shaders one by one would keep only the last.
    ZendricCore::AssetList shaders;
    for (const char* path : PermanentShaders) shaders.emplace(path, ZendricCore::AssetType::Shader);
    ZendricCore::ResMgr::Instance().SetPermanentAssets(std::move(shaders));
}

void AddResidentBundles() {
    ZendricCore::AssetBundleMgr& bundles = ZendricCore::AssetBundleMgr::Instance();
    for (const char* name : ResidentBundles) bundles.AddResidentBundle(name);
}

void RegisterFonts() {
    // Without a screen manager the font is skipped with no error, so this has to run once that
    // manager exists. The same holds for RegisterCommonPackages.
    if (ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance()) ui->RegisterFont(DefaultFont, {ExtraFont});
}

void RegisterCommonPackages() {
    if (ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance()) ui->RegisterCommonPackage(WordArtPackage);
}

}  // namespace ProjectApp::AppResourceRegister
