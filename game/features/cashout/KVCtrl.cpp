/*
 * Runs the cash-out side of the game: it seeds the saved card and task lists, advances their
 * waits, shows and hides the board, and formats money and durations. Messages from the dispatchers
 * drive it; game start checks for a new day, seeds what is empty, starts a one-second loop and
 * enters the board. The loop and the offline catch-up both feed the main card queue, while the
 * character and seasonal methods work directly on the lists held by KVLocalDataCtrl. Popups and
 * bars reach it through function slots that live as long as this controller is the current
 * instance.
 */
#include "game/features/cashout/KVCtrl.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/ui/UIDefine.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GameFlowHelper.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/net/KVStrConst.h"
#include "game/net/LoginModel.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/CameraMgr.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::AppDispatcher;
using ZendricCore::AppMsg;
using ZendricCore::AppRoots;
using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::TimeMgr;

namespace {

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different dates.
bool SameDate(const ZendricCore::LocalDateTime& a, const ZendricCore::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Answers 0 while no GpCardCtrl runs, so the progress texts can still be made.
float MainCash() {
    const GpCardCtrl* cards = GpCardCtrl::Instance();
    return cards ? cards->GetMainReward() : 0.0f;
}

// The popups, bars and counters reach the card queue, the seasonal tasks and
// the money texts through their services; they are this controller's while it runs.
void InstallServices(KVCtrl& ctrl) {
    // These slots hold a reference to the controller; OnDispose must clear them before it goes
    // away.
    RewardPopupServices::PlayPanelEffect = [&ctrl] { ctrl.PlayPanelEffect(); };
    RewardPopupServices::CurrentMainCardProgress = [&ctrl]() -> std::optional<RewardPopupServices::MainCardProgress> {
        const MainCardData* card = ctrl.GetFirstIdleMainCard();
        // No idle card, or a card whose index has no table row, gives no progress at all rather
        // than a zero target.
        const PpCardVOModel::VOPtr row = card ? ctrl.GetPpCardVO(card->cardIndex) : nullptr;
        if (!row) return std::nullopt;
        RewardPopupServices::MainCardProgress progress;
        progress.balance = MainCash();
        progress.target = row->reward;
        // The texts are scaled by the redeem rate while balance and target stay raw, so the two
        // can't be compared: at a rate of 10 a balance of 2.5 is shown as 25.
        progress.balanceText = KVCtrl::FormatRedeemMoney(MainCash());
        progress.targetText = KVCtrl::FormatRedeemMoney(static_cast<float>(row->reward));
        progress.currencySymbol = KVStrConst::Money();
        return progress;
    };
    // Hands out a copy, so a popup can't change the saved task through it.
    RewardPopupServices::PickChristmasTask = [&ctrl]() -> std::optional<ChristmasTaskDate> {
        const ChristmasTaskDate* task = ctrl.PickChristmasTask();
        if (!task) return std::nullopt;
        return *task;
    };
    RewardPopupServices::ItemName = [&ctrl](int32_t type) { return ctrl.GetItemName(type).value_or(""); };
    RewardPopupServices::RollItemAmount = [&ctrl](const ChristmasTaskDate& task) { return ctrl.RollItemAmount(task); };
    HudServices::FirstCardValue = [&ctrl]() -> std::optional<double> {
        const PpCardVOModel::VOPtr row = ctrl.GetPpCardVO(0);
        if (!row) return std::nullopt;
        return row->consumeValue;
    };
    // The money formatters are static and capture nothing, but they are reset with the other slots
    // so that all of them end together.
    RewardMoneyFormat::MainCardMoney = [](double value) {
        return KVCtrl::FormatMainCardMoney(static_cast<float>(value));
    };
    RewardMoneyFormat::Gold = [](int64_t value) { return KVCtrl::FormatGold(static_cast<float>(value)); };
    RewardMoneyFormat::AmazonMoney = [](int64_t value) {
        return KVCtrl::FormatAmazonMoney(static_cast<float>(value));
    };
    RewardMoneyFormat::CurrencySymbol = [] { return KVStrConst::Money(); };
}

void ClearServices() {
    RewardPopupServices::PlayPanelEffect = nullptr;
    RewardPopupServices::CurrentMainCardProgress = nullptr;
    RewardPopupServices::PickChristmasTask = nullptr;
    RewardPopupServices::ItemName = nullptr;
    RewardPopupServices::RollItemAmount = nullptr;
    HudServices::FirstCardValue = nullptr;
    RewardMoneyFormat::Reset();
}

}  // namespace

KVCtrl::KVCtrl()
    : random_(engine::Random::EntropySeed()),
      gameStartListener_(this, &KVCtrl::OnGameStartMessage),
      enterGameListener_(this, &KVCtrl::OnEnterGameMessage),
      leaveGameListener_(this, &KVCtrl::OnLeaveGameMessage),
      offlineListener_(this, &KVCtrl::OnOfflineMessage),
      appQuitListener_(this, &KVCtrl::OnAppQuitMessage),
      preferencesReadyListener_(this, &KVCtrl::OnPreferencesReadyMessage) {}

// Covers a controller destroyed without OnDispose; after a normal dispose the timer is already
// gone and this does nothing.
KVCtrl::~KVCtrl() { StopLoopTimer(); }

void KVCtrl::OnInit() {
    instance_ = this;
    InstallServices(*this);
}

void KVCtrl::OnDispose() {
    // The loop calls back into this object, so it cannot outlive it.
    StopLoopTimer();
    // Checked only after the loop is stopped, because a controller that has been replaced still
    // owns its own timer but no longer the shared slots.
    if (instance_ != this) return;
    instance_ = nullptr;
    ClearServices();
}

// Leaving the board is driven by RestartGame, and quitting comes from AppDispatcher rather than
// CtrlDispatcher. RemoveListener must name the same pairs, or a listener stays registered with
// this object.
void KVCtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
    ctrl.AddListener(CtrlMsg::EnterGame, enterGameListener_);
    ctrl.AddListener(CtrlMsg::RestartGame, leaveGameListener_);
    ctrl.AddListener(CtrlMsg::OfflineDuration, offlineListener_);
    ctrl.AddListener(CtrlMsg::PreferencesReady, preferencesReadyListener_);
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationQuit, appQuitListener_);
}

void KVCtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
    ctrl.RemoveListener(CtrlMsg::EnterGame, enterGameListener_);
    ctrl.RemoveListener(CtrlMsg::RestartGame, leaveGameListener_);
    ctrl.RemoveListener(CtrlMsg::OfflineDuration, offlineListener_);
    ctrl.RemoveListener(CtrlMsg::PreferencesReady, preferencesReadyListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationQuit, appQuitListener_);
}

void KVCtrl::OnGameStartMessage(const Payload&) { OnGameStart(); }
void KVCtrl::OnEnterGameMessage(const Payload&) { OnEnterGame(); }
void KVCtrl::OnLeaveGameMessage(const Payload&) { OnLeaveGame(); }
// The game flow reads the player record and the models once they are there.
void KVCtrl::OnPreferencesReadyMessage(const Payload&) {
    GameFlowHelper::Instance().Init();
}
void KVCtrl::OnAppQuitMessage(const Payload&) { OnAppQuit(); }

void KVCtrl::OnOfflineMessage(const Payload& payload) {
    // The sender must pack the seconds as int64_t; a payload that doesn't yield one is dropped.
    if (const int64_t* seconds = ZendricCore::PayloadAs<int64_t>(payload, "[KVCtrl]OnOfflineSeconds")) {
        OnOfflineSeconds(*seconds);
    }
}

KVLocalDataCtrl* KVCtrl::LocalData(const char* operation) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) LogUtil::LogErrorFormat("{0}{1}: the local save data is not running", tag, operation);
    return local;
}

// ---- game flow ----

void KVCtrl::OnGameStart() {
    ZendricCore::UIConst::DefaultMaskColor = engine::GuiColor{0, 0, 0, kGameMaskAlpha};
    KVLocalDataCtrl* local = LocalData("OnGameStart");
    if (local) {
        // Has to run before the stamp below is renewed; afterwards the saved date would be today's
        // and no new day could be found.
        CheckNewDay(*local);
        // Marks this start; the next start's daily check compares with it.
        local->SetLastQuitTimeStamp(static_cast<int32_t>(TimeMgr::Instance().GetServerTimestamp()));
    }
    ZendricPlugin::ChannelMgr& channel = ZendricPlugin::ChannelMgr::Instance();
    channel.PreloadVideoAd(kIndexRewardPlacement);
    channel.PreloadBackInterstitial();
    // Seeding is skipped without save data, which spares a further error line from each seeder;
    // the loop and the board start regardless.
    if (local) SeedCharacterRedeems();
    StartLoopTimer();
    if (local) {
        SeedMainCards();
        SeedChristmasTasks();
    }
    // The EnterGame message leads to the same method, so it must bear being called again while the
    // board exists.
    OnEnterGame();
}

