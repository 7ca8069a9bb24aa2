/*
 * Draws the guide's frame and hand for the saved step and watches presses on the whole stage to
 * know when to leave. ShowStep reads the saved count, places the frame and the hand's anchor, and
 * logs the step. A press is only noted by the stage handler; OnUpdate decides on the next frame
 * whether it ends the guide. The press listener sits on the stage root and not on this screen, so
 * it has to be taken off when the screen closes or is destroyed.
 */
#include "game/board/screens/GuideUI.h"

#include <optional>
#include <utility>

#include "engine/gui/GuiStage.h"
#include "framework/ui/UIMgr.h"
#include "game/board/BoardTemplates.h"
#include "game/board/screens/GuideUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/net/GuideEventData.h"
#include "game/net/KVStrConst.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

using ZendricCore::UIInfo;
using ZendricCore::UILayer;

namespace {
// These are values of the saved guideCount, which starts at 0, while the logged names start at 1:
// count 1 is sent as "step2".
constexpr int kFirstStep = 0;
constexpr int kSecondStep = 1;

// The saved guide step; none without the local save data.
std::optional<int> GuideCount() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // An empty result never equals a step, so without save data OnUpdate's test against
    // kSecondStep keeps the guide open.
    if (!local) return std::nullopt;
    return local->guideBalance().guideCount;
}
}  // namespace

void GuideUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV513_Guide";
    info.componentName = "com_guide";
    info.layer = UILayer::Loading;
    info.isUpdate = true;
    info.isBlockWorldInput = true;
}

void GuideUI::OnOpen(const std::any&) {
    // Presses reach the stage root whichever screen they land on.
    engine::GuiStage::Instance().root().onTouchBegin().Add(engine::GuiHandler(this, &GuideUI::OnStagePress));
    watchingPresses_ = true;
}

void GuideUI::StopWatchingPresses() {
    // Both OnClose and OnDestroyUI come here; the flag makes the second call do nothing.
    if (!watchingPresses_) return;
    watchingPresses_ = false;
    // Find may yield no stage, and then there is nothing to remove the listener from.
    if (engine::GuiStage* stage = engine::GuiStage::Find())
        stage->root().onTouchBegin().Remove(engine::GuiHandler(this, &GuideUI::OnStagePress));
}

void GuideUI::OnDestroyUI() {
    StopWatchingPresses();
    // The hand is destroyed through its host before hand_ is cleared, as this class has no other
    // pointer to reach it by.
    if (engine::SceneObject* hand = hand_.get()) hand->host().Destroy(hand);
    hand_.reset();
}

void GuideUI::ShowStep() {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    KV513_Guide::com_mask& mask = *v->com_highlightMask;
    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    switch (local->guideBalance().guideCount) {
        case kFirstStep: {
            // Saved as soon as step 1 is shown, not when the player completes it.
            local->SetGuideByDiamond10000(true);
            mask.graph_frame->SetSize(FirstFrameSize.x, FirstFrameSize.y);
            // With the balance point at (100, 50) the frame goes to (160, 50) and the hand's
            // anchor to (240, 50).
            UIPositionHelper::SetRootPosition(mask.graph_frame.get(), targets.guideCashPoint + FirstFrameOffset);
            UIPositionHelper::SetRootPosition(mask.graph_handAnchor.get(), targets.guideCashPoint + FirstHandOffset);
            ShowHand();
            SendStepEvent("step1");
            break;
        }
        case kSecondStep:
            mask.graph_frame->SetSize(SecondFrameSize.x, SecondFrameSize.y);
            // Frame and anchor both take the card's point itself, without the offsets of step 1.
            UIPositionHelper::SetRootPosition(mask.graph_frame.get(), targets.guideFirstCardPoint);
            UIPositionHelper::SetRootPosition(mask.graph_handAnchor.get(), targets.guideFirstCardPoint);
            SendStepEvent("step2");
            break;
        default:
            break;
    }
}

void GuideUI::ShowHand() {
    // An existing hand is only switched on again, so showing step 1 repeatedly does not pile up
    // effects.
    if (engine::SceneObject* hand = hand_.get()) {
        hand->SetActive(true);
        return;
    }
    auto* v = binding();
    if (!v) return;
    engine::SceneObject* hand = BoardTemplates::Instantiate(nullptr, KVStrConst::Effect_hand, nullptr, Tag);
    // If the effect can't be made the guide goes on without a hand, and ShowStep still logs the
    // step.
    if (!hand) return;
    hand_ = hand->ref();
    KVCtrl::AttachSceneObject(v->com_highlightMask->graph_handAnchor.get(), hand);
}

void GuideUI::SendStepEvent(const std::string& step) const {
    GuideEventData data;
    data.step = step;
    StatisticCtrl::LogCommonEvent(data, StatisticCtrl::kGuideEvent);
}

void GuideUI::OnUpdate() {
    // The flag is cleared on each update, before the other tests. A press made while the redeem
    // screen is closed is therefore dropped and can't end the guide later, when that screen opens.
    const bool pressed = std::exchange(pressed_, false);
    if (!pressed || !uiMgr || !uiMgr->IsExistUI(RedeemScreenName) || GuideCount() != kSecondStep) return;
    static_cast<GuideUICtrl&>(*uiCtrl).CloseUI({});
}

}  // namespace ProjectApp
