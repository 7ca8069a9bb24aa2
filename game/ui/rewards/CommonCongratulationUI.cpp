/*
 * Shows a reward popup from a copied CongratulationData and leaves granting and closing to the
 * actions of its buttons. OnSetData fills the widgets and attaches the actions, then OnOpen plays
 * the popup transition with the buttons locked, and OnClose locks them again. The record stays in
 * record_ because the transition's hook reads it later.
 */
#include "game/ui/rewards/CommonCongratulationUI.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Payload.h"
#include "game/ui/rewards/CardProgressDisplay.h"
#include "game/ui/rewards/CommonCongratulationUICtrl.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::UIInfo;

void CommonCongratulationUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV203_congratulation";
    info.componentName = "com_congratulation";
    info.layer = ZendricCore::UILayer::Animation;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CommonCongratulationUI::OnSetData(const std::any& data) {
    const auto* record = ZendricCore::PayloadAs<CongratulationData>(data, "CommonCongratulationUI");
    record_ = record ? std::optional<CongratulationData>(*record) : std::nullopt;
    // The cast relies on this popup being opened only by CommonCongratulationUICtrl; the button
    // actions receive that controller so that they can close the popup.
    auto& controller = static_cast<CommonCongratulationUICtrl&>(*uiCtrl);

    const bool hasFirst = record_ && record_->firstButton;
    const bool hasSecond = record_ && record_->secondButton;
    if (firstButton) {
        firstButton->SetVisible(hasFirst);
        if (hasFirst) record_->firstButton->ApplyTo(controller, firstButton.get(), true);
    }
    if (secondButton) {
        secondButton->SetVisible(hasSecond);
        if (hasSecond) record_->secondButton->ApplyTo(controller, secondButton.get(), true);
    }
    if (popupTransition) {
        popupTransition->SetHook("end", nullptr);
        popupTransition->SetBatchingEveryFrame(true);
    }
    if (auto* v = binding()) {
        auto* bar = v->pb_mainCard.get();
        CardProgressDisplay::Show(bar, bar->txt_progress.get(), bar->txt_cardReward.get(), bar->btn_redeem.get());
    }
    // The steps above also run without a record: they hide both buttons and still show the card
    // progress. What follows needs the record's values.
    if (!record_) return;
    if (record_->videoFlag) ZendricPlugin::ChannelMgr::Instance().OnEvent("reward_freeTwo");
    if (rewardIcon && !record_->iconUrl.empty()) rewardIcon->SetURL(record_->iconUrl);
    if (firstButton) firstButton->ctrl_video->SetSelectedIndex(record_->videoFlag ? VideoButtonPage : PlainButtonPage);
    if (amountText) {
        amountText->SetText(record_->amountText);
        amountText->SetColor(record_->amountColor);
    }
    if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect(record_->sound, 0, false);
}

void CommonCongratulationUI::OnOpen(const std::any&) {
    if (!popupTransition) return;
    // Set before Play so that the label finds its hook. With videoFlag false the second button is
    // visible at first and disappears at the label; with videoFlag true it stays.
    popupTransition->SetHook("secondBtn_check", [this] {
        if (record_ && !record_->videoFlag && secondButton) secondButton->SetVisible(false);
    });
    SetButtonsTouchable(false);
    // The completion callback is what gives the touches back. Without a transition OnOpen returns
    // before locking, so the buttons work at once.
    popupTransition->Play(1, 0, [this] { SetButtonsTouchable(true); });
}

void CommonCongratulationUI::OnClose() {
    // Restores the values of SetUIInfo, in case either tween was switched off while the popup was
    // open.
    uiInfo.isOpenAnim = true;
    uiInfo.isCloseAnim = true;
    SetButtonsTouchable(false);
}

void CommonCongratulationUI::SetButtonsTouchable(bool touchable) const {
    if (firstButton) firstButton->SetTouchable(touchable);
    if (secondButton) secondButton->SetTouchable(touchable);
}

}  // namespace ProjectApp
