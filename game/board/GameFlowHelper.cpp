/*
 * Decides how a run's first game begins and offers the board and the screens small operations that
 * mostly turn into dispatcher messages. The start runs as a queue of steps: the first waits for
 * the player's answer or the tutorial's end, the second marks the game as in progress. A step is
 * finished by calling Next on it, so the windows and callbacks that answer it hold it as a shared
 * pointer. The getters lock weakly held models on each call and fall back to null, false or empty
 * text when a model is gone.
 */
#include "game/board/GameFlowHelper.h"

#include <utility>

#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/net/KVStrConst.h"
#include "game/net/LanguageCtrl.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "game/ui/windows/CommonMaskUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

namespace {

using ZendricCore::DelayAction;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

constexpr const char* kTag = "GameFlowHelper";
constexpr const char* kContinueQuestion = "Do you want to continue?";
constexpr const char* kAdIcon = "ui://A000_common/icon_ad";
constexpr const char* kRestartPlacement = "INGAME_RESTART";

// Without a language controller the text itself is shown, so the prompt still has a readable
// question.
std::string Translated(const std::string& text) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language ? language->GetText(text) : text;
}

}  // namespace

// The models are held weakly: this singleton does not keep them alive, and each getter has to lock
// its model again.
void GameFlowHelper::Init() {
    prefsMgr_ = PreferencesMgr::InstancePtr();
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
}

void GameFlowHelper::StartGameFlow() {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!data) {
        LogUtil::LogErrorFormat("[{0}]StartGameFlow without the local save data: nothing to start", kTag);
        return;
    }
    // With gifts off there is no tutorial and no queue. An unfinished game still gets the continue
    // prompt, with a null entry step because nothing waits for the answer; a fresh one shows
    // nothing here.
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) {
        if (!data->HasFinishLastGame()) ShowContinuePrompt(nullptr);
        return;
    }
    // Read once and captured by value, so the first step goes by the state at the start even if
    // the stored flag changes before it runs.
    const bool freshGame = data->HasFinishLastGame();
    // Kept in a member because the first step can stay open long after this method returns, until
    // the player answers.
    startQueue_ = std::make_unique<ZendricCore::DelayActionQueue>();
    startQueue_
        ->Add([this, freshGame](DelayAction& step) {
            KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
            // The prompt takes over the step: YES or a granted restart video calls Next on it. A
            // refused video leaves it waiting, and the second step with it.
            if (!freshGame) {
                ShowContinuePrompt(step.shared_from_this());
                return;
            }
            // No tutorial is due: the step is finished first, then the encourage screen is asked
            // for, so the queue does not wait for that screen.
            if (!local || local->IsShowTodayTutorial() || local->NeverShowTutorial()) {
                step.Next();
                ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenEncourage, Payload{});
                return;
            }
            // The callback owns the step, which keeps it alive while the tutorial is open. The
            // second step runs only once the tutorial calls it.
            std::shared_ptr<DelayAction> held = step.shared_from_this();
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(
                UICtrlMsg::OpenTutorial, Payload(std::function<void()>([held] { held->Next(); })));
            // Set when the tutorial is opened, not when it ends, so a tutorial left halfway is
            // already marked as shown.
            local->SetIsShowTodayTutorial(true);
        })
        .Add([](DelayAction& step) {
            // As the last step it has nothing to wait for. Clearing the flag marks the game as in
            // progress, so the next start takes the continue path.
            step.Next();
            if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) local->SetHasFinishLastGame(false);
        })
        .Run();
}

// Without an entry step the YES callback stays empty and the builder gets an empty function. With
// one, the callback closes the window itself before it lets the queue go on.
void GameFlowHelper::ShowContinuePrompt(const std::shared_ptr<DelayAction>& entryStep) {
    ConfirmWindowBuilder::ButtonCallback yes;
    if (entryStep) {
        yes = [entryStep](CommonWindowUICtrl& window) {
            window.CloseUI({});
            entryStep->Next();
        };
    }
    CreateConfirmWindow(KVStrConst::TIPS(), Translated(kContinueQuestion))
        .SetSecondaryButton(KVStrConst::NO(), kAdIcon,
                            [this, entryStep](CommonWindowUICtrl&) { RestartByVideo(entryStep); })
        .SetPrimaryButton(KVStrConst::YES(), "", std::move(yes))
        .SetShowClose(false)
        .Show();
}