void KVCtrl::CheckNewDay(KVLocalDataCtrl& local) {
    const int64_t stamp = local.LastQuitTimeStamp();
    // No start has been recorded yet, so there is no earlier day to compare with and no message is
    // sent.
    if (stamp == 0) return;
    // A last start at 23:50 and this one at 00:10 count as a new day after twenty minutes, while
    // 00:10 and 23:50 of one date do not. A clock set back to an earlier date counts as well.
    if (SameDate(TimeMgr::Instance().GetServerDateTime(), TimeMgr::ToDateTime(stamp))) return;
    LogUtil::Log("NewDayStart");
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NewDayStart, Payload{});
}

void KVCtrl::StartLoopTimer() {
    // A restart destroys the shared timers with their tasks; the loop is then made again.
    if (loopTimer_ && loopTimer_->owner) return;
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("{0}StartLoopTimer: no timer runs", tag);
        return;
    }
    // The one-second period matters: TickInterstitialCounter counts passes as its measure of time.
    // The callback holds this object, which is why both OnDispose and the destructor stop it.
    loopTimer_ = timer->AddLoopTimer(1.0f, ZendricCore::TimerTask::Callback::Bind(this, 0, [this](ZendricCore::TimerTask&) {
        OnLoopTimer();
    }));
}

void KVCtrl::StopLoopTimer() {
    // Makes a second stop harmless.
    if (!loopTimer_) return;
    loopTimer_->Dispose();
    loopTimer_.reset();
}

void KVCtrl::OnEnterGame() {
    CameraMgr::Instance().SetRaycastEnabled(true);
    // Looks for the board in three places, in order: the reference kept from an earlier entry, the
    // shared root registry, and last a newly made object. The first two avoid building a second
    // board.
    engine::SceneObject* root = gamePlayRoot_.get();
    if (!root) root = AppRoots::Get(AppRoots::GamePlayName);
    if (!root) {
        engine::Host* host = engine::Host::TryCurrent();
        if (!host) {
            LogUtil::LogErrorFormat("{0}OnEnterGame: no host to make the board in", tag);
            // Leaves before the flight screen is opened, since there would be no board beneath it.
            return;
        }
        root = host->CreateObject(AppRoots::GamePlayName);
        // Registered before GamePlayWorld is added, so a look-up by name made while the component
        // is being added already finds the root.
        AppRoots::Set(AppRoots::GamePlayName, root);
        root->AddComponent<GamePlayWorld>();
    } else {
        root->SetActive(true);
    }
    // Kept in either case, so a root found in the registry is reached directly by the next entry
    // and by OnLeaveGame.
    gamePlayRoot_ = root->ref();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenFlightItem, Payload{});
}

void KVCtrl::OnLeaveGame() {
    // Only hidden, not destroyed; OnEnterGame switches the same object on again with its
    // components in place.
    if (engine::SceneObject* root = gamePlayRoot_.get()) root->SetActive(false);
}

std::optional<std::string> KVCtrl::GetItemName(int type) const {
    const ItemCommonDataVOModel::VOPtr row = ItemCommonDataVOModel::Instance().FindByType(type);
    if (!row) return std::nullopt;
    return row->itemName;
}

