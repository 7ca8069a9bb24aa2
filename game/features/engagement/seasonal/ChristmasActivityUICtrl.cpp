/*
 * Connects the seasonal screen's messages to the one held screen and runs the rewarded videos
 * behind its spins and bubbles. A video request reports an event, hands ChannelMgr a callback and
 * returns; the result handler later receives the watched flag and decides whether anything is
 * paid. Each handler asks for the screen again, because it may have closed since the request.
 * OnInit has to run before a video is requested, since a callback acts only while the token made
 * there is alive.
 */
#include "game/features/engagement/seasonal/ChristmasActivityUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/ChristmasRewardData.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricPlugin::ChannelMgr;

namespace {

void LogSeasonalVideo() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without local save data the second argument is false, so the call is still made.
    RewardPopupServices::RewardedVideo(VideoRewardType::iphone, local && local->IsFirstVideo());
}

}  // namespace

ChristmasActivityUICtrl::ChristmasActivityUICtrl()
    : taskProgressListener_(this, &ChristmasActivityUICtrl::OnTaskProgressChanged),
      rewardGainListener_(this, &ChristmasActivityUICtrl::OnRewardGain) {}

uint32_t ChristmasActivityUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenChristmasActivity;
}
uint32_t ChristmasActivityUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseChristmasActivity;
}

void ChristmasActivityUICtrl::OnInit() {
    // Only the token's lifetime matters; the 0 is never read. Running this again would replace the
    // token and silence the videos requested before.
    life_ = std::make_shared<int>(0);
}

void ChristmasActivityUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    life_.reset();
}

void ChristmasActivityUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::RefreshChristmasTasks, taskProgressListener_);
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::ShowChristmasReward, rewardGainListener_);
}

void ChristmasActivityUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::RefreshChristmasTasks, taskProgressListener_);
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::ShowChristmasReward, rewardGainListener_);
}

void ChristmasActivityUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void ChristmasActivityUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void ChristmasActivityUICtrl::OnTaskProgressChanged(const Payload&) {
    if (ChristmasActivityUI* open = screen()) open->RefreshTaskRows();
}

void ChristmasActivityUICtrl::OnRewardGain(const Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* gain = std::any_cast<ChristmasRewardData>(&payload);
    if (!gain) return;
    if (ChristmasActivityUI* open = screen()) open->ShowRewardGain(*gain);
}

void ChristmasActivityUICtrl::WatchSpinVideo() {
    ChannelMgr::Instance().OnEvent(StatisticEventNames::CardIphone);
    std::weak_ptr<int> life = life_;
    ChannelMgr::Instance().ShowRewardVideo(ChannelMgr::ResultCallback([this, life](bool watched) {
                                               // The callback holds a raw `this`, so the token must
                                               // be tested before any member is touched.
                                               if (!life.expired()) OnSpinVideoResult(watched);
                                           }),
                                           kVideoAdScene);
}

void ChristmasActivityUICtrl::WatchBubbleVideo(int position, int type) {
    ChannelMgr::Instance().OnEvent(StatisticEventNames::CardIphone);
    std::weak_ptr<int> life = life_;
    ChannelMgr::Instance().ShowRewardVideo(
        ChannelMgr::ResultCallback([this, life, position, type](bool watched) {
            if (!life.expired()) OnBubbleVideoResult(position, type, watched);
        }),
        kVideoAdScene);
}

void ChristmasActivityUICtrl::OnSpinVideoResult(bool watched) {
    ChristmasActivityUI* open = screen();
    if (!watched) {
        // Input is given back only here; a watched video goes on to StartSpin instead.
        if (open) open->SetSpinInputEnabled(true);
        return;
    }
    LogSeasonalVideo();
    if (open) {
        open->StartSpin();
        // Leaving here keeps the slot from also being paid by the closed-screen path below.
        return;
    }
    // The screen closed while the video played: the spin is paid without its highlight.
    if (std::optional<ChristmasSpinBoard::SpinTarget> target = ChristmasSpinBoard::PickTargetOfWatchedSpin())
        ChristmasSpinBoard::FinishSlot(target->index);
}

void ChristmasActivityUICtrl::OnBubbleVideoResult(int position, int type, bool watched) {
    if (!watched) return;
    LogSeasonalVideo();
    // Type 10 has no task of its own, so the record stays empty and the reward controller draws a
    // task for it.
    std::any record;
    if (std::optional<ChristmasTaskDate> task = ChristmasSpinBoard::FindTask(type)) record = *task;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenChristmasReward, record);
    // Asked for only after the dispatch, so a screen closed by a handler of that message is not
    // used.
    if (ChristmasActivityUI* open = screen()) open->PopBubble(position);
}

}  // namespace ProjectApp