// The entry step may be null, as with gifts off; the restart then works the same and only the Next
// call is left out.
void GameFlowHelper::RestartByVideo(const std::shared_ptr<DelayAction>& entryStep) {
    // The prompt stays open until the answer comes, and a refusal keeps it.
    ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
        ZendricPlugin::ChannelMgr::ResultCallback([entryStep](bool granted) {
            if (!granted) return;
            KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
            // Without the save data the video is reported as a first one.
            RewardPopupServices::RewardedVideo(VideoRewardType::prop, local ? local->IsFirstVideo() : true);
            // Finishes the waiting entry step before the prompt closes, so the start queue is not
            // left open behind the new game. The progress flag is cleared before NewGame goes out,
            // so its listeners already find a game in progress.
            if (entryStep) entryStep->Next();
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, Payload{});
            if (local) local->SetHasFinishLastGame(false);
            ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::NewGame, Payload{});
        }),
        kRestartPlacement);
    LogUtil::LogFormat("[{0}]restart video asked ({1})", kTag, kRestartPlacement);
}

// The pointer leads into the model's own record and does not keep the model alive: use it at once
// and do not store it.
const Protocol::S2C_info_data* GameFlowHelper::GetInfoData() const {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    return info ? &info->infoData() : nullptr;
}

// Null in two cases: the model is gone, or it holds no login reply yet.
const Protocol::S2C_reg_login_data* GameFlowHelper::GetLoginData() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    return login && login->loginData() ? &*login->loginData() : nullptr;
}

const Protocol::Conf* GameFlowHelper::GetConf() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    return login ? login->GetConf() : nullptr;
}

// Counts as off until the information record with its basic part is there.
bool GameFlowHelper::IsGiftsSwitchOn() const {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    return info && info->Basic() && info->Basic()->gifts_switch;
}

std::string GameFlowHelper::GetIpCountry() const {
    const Protocol::S2C_reg_login_data* login = GetLoginData();
    return login ? login->ip_country : std::string{};
}

// Any type other than 1 and 2, 0 included, falls to the main reward's word.
std::string GameFlowHelper::GetOrderTypeName(int type) {
    switch (type) {
        case 1:
            return "Amazon";
        case 2:
            return "Gold";
        default:
            return "MainReward";
    }
}

// Types count from 1 and the table from 0, so type 1 reads entry 0 and type 10 the last entry.
// Types outside 1 to 10, such as 0 or 11, get the same word as type 10.
std::string GameFlowHelper::GetPaymentName(int type) {
    static constexpr const char* kNames[] = {"Cash",    "Alipay", "Inter", "coinbase", "facebook",
                                             "linepay", "nubank", "sber",  "Tez",      "paypal"};
    constexpr int kCount = static_cast<int>(std::size(kNames));
    return type >= 1 && type <= kCount ? kNames[type - 1] : "paypal";
}

void GameFlowHelper::ShowToast(const std::string& text) {
    ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::ShowToast, Payload{text});
}

void GameFlowHelper::ShowTip(const std::string& text) {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip, Payload{text});
}

// The layer travels through a static field, not the payload, so it must be set before the message
// goes out. A second call overwrites the layer of the first.
void GameFlowHelper::ShowMask(ZendricCore::UILayer layer) {
    CommonMaskUI::layer = layer;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonMask, Payload{});
}

void GameFlowHelper::HideMask() {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonMask, Payload{});
}

bool GameFlowHelper::IsMusicOn() {
    const ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance();
    return audio && audio->IsOpenBGM();
}

// A change made without the audio manager is logged and dropped, not kept for later.
void GameFlowHelper::SetMusicOn(bool on) {
    ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance();
    if (!audio) {
        LogUtil::LogWarningFormat("[{0}]SetMusicOn without the audio manager", kTag);
        return;
    }
    audio->SetIsOpenBGM(on);
}

ConfirmWindowBuilder GameFlowHelper::CreateConfirmWindow(const std::string& title,
                                                         const std::string& content) {
    return ConfirmWindowBuilder(title, content);
}

ConsumeCoinBuilder GameFlowHelper::CreateConsumeCoin(engine::Vec2 position, const std::string& text,
                                                     ConsumeCoinDirection direction) {
    return ConsumeCoinBuilder(position, text, direction);
}

// The list is copied into the message, so the caller's vector may go away afterwards. A failed
// send is only logged; there is no retry.
void GameFlowHelper::RequestInfoFields(const std::vector<std::string>* fields) {
    if (!fields) return;
    Protocol::C2S_info message;
    message.data.emplace().fields = *fields;
    if (!message.Send()) LogUtil::LogWarningFormat("[{0}]C2S_info not sent", kTag);
}

}  // namespace ProjectApp