void KVCtrl::PlayPanelEffect() {
    if (!panelEffectMade_) {
        // Made once: a failed load is not retried on every reward.
        panelEffectMade_ = true;
        engine::SceneObject* cameraObject = CameraMgr::Instance().uiCameraObject();
        // The effects become siblings of the UI camera, so the camera's local position can be used
        // for them directly below.
        engine::SceneObject* parent = cameraObject ? cameraObject->parent() : nullptr;
        engine::SceneObject* effect = BoardTemplates::Instantiate(nullptr, kPanelEffectPath, parent, "KVCtrl");
        if (effect) {
            const engine::Host* host = engine::Host::TryCurrent();
            const float width = host ? static_cast<float>(host->device().screenWidth) : 0;
            const float height = host ? static_cast<float>(host->device().screenHeight) : 0;
            // Derived from the screen size in pixels: 1080 by 1920 gives x 5.4 and y -9.6 + 1 =
            // -8.6. Without a host both sizes are 0 and the effect sits at (0, 1, 0).
            effect->SetLocalPosition(engine::Vec3{width / 200, -height / 200 + 1, 0});
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) panelEffect_ = particles->refAs<engine::ParticleSystem>();
        }
        engine::SceneObject* cameraEffect = BoardTemplates::Instantiate(nullptr, kCameraEffectPath, parent, "KVCtrl");
        if (cameraEffect && cameraObject) {
            // Placed at the camera's own x and y with z lowered by 10, so a camera at z 0 puts it
            // at -10.
            cameraEffect->SetLocalPosition(cameraObject->localPosition() + engine::Vec3{0, 0, -10});
        }
    }
    // Replays the one instance on each call; if loading failed or the object has since gone,
    // nothing plays.
    if (engine::ParticleSystem* particles = panelEffect_.get()) particles->Play();
}

void KVCtrl::AttachSceneObject(engine::GuiGraph* placeholder, engine::SceneObject* object) {
    if (!placeholder || !object) return;
    placeholder->SetNativeObject(object);
}

std::string KVCtrl::FormatMainCardMoney(float value) { return KVStrConst::ConverByMainCard(value); }

std::string KVCtrl::FormatRedeemMoney(float value) {
    // The rate is applied before formatting, so any rounding in the text works on the converted
    // amount.
    return KVStrConst::ConverByMainCard(value * KVStrConst::RewardByRedeem());
}

std::string KVCtrl::FormatAmazonMoney(float value) { return KVStrConst::ConverByAmazon(value); }

std::string KVCtrl::FormatGold(float value) { return KVStrConst::ConverByGold(value); }

std::string KVCtrl::FormatLong(float value) { return KVStrConst::ConverLong(value); }

int64_t KVCtrl::GetNowTimestamp() { return TimeMgr::Instance().GetServerTimestamp(); }

void KVCtrl::OnRewardVideoWatched(int) {}

void KVCtrl::OnAppQuit() {
    KVLocalDataCtrl* local = LocalData("OnAppQuit");
    if (!local) return;
    // TickCharacterRedeems saves only when a state changes, so the waiting time counted since then
    // would be lost without the saves made here.
    local->SaveRedeemDataList();
    local->SaveCharacterRedeemDataList();
}

void KVCtrl::OnOfflineSeconds(int64_t seconds) {
    // Shorter absences (and a clock set back) are left to the per-second loop,
    // which counts them against the server clock on its next pass anyway.
    if (seconds < kOfflineCatchUpSeconds) return;
    // A new user's absence is not caught up. When no login model is found the user counts as an
    // existing one and the catch-up goes ahead.
    if (auto login = ZendricCore::ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
        login && login->isNewUser()) {
        return;
    }
    // Whole minutes only, so 7259 seconds pass on 120. The cap comes before the cast, as a very
    // long absence would not fit an int.
    TickMainCards(static_cast<int>(std::min<int64_t>(seconds / 60, INT32_MAX)));
}

void KVCtrl::OnLoopTimer() {
    TickMainCards(1);
    TickInterstitialCounter();
}

void KVCtrl::TickInterstitialCounter() {
    // Mode 1 leaves the flag to the declines counted in GpCardCtrl::OnNoThanks. While the flag is
    // up the counter rests, so the next interval starts only once it has been lowered.
    if (AppCommonVOStatic::showInterstitialAdChoose == 1 || interstitialDue_) return;
    // With interstitialAdTime at 60, the sixtieth pass raises the flag and the count starts again
    // from 0.
    if (++interstitialCounter_ >= AppCommonVOStatic::interstitialAdTime) {
        interstitialCounter_ = 0;
        interstitialDue_ = true;
    }
}

// ---- seeding ----

CharacterCardVOModel::VOPtr KVCtrl::GetCharacterCardVO(int id) {
    return CharacterCardVOModel::Instance().GetCharacterById(id);
}

