/*
 * Sets up the shared UI state before each screen test, steps its virtual clock and takes
 * everything down again. The object factory is cleared at both ends, so registrations do not pass
 * from one test to the next.
 */
#include "ScreenFixture.h"

#include <cmath>

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"

namespace qxtest {

using ZendricCore::UIMgr;

ScreenFixture::ScreenFixture() {
    engine::GuiObjectFactory::Clear();
    UIMgr::Instance()->Init();
    UIMgr::Instance()->SetTweenEnabled(false);
    ProjectApp::UIPackageRegister::BindAllPackages();
}

ScreenFixture::~ScreenFixture() {
    // Disposes every controller before destroying the first, and while the channel and packages
    // still exist.
    for (auto& ctrl : ctrls_) ctrl->Dispose();
    ctrls_.clear();
    ZendricPlugin::Channel::Dispose();
    engine::GuiPackage::RemoveAllPackages();
    engine::GuiObjectFactory::Clear();
}

void ScreenFixture::UseChannel(ZendricPlugin::BuildMode mode) {
    ASSERT_NE(mode, ZendricPlugin::BuildMode::NetCheck) << "the channel holder never produces NetCheck";
    const bool debug = mode == ZendricPlugin::BuildMode::LocalDebug;
    // The channel keeps a pointer into the fixture, so the destructor disposes it before the
    // members go.
    ZendricPlugin::Channel::Init(std::make_unique<RecordingChannel>(debug, &storeCalls));
}

void ScreenFixture::Advance(float seconds) {
    // 1/32 s is exact in binary, so the clock does not drift over long cases.
    constexpr float frame = 1.0f / 32.0f;
    // Rounds to the nearest frame: 0.45 s gives 14.4, so 14 frames.
    const long frames = std::lround(seconds / frame);
    for (long i = 0; i < frames; ++i) Frame(frame);
}

int ScreenFixture::OpenCount(const std::string& uiName) {
    int count = 0;
    for (const auto& ui : UIMgr::Instance()->openUIs()) {
        if (ui->uiName == uiName) ++count;
    }
    return count;
}

}  // namespace qxtest
