/*
 * Holds two process-wide flags in memory; the new-day mark, once set, stays set until the process
 * ends.
 */
#include "game/defs/CommonUIConst.h"

#include "framework/core/AppConst.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp::CommonUIConst {

namespace {

bool isNewDayStart = false;
bool isUpdateScreenShown = false;

}  // namespace

bool IsNewDayStart() { return isNewDayStart; }

void MarkNewDayStart() { isNewDayStart = true; }

bool IsUpdateScreenShown() { return isUpdateScreenShown; }

void SetUpdateScreenShown(bool shown) {
    // Stored before the dispatch, so the mark is already false when UpdatePromptClosed goes out.
    // The old value is not compared: clearing twice dispatches twice.
    isUpdateScreenShown = shown;
    if (shown) return;
    ZendricCore::LogUtil::Log("我关闭了更新界面");
    if (!ZendricCore::AppConst::IsWeakLogin) {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::UpdatePromptClosed, ZendricCore::Payload{});
    }
}

}  // namespace ProjectApp::CommonUIConst