std::vector<CharacterCardVOModel::VOPtr> KVCtrl::GetCharacterCardList() {
    return CharacterCardVOModel::Instance().GetVOList();
}

std::vector<CharacterCardVOModel::VOPtr> KVCtrl::GetCharacterCardsByType(int characterType) {
    return CharacterCardVOModel::Instance().GetCharactersByType(characterType);
}

void KVCtrl::SeedCharacterRedeems() {
    KVLocalDataCtrl* local = LocalData("SeedCharacterRedeems");
    if (!local) return;
    std::vector<CharacterData>& records = local->CharacterRedeemDataList();
    // A list with records holds the player's progress and is left alone.
    if (!records.empty()) return;
    const std::vector<CharacterCardVOModel::VOPtr> rows = GetCharacterCardList();
    // Nothing is saved for an empty table, so the next game start tries again.
    if (rows.empty()) return;
    for (const auto& row : rows) {
        CharacterData record;
        record.idByVo = row->id;
        records.push_back(record);
    }
    local->SaveCharacterRedeemDataList();
}

void KVCtrl::SeedChristmasTasks() {
    KVLocalDataCtrl* local = LocalData("SeedChristmasTasks");
    if (!local) return;
    std::vector<ChristmasTaskDate>& tasks = local->ChristmasTaskList();
    // Seeds only once, like the character records, so collected counts are not overwritten.
    if (!tasks.empty()) return;
    const auto& rows = ItemCommonDataVOModel::Instance().GetVOList();
    if (rows.empty()) {
        LogUtil::LogError("IniiItemReward is error");
        return;
    }
    for (const auto& row : rows) {
        ChristmasTaskDate task;
        task.typeByVo = row->type;
        // The target is copied into the saved task, and the later sums use this copy rather than
        // the table row.
        task.maxCountByVo = row->maxCount;
        tasks.push_back(task);
    }
    local->SaveChristmasTaskList();
}

// ---- character redeems ----

void KVCtrl::TickCharacterRedeems(int64_t seconds) {
    KVLocalDataCtrl* local = LocalData("TickCharacterRedeems");
    if (!local) return;
    const CharacterCardVOModel& table = CharacterCardVOModel::Instance();
    // By position: the change message may make a listener read or save the list.
    for (size_t i = 0; i < local->CharacterRedeemDataList().size(); ++i) {
        CharacterData& record = local->CharacterRedeemDataList()[i];
        const CharacterCardVOModel::VOPtr row = table.GetVO(record.idByVo);
        if (!row) continue;
        if (record.finishState == kCharacterWaiting) {
            // A negative wait in the table is taken as 0, which also keeps the lower bound of the
            // clamps from exceeding the upper.
            const int64_t length = std::max<int64_t>(row->WaitSeconds(), 0);
            // A call with 0 seconds still counts as 1. With a length of 300 and 298 already
            // waited, 5 more seconds give 303, clamped to 300; the text shows zero left and the
            // wait ends in this pass.
            const int64_t waited = std::clamp<int64_t>(
                static_cast<int64_t>(record.characterWaitTime) + (seconds == 0 ? 1 : seconds), 0, length);
            record.characterWaitTime = static_cast<int32_t>(std::min<int64_t>(waited, INT32_MAX));
            record.characterTimeText = TimeMgr::FormatHMS(std::clamp<int64_t>(length - waited, 0, length));
            FinishCharacterWait(record, length);
        } else if (record.finishState == kCharacterCollecting && record.characterCount >= row->redeemCount) {
            // A record that ends its wait in this pass took the branch above, so even with enough
            // characters it completes on a later pass at the earliest.
            record.finishState = kCharacterComplete;
            local->SaveCharacterRedeemDataList();
            // Sent last, after saving: a listener may change the list, and the record reference
            // must not be used after that.
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshCharacterRedeem, Payload{});
        }
    }
}

// Moves a record from waiting to collecting and tells whether it did. The record must belong to
// the saved list, since that list is what gets saved.
bool KVCtrl::FinishCharacterWait(CharacterData& record, int64_t waitSeconds) {
    if (record.finishState != kCharacterWaiting || record.characterWaitTime < waitSeconds) return false;
    KVLocalDataCtrl* local = LocalData("FinishCharacterWait");
    // Without save data the state stays as it was, so a later pass can finish the wait.
    if (!local) return false;
    record.characterWaitTime = 0;
    record.finishState = kCharacterCollecting;
    local->SaveCharacterRedeemDataList();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RefreshCharacterRedeem, Payload{});
    return true;
}

