#include "game/shell/AppResourceRegister.h"

#include "framework/app/GlobalMgr.h"
#include "framework/audio/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp::AppResourceRegister {

void RegisterManagers() {
    ZendricCore::GlobalMgr& global = ZendricCore::GlobalMgr::Instance();
    global.AddMgr<CameraMgr>();
    global.AddMgr<ZendricCore::AudioMgr>();
    global.AddMgr<ZendricCore::UIMgr>();
}

void RegisterResources() {
    RegisterFonts();
    RegisterCommonPackages();
}

void RegisterFonts() {
    if (ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance()) ui->RegisterFont(DefaultFont, {ExtraFont});
}

void RegisterCommonPackages() {
    if (ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance()) ui->RegisterCommonPackage(WordArtPackage);
}

}  // namespace ProjectApp::AppResourceRegister
