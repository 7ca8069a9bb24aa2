/*
 * Puts a build check in front of opening the panel: a release build gets one log line and no
 * panel. The held screen makes and owns the panel, and the open data passes through it unread.
 */
#include "game/shell/tools/KvToolsUICtrl.h"

#include "framework/core/LogUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "platform/Channel.h"

namespace ProjectApp {

namespace {
bool IsReleaseBuild() {
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    return !channel || channel->buildType() == ZendricPlugin::BuildType::Release;
}
}  // namespace

uint32_t KvToolsUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenKvTools; }
uint32_t KvToolsUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseKvTools; }

void KvToolsUICtrl::OpenUI(const std::any& data) {
    if (IsReleaseBuild()) {
        ZendricCore::LogUtil::Log("[KvToolsUICtrl]refused: release build");
        return;
    }
    screen_.Open(this, data);
}

}  // namespace ProjectApp