// ---- seasonal tasks ----

ItemGetDataVOModel::VOPtr KVCtrl::GetItemGetDataVO(float remaining) const {
    return ItemGetDataVOModel::Instance().FindBand(remaining);
}

// Returns a pointer into the live saved list: changes through it alter the save data in memory but
// are not written out here, and it is valid only while the list keeps its elements in place.
ChristmasTaskDate* KVCtrl::GetChristmasTask(int type) {
    KVLocalDataCtrl* local = LocalData("GetChristmasTask");
    if (!local) return nullptr;
    for (ChristmasTaskDate& task : local->ChristmasTaskList()) {
        if (task.typeByVo == type) return &task;
    }
    LogUtil::LogError("[KVCtrl] ChristmasTaskDate is error");
    return nullptr;
}

// Can be null, as the type picked may have no saved task.
ChristmasTaskDate* KVCtrl::PickChristmasTask() { return GetChristmasTask(PickChristmasTaskType()); }

std::vector<int> KVCtrl::DrawableChristmasTaskTypes() {
    KVLocalDataCtrl* local = LocalData("DrawableChristmasTaskTypes");
    std::vector<int> candidates;
    if (!local) return candidates;
    for (const ChristmasTaskDate& task : local->ChristmasTaskList()) {
        // The band is chosen by what is still to be collected, so a task moves through the table
        // as it fills. Without a band the type isn't drawable, not even money.
        const ItemGetDataVOModel::VOPtr row = GetItemGetDataVO(task.maxCountByVo - task.curCount);
        if (!row) continue;
        // True when adding the range's second value would still leave the task short of its
        // target: with a target of 100 and a range of 5 to 20, a count of 79 qualifies and 80 does
        // not. A range of fewer than two values never qualifies.
        const bool farFromMax = row->itemRange.size() >= 2 && task.curCount < task.maxCountByVo - row->itemRange[1];
        if (farFromMax && std::find(candidates.begin(), candidates.end(), task.typeByVo) == candidates.end()) {
            candidates.push_back(task.typeByVo);
        } else if (task.typeByVo == kMoneyItemType) {
            // Money stays drawable close to its target, where other types drop out.
            candidates.push_back(kMoneyItemType);
        }
    }
    return candidates;
}

int KVCtrl::PickChristmasTaskType() {
    const std::vector<int> candidates = DrawableChristmasTaskTypes();
    // With nothing left to draw, the pick falls to the puzzle type.
    if (candidates.empty()) return kLuckyPuzzleType;
    // The bounds are 0 and the list size, which relies on Range leaving out its upper bound: three
    // candidates must give 0, 1 or 2.
    const int picked = candidates[static_cast<size_t>(random_.Range(0, static_cast<int>(candidates.size())))];
    // A type above kLuckyPuzzleType comes back as kLuckyPuzzleType.
    return std::clamp(picked, 0, kLuckyPuzzleType);
}

float KVCtrl::RollItemAmount(const ChristmasTaskDate& task) {
    // Uses the same remaining amount as DrawableChristmasTaskTypes, so the amount comes from the
    // band that made the task drawable as long as its count hasn't changed between.
    const ItemGetDataVOModel::VOPtr row = GetItemGetDataVO(task.maxCountByVo - task.curCount);
    // Without a band the table is broken (the look-up logged it); nothing is collected.
    return row ? row->DrawAmount(random_) : 0.0f;
}

// ---- texts ----

std::string KVCtrl::FormatDuration(int64_t seconds) {
    // Negative spans are shown as zero. 93784 seconds are 26 hours, 3 minutes and 4 seconds, which
    // gives 1d02h03m04s; days are neither padded nor limited.
    const int64_t span = std::max<int64_t>(seconds, 0);
    const int64_t hours = span / 3600;
    return ZendricCore::StringFormat("{0}d{1:d2}h{2:d2}m{3:d2}s", hours / 24, hours % 24, span / 60 % 60, span % 60);
}

}  // namespace ProjectApp
