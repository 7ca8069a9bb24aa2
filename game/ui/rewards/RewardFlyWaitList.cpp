#include "game/ui/rewards/RewardFlyWaitList.h"

#include <utility>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

namespace {
void CreditWithoutFlight(RewardFlyItem& request) {
    if (auto end = request.TakeOnEnd()) end();
}
}  // namespace

RewardFlyWaitList& RewardFlyWaitList::Shared() {
    static RewardFlyWaitList list;
    return list;
}

void RewardFlyWaitList::Push(const RewardFlyRequest& request) {
    if (!request) return;
    if (waiting_.size() >= Capacity) {
        ZendricCore::LogUtil::LogWarning(
            "[RewardFlyWaitList]too many flights waiting; the reward is credited without its flight");
        CreditWithoutFlight(*request);
        return;
    }
    waiting_.push_back(request);
}

RewardFlyRequest RewardFlyWaitList::Pop() {
    if (waiting_.empty()) return nullptr;
    RewardFlyRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    return request;
}

void RewardFlyWaitList::CreditAll() {
    // A credit may queue another flight; that one is credited in the same pass.
    // Every pass takes one entry and entries beyond the capacity are credited
    // on push, so the loop ends.
    while (RewardFlyRequest request = Pop()) CreditWithoutFlight(*request);
}

}  // namespace ProjectApp
