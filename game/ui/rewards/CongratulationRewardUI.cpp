/*
 * Shows the reward for a passed level and pays it once, either directly or after a rewarded video.
 * OnSetData copies the PassItemData and fills one of two pages: a collected piece for the iphone
 * type, or cash, gold or a gift card for the rest. Claim pays at once or waits for the video's
 * answer in OnVideoResult; Decline pays nothing. These paths end in CloseThroughCtrl, and OnClose
 * then runs the record's callback. The flags granted_ and videoPending_, together with isClose,
 * keep repeated taps and late answers from paying twice.
 */
#include "game/ui/rewards/CongratulationRewardUI.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Payload.h"
#include "framework/util/device/VibrationUtil.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/CardProgressDisplay.h"
#include "game/ui/rewards/CongratulationRewardUICtrl.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "platform/ChannelMgr.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::UIInfo;

namespace {

// A float in its shortest plain form: 3 for 3.0, 2.5 for 2.5.
std::string FloatText(float value) {
    char text[32];
    // %g keeps six significant digits, so 1234567 would read 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

bool IsFirstVideo() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without local data the video counts as the first one.
    return local ? local->IsFirstVideo() : true;
}

VideoRewardType DoubledKindOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardMain: return VideoRewardType::rewardMainDouble;
        case GameRewardType::rewardAmazon: return VideoRewardType::rewardAmazonDouble;
        case GameRewardType::rewardGold:
        case GameRewardType::iphone: break;
    }
    // Gold ends here. The iphone case is listed only to complete the switch, as GrantReward
    // returns before asking for it.
    return VideoRewardType::rewardGoldDouble;
}

// Main cash, gold or gift cards: the types the popup's reward table pays.
bool IsCashRewardType(int32_t number) {
    // Tests the record's raw number rather than the result of type(), so that a number outside the
    // table can still be told apart.
    return number == static_cast<int32_t>(GameRewardType::rewardMain) ||
           number == static_cast<int32_t>(GameRewardType::rewardGold) ||
           number == static_cast<int32_t>(GameRewardType::rewardAmazon);
}

const char* PictureOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardMain: return KVUrlConst::MainCardBig;
        case GameRewardType::rewardAmazon: return KVUrlConst::AmazonCardBig;
        case GameRewardType::rewardGold:
        case GameRewardType::iphone: break;
    }
    return KVUrlConst::GoldBig;
}

}  // namespace

float CongratulationRewardUI::GrantedAmount(const PassItemData& record) {
    // The record's hasVideo picks the factor, not whether a video was really watched. With a
    // reward of 10 and a haveADReward of 3, say, a video record pays 30.
    const float multiplier =
        record.hasVideo ? AppCommonVOStatic::haveADReward : static_cast<float>(AppCommonVOStatic::noADReward);
    return record.reward * multiplier;
}

float CongratulationRewardUI::ShownAmount(const PassItemData& record) {
    // With a video the amount line shows the plain reward and the main button the multiplied one,
    // for example 10 on the line and 30 on the button. Without a video the line shows exactly what
    // will be paid.
    return record.hasVideo ? record.reward : GrantedAmount(record);
}

void CongratulationRewardUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV513_PassLevelReward";
    info.componentName = "com_passlLevelReward";
    info.layer = ZendricCore::UILayer::Animation;
    info.isMask = true;
    info.isBlockWorldInput = true;
}

CongratulationRewardUICtrl& CongratulationRewardUI::ctrl() const {
    return static_cast<CongratulationRewardUICtrl&>(*uiCtrl);
}

GameRewardType CongratulationRewardUI::type() const {
    // Without a record the type falls back to gold, which sends OnSetData to ShowReward, where the
    // missing record is handled.
    return record_ ? GameRewardTypeOf(record_->type) : GameRewardType::rewardGold;
}

void CongratulationRewardUI::OnSetData(const std::any& data) {
    const auto* record = ZendricCore::PayloadAs<PassItemData>(data, "CongratulationRewardUI");
    record_ = record ? std::optional<PassItemData>(*record) : std::nullopt;
    hasVideo_ = record_ && record_->hasVideo;
    granted_ = false;
    videoPending_ = false;
    ZendricPlugin::ChannelMgr::Instance().OnEvent("reward_freeThree");
    auto* v = binding();
    // ShowPiece, ShowReward and ShowCardProgress use the view and mainButton without checks of
    // their own and rely on this one.
    if (!v || !mainButton || !secondButton) return;

    if (record_ && type() == GameRewardType::iphone) {
        ShowPiece();
    } else {
        v->ctrl_rewardKind->SetSelectedIndex(RewardPage);
        ShowReward();
        // A popup about to close gets no card progress, no click actions and no sound.
        if (closeAtOpen_) return;
        ShowCardProgress();
    }
    mainButton->onClick().Add([this] { Claim(); });
    secondButton->onClick().Add([this] { Decline(); });
    if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect("prize_popup", 0, false);
}

