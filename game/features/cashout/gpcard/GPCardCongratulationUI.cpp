/*
 * Shows the offered amount, passes button clicks to the controller and plays the closing flight of
 * the reward images. Finish either starts the flight or goes straight to EndAndClose, which posts
 * the closed message and asks the controller to close; OnClose then reports back to the
 * controller. The controller pointer is cast without a check, so this screen must be opened by a
 * GPCardCongratulationUICtrl.
 */
#include "game/features/cashout/gpcard/GPCardCongratulationUI.h"

#include <memory>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "framework/util/text/StringFormat.h"
#include "game/defs/ModelMsg.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUICtrl.h"
#include "game/ui/UIPositionHelper.h"

namespace ProjectApp {

namespace {
// "$ " and the value with two decimals.
constexpr const char* DollarFormat = "$ {0:F2}";
}  // namespace

void GPCardCongratulationUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS611_googleplayCard";
    info.componentName = "com_gpCardCongratulations";
    info.layer = ZendricCore::UILayer::Normal;
}

void GPCardCongratulationUI::OnSetData(const std::any&) {
    auto* ctrl = static_cast<GPCardCongratulationUICtrl*>(uiCtrl);
    if (videoButton) {
        videoButton->SetTitle("WATCH VIDEO");
        videoButton->onClick().Set([ctrl] { ctrl->OnWatchVideoClicked(); });
    }
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
}

void GPCardCongratulationUI::OnOpen(const std::any&) {
    auto* ctrl = static_cast<GPCardCongratulationUICtrl*>(uiCtrl);
    if (amountText) amountText->SetText(ZendricCore::StringFormat(DollarFormat, ctrl->GetCardValue()));
    for (const auto& image : rewardImages)
        if (image) image->SetVisible(false);
}

void GPCardCongratulationUI::Finish() {
    // finished_ is not set back, so one popup object runs its ending once, even if asked again
    // during the flight.
    if (finished_) return;
    finished_ = true;
    if (videoButton) videoButton->SetVisible(false);
    if (closeButton) closeButton->SetVisible(false);
    engine::GuiLoader* target = flyTarget.get();
    // Empty slots are left out, so the stagger has no gaps: with slots 0, 2 and 4 filled, the
    // delays are 0, 0.05 and 0.1 s.
    std::vector<engine::GuiImage*> images;
    for (const auto& image : rewardImages)
        if (image) images.push_back(image.get());
    if (!flyOn || !target || images.empty()) {
        EndAndClose();
        return;
    }
    const engine::Vec2 landing = UIPositionHelper::GetRootPosition(target);
    // The landing callback holds the popup weakly, so it does not keep it alive and does nothing
    // once it is gone.
    std::weak_ptr<BaseUI> self = weak_from_this();
    for (size_t i = 0; i < images.size(); ++i) {
        engine::GuiImage* image = images[i];
        image->SetVisible(true);
        const float delay = FlyStagger * static_cast<float>(i);
        image->TweenScale({FlyScale, FlyScale}, FlySeconds).SetDelay(delay);
        // The landing point is converted for each image, because a move is given in the
        // coordinates of the image's own parent.
        engine::Tween move =
            image->TweenMove(UIPositionHelper::RootToParentLocal(image, landing), FlySeconds).SetDelay(delay);
        // The last image has the longest delay and the same flight time, so it lands last: with
        // five, it starts at 0.2 s and lands at 0.7 s.
        if (i + 1 == images.size()) {
            move.OnComplete([self] {
                if (auto ui = std::static_pointer_cast<GPCardCongratulationUI>(self.lock())) ui->EndAndClose();
            });
        }
        flights_.push_back(move);
    }
}

void GPCardCongratulationUI::EndAndClose() {
    flights_.clear();
    ZendricCore::ModelDispatcher::Instance().Dispatch(ModelMsg::GPCardCongratulationClosed, std::any{});
    // Checked after the dispatch, because a listener of the message may already have closed the
    // popup.
    if (!isClose) static_cast<GPCardCongratulationUICtrl*>(uiCtrl)->CloseUI({});
}

void GPCardCongratulationUI::OnClose() {
    // Also ends the flying() state when the popup is closed in mid-flight.
    flights_.clear();
    auto* ctrl = static_cast<GPCardCongratulationUICtrl*>(uiCtrl);
    if (ctrl) ctrl->OnPopupClosed();
}

}  // namespace ProjectApp
