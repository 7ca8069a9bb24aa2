/*
 * Closes the loading screen, then turns a reply's error text and status into one outcome for the
 * caller.
 */
#include "game/features/cashout/phone/PhoneReplies.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp::PhoneReplies {

Outcome Settle(const std::string& err, int32_t status, int32_t successStatus) {
    ZendricCore::UICtrlDispatcher& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.Dispatch(UICtrlMsg::CloseGameLoading, ZendricCore::Payload{});
    // The error text is tested first, so it means Refused even when the status equals
    // successStatus.
    if (!err.empty()) {
        ui.Dispatch(UICtrlMsg::ShowTip, ZendricCore::Payload{err});
        return Outcome::Refused;
    }
    return status == successStatus ? Outcome::Succeeded : Outcome::Unsettled;
}

}  // namespace ProjectApp::PhoneReplies