void CongratulationRewardUI::ShowPiece() {
    auto* v = binding();
    v->ctrl_rewardKind->SetSelectedIndex(PiecePage);
    // Kept in task_ so that GrantPiece later flies the same piece that the page shows, even if the
    // current task changes meanwhile. Without a task the page shows the default values.
    task_ = RewardPopupServices::ChristmasTask().value_or(ChristmasTaskDate{});
    mainButton->ctrl_video->SetSelectedIndex(hasVideo_ ? VideoButtonPage : PlainButtonPage);
    const std::string picture = PiecePicturePrefix + std::to_string(task_.typeByVo);
    if (rewardIcon) rewardIcon->SetURL(picture);
    v->txt_pieceName->SetText(RewardPopupServices::ItemNameOf(task_.typeByVo));
    auto* bar = v->pb_progress.get();
    // Both numbers are scaled by 100, which leaves the filled share unchanged: 2.5 of 10 becomes
    // 250 of 1000. The text below uses the unscaled counts and reads "2.5/10".
    bar->SetMax(task_.maxCountByVo * 100.0);
    bar->SetValue(task_.curCount * 100.0);
    bar->txt_progress->SetText(FloatText(task_.curCount) + "/" + FloatText(task_.maxCountByVo));
    bar->ldr_piece->SetURL(picture);
    bar->img4->SetVisible(false);
    // The reward page uses this same bar for the main card, whose reward text has no place beside
    // a piece count.
    bar->txt_cardReward->SetVisible(false);
    mainButton->SetTitle(BtnDataServices::TextOf(LanguageVOSKey::CLAIM));
}

void CongratulationRewardUI::ShowReward() {
    auto* v = binding();
    if (popupTransition) {
        // btn6 opens the card redeem screen, so it takes no touches while the popup is still
        // animating. Only the "end" hook gives them back; the callback in OnOpen restores just the
        // two main buttons.
        v->pb_progress->btn6->SetTouchable(false);
        popupTransition->SetHook("end", [this] {
            SetButtonsTouchable(true);
            if (auto* view = binding()) view->pb_progress->btn6->SetTouchable(true);
        });
        popupTransition->SetBatchingEveryFrame(true);
    }
    if (!record_) {
        LogUtil::LogError("mData is null");
        // The screen manager is still opening the popup; it closes as soon as it is open.
        closeAtOpen_ = true;
        return;
    }
    const GameRewardType kind = type();
    // Pieces go to ShowPiece, so this leaves main cash and gift cards, the same two kinds whose
    // click Claim logs.
    if (kind != GameRewardType::rewardGold) StatisticCtrl::LogPayPalImpression();
    const float boosted = GrantedAmount(*record_);
    if (rewardIcon) rewardIcon->SetURL(PictureOf(kind));
    if (amountText) amountText->SetText(RewardPopupServices::RewardText(kind, ShownAmount(*record_)));
    mainButton->SetTitle(hasVideo_ ? RewardPopupServices::RewardText(kind, boosted)
                                   : BtnDataServices::TextOf(LanguageVOSKey::Collect));
    mainButton->ctrl_video->SetSelectedIndex(hasVideo_ ? VideoButtonPage : PlainButtonPage);
}

void CongratulationRewardUI::ShowCardProgress() {
    auto* bar = binding()->pb_progress.get();
    CardProgressDisplay::Show(bar, bar->txt_progress.get(), bar->txt_cardReward.get(), bar->btn6.get());
}

void CongratulationRewardUI::OnOpen(const std::any&) {
    // Carries out the close that ShowReward put off, before any hook is set or the transition
    // starts.
    if (closeAtOpen_) {
        CloseThroughCtrl();
        return;
    }
    if (!popupTransition) return;
    // FreeRewardLeft is asked when the label is reached, not when the popup opens. The second
    // button is thus visible at first and goes only if a free reward is left at that point.
    popupTransition->SetHook("secondBtn_check", [this] {
        if (RewardPopupServices::FreeRewardLeft() && secondButton) secondButton->SetVisible(false);
    });
    SetButtonsTouchable(false);
    popupTransition->Play(1, 0, [this] { SetButtonsTouchable(true); });
}

void CongratulationRewardUI::SetButtonsTouchable(bool touchable) const {
    if (mainButton) mainButton->SetTouchable(touchable);
    if (secondButton) secondButton->SetTouchable(touchable);
}

