/*
 * Chooses between dispatching a request to the other fly controller and queueing it on the shared
 * list. A flag spans the dispatch, so a nested call made meanwhile always queues.
 */
#include "game/ui/rewards/RewardFlyHandOver.h"

#include <any>

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/rewards/RewardFlyWaitList.h"

namespace ProjectApp::RewardFlyHandOver {

namespace {
bool handingOver = false;
}  // namespace

void ToOtherOrWait(const RewardFlyRequest& request, uint32_t otherOpenMsg, std::string_view otherScreenName) {
    const ZendricCore::UIMgr* uiMgr = ZendricCore::UIMgr::Existing();
    // With no UI manager or no listener the dispatch would reach no screen, so the request waits
    // instead.
    const bool otherFree = uiMgr && !uiMgr->IsExistUI(otherScreenName) &&
                           ZendricCore::UICtrlDispatcher::HasInstance() &&
                           ZendricCore::UICtrlDispatcher::Instance().HasAnyListener(otherOpenMsg);
    if (handingOver || !otherFree) {
        RewardFlyWaitList::Shared().Push(request);
        return;
    }
    handingOver = true;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(otherOpenMsg, std::any(request));
    handingOver = false;
}

}  // namespace ProjectApp::RewardFlyHandOver
