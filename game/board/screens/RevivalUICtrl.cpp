#include "game/board/screens/RevivalUICtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

namespace {

using ZendricCore::LogUtil;
using ZendricCore::Payload;

// Keeps the board from taking a move while it is held: one count on the
// screen manager's block of scene input, given back by Release or at the end.
class BoardInputHold {
public:
    BoardInputHold() : screens_(ZendricCore::UIMgr::Existing()) {
        if (screens_) screens_->SetRaycastEnabled(false);
    }
    ~BoardInputHold() { Release(); }
    BoardInputHold(const BoardInputHold&) = delete;
    BoardInputHold& operator=(const BoardInputHold&) = delete;

    void Release() {
        // A manager made after this one was taken never counted it.
        if (screens_ && ZendricCore::UIMgr::Existing() == screens_) screens_->SetRaycastEnabled(true);
        screens_ = nullptr;
    }

private:
    ZendricCore::UIMgr* screens_;
};

// Sends the game-world message after `delay` seconds of scaled time; at once
// for 0. The hold is given back once the message has been handled, so the
// board takes no move between the offer's close and the board its answer
// leaves (a move then would run on into the new game).
void SendLater(uint32_t id, float delay, std::shared_ptr<BoardInputHold> hold) {
    const auto send = [id, hold] {
        ZendricCore::GameDispatcher::Instance().Dispatch(id, Payload{});
        hold->Release();
    };
    if (delay <= 0) {
        send();
        return;
    }
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}]no timer: message {1} sent at once", RevivalUICtrl::TAG, id);
        send();
        return;
    }
    timer->AddTimer(delay, ZendricCore::TimerTask::Callback([send](ZendricCore::TimerTask&) { send(); }));
}

}  // namespace

void RevivalUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::UICtrlDispatcher& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::OpenRevival, {this, &RevivalUICtrl::OnOpenMsg});
    ui.AddListener(UICtrlMsg::CloseRevival, {this, &RevivalUICtrl::OnCloseMsg});
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginDaysChanged,
                                                        {this, &RevivalUICtrl::OnLoginDaysChanged});
}

void RevivalUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::UICtrlDispatcher& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::OpenRevival, {this, &RevivalUICtrl::OnOpenMsg});
    ui.RemoveListener(UICtrlMsg::CloseRevival, {this, &RevivalUICtrl::OnCloseMsg});
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginDaysChanged,
                                                           {this, &RevivalUICtrl::OnLoginDaysChanged});
}

void RevivalUICtrl::OnDispose() {
    self_.reset();
    countdownTween_.Kill();
    countdown_.reset();
    view_.CloseAndDrop();
}

void RevivalUICtrl::OnOpenMsg(const Payload& payload) {
    OpenUI(payload);
}
void RevivalUICtrl::OnCloseMsg(const Payload& payload) {
    CloseUI(payload);
}

void RevivalUICtrl::OnLoginDaysChanged(const Payload&) {
    if (KVLocalDataCtrl* data = KVLocalDataCtrl::Instance()) data->SetTodayRevivalCount(0);
}

void RevivalUICtrl::OpenUI(const std::any& data) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) {
        LogUtil::LogErrorFormat("[{0}]no local save data: the game ends without an offer", TAG);
        EndOffer(0);
        return;
    }
    if (local->TodayRevivalCount() >= AppCommonVOStatic::RevivalDailyLimit) {
        EndOffer(0);
        return;
    }
    // Counted only for an offer the player sees: a request while one is open adds nothing.
    if (view_.IsLive()) return;
    if (!view_.Open(this, data, RevivalUI::ScreenName)) {
        // Without the offer the game could not go on from health 0.
        LogUtil::LogErrorFormat("[{0}]the revival offer did not open: the game ends", TAG);
        EndOffer(0);
        return;
    }
    local->SetTodayRevivalCount(local->TodayRevivalCount() + 1);
}

void RevivalUICtrl::CloseUI(const std::any&) {
    countdownTween_.Kill();
    countdown_.reset();
    view_.CloseAndDrop();
}

void RevivalUICtrl::BindView() {
    RevivalUI* ui = view_.get();
    if (!ui) return;
    countdownTween_.Kill();
    countdown_ = std::make_shared<Countdown>();
    countdown_->offer = ++offersShown_;
    ui->SetCountdownText(std::to_string(static_cast<int>(CountdownSeconds)));
    ui->SetProgress(FullProgress);
    std::weak_ptr<Countdown> record = countdown_;
    countdownTween_ = engine::Tweens::Instance()
                          .To(CountdownSeconds, 0.0f, CountdownSeconds,
                              [record](float value) {
                                  if (auto held = record.lock()) held->remaining = value;
                              })
                          .OnUpdate([this] { OnCountdownStep(); })
                          .OnComplete([this] { EndOffer(EndDelay); });
    ui->OnDeclineClick([this] { EndOffer(EndDelay); });
    ui->OnVideoClick([this] { OnVideoClick(); });
}

void RevivalUICtrl::OnCountdownStep() {
    RevivalUI* ui = view_.get();
    if (!ui || !countdown_) return;
    const float remaining = std::max(0.0f, countdown_->remaining);
    ui->SetCountdownText(std::to_string(static_cast<int>(std::floor(remaining))));
    ui->SetProgress(remaining / CountdownSeconds * FullProgress);
}

void RevivalUICtrl::EndOffer(float delay) {
    // Taken before the close, so that the board never opens in between.
    auto hold = std::make_shared<BoardInputHold>();
    CloseUI({});
    SendLater(GameWorldMsg::NewGame, delay, std::move(hold));
}

void RevivalUICtrl::OnVideoClick() {
    if (!countdown_) return;
    const uint64_t offer = countdown_->offer;
    std::weak_ptr<RevivalUICtrl*> self = self_;
    ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
        ZendricPlugin::ChannelMgr::ResultCallback([self, offer](bool granted) {
            if (auto ctrl = self.lock(); ctrl && *ctrl) (*ctrl)->OnVideoResult(offer, granted);
        }),
        NoAdScene);
}

void RevivalUICtrl::OnVideoResult(uint64_t offer, bool granted) {
    if (!granted) return;
    if (!countdown_ || countdown_->offer != offer) {
        LogUtil::LogWarningFormat("[{0}]a video answered after its offer ended: nothing revived", TAG);
        return;
    }
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    RewardPopupServices::RewardedVideo(VideoRewardType::prop, local ? local->IsFirstVideo() : true);
    auto hold = std::make_shared<BoardInputHold>();
    CloseUI({});
    SendLater(GameWorldMsg::ReviveGame, EndDelay, std::move(hold));
}

}  // namespace ProjectApp