void CongratulationRewardUI::Claim() {
    // Ignores a tap while the popup closes, after the reward was paid, or while a video is
    // awaited, so a double tap neither pays twice nor requests two videos.
    if (isClose || granted_ || videoPending_) return;
    const GameRewardType kind = type();
    if (kind == GameRewardType::rewardMain || kind == GameRewardType::rewardAmazon)
        StatisticCtrl::LogPayPalClick();
    if (hasVideo_) {
        // Set before the request: if the answer came back within the call, setting it afterwards
        // would undo the reset in OnVideoResult and block further claims.
        videoPending_ = true;
        // The request does not keep the popup alive. The callback tests the weak pointer before it
        // touches any member, since the captured this may be dangling by then.
        std::weak_ptr<BaseUI> self = weak_from_this();
        BtnDataServices::RequestRewardVideo("", [self, this](bool success) {
            // The answer may come after the popup has closed.
            if (self.expired() || isClose) return;
            OnVideoResult(success);
        });
        return;
    }
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
        local->SetNoThanksTwo(0);
        local->SetFreeRewardCount(local->FreeRewardCount() + 1);
        // The count stops at zero: 3 becomes 2, and 0 stays 0. These counters change only on a
        // claim without a video.
        local->SetFreeRewardOneCount(std::max(0, local->FreeRewardOneCount() - 1));
    }
    granted_ = true;
    if (kind == GameRewardType::iphone) {
        GrantPiece();
    } else {
        GrantReward(ClaimRoute::Free);
    }
    // Must follow the grant, because OnClose drops record_, from which GrantReward takes the type
    // and the amount.
    CloseThroughCtrl();
}

void CongratulationRewardUI::OnVideoResult(bool success) {
    videoPending_ = false;
    // After a failed video the popup stays open with nothing paid, and as videoPending_ is already
    // cleared the player can tap claim again or decline.
    if (!success) return;
    granted_ = true;
    if (type() == GameRewardType::iphone) {
        // GrantPiece is shared with the free claim and reports no video, so the event is sent
        // here. For the other types GrantReward sends it, depending on the route.
        RewardPopupServices::RewardedVideo(VideoRewardType::iphone, IsFirstVideo());
        GrantPiece();
    } else {
        GrantReward(ClaimRoute::Video);
    }
    CloseThroughCtrl();
}

void CongratulationRewardUI::GrantPiece() {
    auto* v = binding();
    // The flight starts at the view's marker; without a view it starts at the zero position, and
    // the piece is still granted.
    const engine::Vec2 start = v ? UIPositionHelper::GetRootPosition(v->graph_flyStart.get()) : engine::Vec2{};
    RewardPopupServices::FlyPiece(task_, start);
}

void CongratulationRewardUI::GrantReward(ClaimRoute route) {
    if (!record_) return;
    // The route decides only whether the video event is sent. The amount comes from GrantedAmount
    // on both routes.
    const bool watchedVideo = route == ClaimRoute::Video;
    const GameRewardType kind = type();
    if (kind == GameRewardType::iphone) return;
    // A claim without a video is granted as a watched one is, only without the video's event.
    ZendricCore::VibrationUtil::Vibrate(AppCommonVOStatic::VibrateTime, AppCommonVOStatic::Vibrate);
    if (kind == GameRewardType::rewardMain) StatisticCtrl::LogPayPalRewardSuccess();
    // A record's type outside the popup's table pays nothing: no flight and no event.
    if (!IsCashRewardType(record_->type)) return;
    RewardPopupServices::FlyReward(kind, GrantedAmount(*record_));
    if (watchedVideo) RewardPopupServices::RewardedVideo(DoubledKindOf(kind), IsFirstVideo());
}

void CongratulationRewardUI::Decline() {
    // Declining stays possible while a video plays: a video that never answers must not trap the player.
    if (isClose || granted_) return;
    // Closing leads to OnClose, so the record's callback runs after a decline as well. A video
    // answer that arrives later is dropped by the check in Claim's callback.
    CloseThroughCtrl();
    RewardPopupServices::NoThanks(0);
}

void CongratulationRewardUI::CloseThroughCtrl() {
    if (uiCtrl) ctrl().CloseUI({});
}

void CongratulationRewardUI::OnClose() {
    SetButtonsTouchable(false);
    if (!record_) return;
    // Moved out first, so a callback that opens the next popup finds none here.
    ZendricCore::Action<bool> callback = std::exchange(record_->cb, {});
    // With the record gone, a second OnClose returns early and the callback cannot run twice.
    record_.reset();
    // The argument is true however the popup ended, whether by claim, video or decline, so the
    // receiver cannot tell from it if anything was paid.
    if (callback) callback(true);
}

}  // namespace ProjectApp
