#pragma once
// The cash-out controller. At game start (CtrlMsg SceneShownAfter) it runs
// the daily check and stamps the start, seeds the local lists of character
// redeems, main cards and seasonal tasks, starts its one-second loop and
// enters the board. It makes the board's root "[GamePlay]" with its
// GamePlayWorld when a game is first entered, shows it on every later entry
// and hides it when a game is left; the root is never destroyed here.
//
// The main-card queue: one MainCardData per PpCard row, kept on the device
// only (local key "mainRedeemDataList") and saved after every change. A
// started card either runs a task (reach a block number or a main cash
// balance within `taskByDay` days; missed, the card expires) or waits in the
// queue, whose rank steps once per minute by draws from its row. Every window
// is measured on the server clock, so cards keep running while the
// application is closed. State changes post UICtrlMsg RefreshMainCardList and
// CtrlMsg MainRedeemListChanged; rank steps post the first only. A task met
// (the card moves from its task into the queue) is reported as the exchange
// order "quorlantix_exchange_order" at the stage "queue_stage".
//
// The interstitial-due flag is raised by the loop's counter (when the ad
// choice is not 1) and by GpCardCtrl's decline bookkeeping; nothing lowers it
// during a run.
//
// It also serves the screens: the character redeem records' wait and
// completion, the seasonal task pick and collection amount, the money and
// duration texts and the popups' celebration effect. Between its module Init
// and Dispose it answers the reward popups', bars' and counters' services
// (RewardPopupServices, HudServices, RewardMoneyFormat) that are its own.
//
// Every draw takes its numbers from the controller's own random source;
// random() hands it out so that a test can seed it. Without the local save
// data or the tables the operations log and do nothing. Instance() is the
// controller between its module Init and Dispose. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Render.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/player/CharacterData.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/data/player/MainCardData.h"
#include "game/data/player/RedeemData.h"

namespace engine {
class GuiGraph;
}  // namespace engine

namespace ProjectApp {

class KVLocalDataCtrl;

class KVCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "[KVCtrl]";
    // Rank-step window of a queued card, in seconds.
    static constexpr int32_t kQueueWindowSeconds = 60;
    // Card states (MainCardData::redeemState).
    static constexpr int32_t kStateIdle = 0;
    static constexpr int32_t kStateTask = 1;
    static constexpr int32_t kStateQueued = 2;
    static constexpr int32_t kStateExpired = 3;
    // The order stages of the exchange-order event.
    static constexpr const char* kQueueStage = "queue_stage";
    static constexpr const char* kCoinTask = "coin_task";
    static constexpr const char* kLevelTask = "level_task";
    // The order stage a card starts at: its queue without a task, else its task.
    static const char* StartingOrderState(int32_t taskState) {
        if (taskState == PpCardVO::TaskNone) return kQueueStage;
        return taskState == PpCardVO::TaskReachMainCash ? kCoinTask : kLevelTask;
    }
    // Character redeem states (CharacterData::finishState).
    static constexpr int32_t kCharacterCollecting = 0;
    static constexpr int32_t kCharacterWaiting = 1;
    static constexpr int32_t kCharacterComplete = 2;
    // Seasonal item types: the money item, and the lucky puzzle given when no task can be drawn for.
    static constexpr int kMoneyItemType = 9;
    static constexpr int kLuckyPuzzleType = 10;
    // The shortest absence whose whole minutes are caught up in one queue pass.
    static constexpr int64_t kOfflineCatchUpSeconds = 120;
    // The mask colour of the screens from game start on: black, mostly opaque.
    static constexpr float kGameMaskAlpha = 0.92f;
    // The ad placements preloaded at game start.
    static constexpr const char* kIndexRewardPlacement = "INDEX_REWARD";
    // The celebration effect of the reward popups and the camera effect behind it.
    static constexpr const char* kPanelEffectPath = "Prefab/Effect/effect_panel";
    static constexpr const char* kCameraEffectPath = "Prefab/Bg/effect_Camera";

    KVCtrl();
    ~KVCtrl() override;

    static KVCtrl* Instance() { return instance_; }

    // ---- game flow ----
    void OnGameStart();
    void OnEnterGame();
    void OnLeaveGame();
    void OnAppQuit();
    // A catch-up pass of the queue for an absence of that many seconds.
    void OnOfflineSeconds(int64_t seconds);
    // One second of the loop: a queue pass, then the interstitial counter.
    void OnLoopTimer();
    void TickInterstitialCounter();
    // The board's root while it exists.
    engine::SceneObject* gamePlayRoot() const { return gamePlayRoot_.get(); }

    // ---- seeding ----
    void SeedCharacterRedeems();
    void SeedChristmasTasks();

    // ---- the main-card queue ----
    void SeedMainCards();
    void TickMainCards(int multiplier);
    void AdvanceMainCard(MainCardData& card, const PpCardVO& row, int64_t secondsLeft, int multiplier);
    void CheckLevelTask(MainCardData& card, const PpCardVO& row, int64_t secondsLeft);
    void SetMainCardState(MainCardData& card, int32_t state);
    void StepMainCardRank(MainCardData& card, const PpCardVO& row, int multiplier);
    // The start of an idle card by the e-mail entry screen: into the queue when
    // it has no task, else into its task; false (nothing changed) unless idle.
    bool StartMainCard(MainCardData& card);
    // The exchange-order event of the card at the order stage ("queue_stage",
    // "coin_task" or "level_task").
    static void ReportExchangeOrder(const MainCardData& card, const PpCardVO& row, const std::string& orderState);
    // The first idle main-cash card, in list order; the search stops at the first card without a row.
    const MainCardData* GetFirstIdleMainCard() const;
    PpCardVOModel::VOPtr GetPpCardVO(int index) const;
    PpCardVOModel::VOPtr GetPpCardVOById(int id) const;
    // The whole PpCard table, in table order (empty before it loads).
    std::vector<PpCardVOModel::VOPtr> GetPpCardList() const;
    // The rows of a card sort: the table's rows carry no sort, so none.
    std::vector<PpCardVOModel::VOPtr> GetPpCardList(int sort) const;
    // The gift-card redeem records of a PpCard row: the device keeps none per row.
    std::vector<RedeemData> GetCardRedeemRecords(int ppCardId) const;

    // ---- character cards ----
    // They only read the CharacterCard table, so they answer without an instance.
    // The first row with that id; null when none.
    static CharacterCardVOModel::VOPtr GetCharacterCardVO(int id);
    // The whole table, in table order (empty before it loads).
    static std::vector<CharacterCardVOModel::VOPtr> GetCharacterCardList();
    // A new list of the rows of that character type, in table order.
    static std::vector<CharacterCardVOModel::VOPtr> GetCharacterCardsByType(int characterType);

    // ---- character redeems ----
    // One pass over the character redeem records: waiting records count
    // `seconds` (1 when 0) toward their row's wait and finish it once it is
    // served; collecting records with enough claims complete. Records whose
    // row is missing are skipped.
    void TickCharacterRedeems(int64_t seconds);
    // Ends the wait of a waiting record that has served `waitSeconds`; true when it did.
    bool FinishCharacterWait(CharacterData& record, int64_t waitSeconds);

    // ---- seasonal tasks ----
    // The ItemGetData band of the amount still to collect (see ItemGetDataVOModel::FindBand).
    ItemGetDataVOModel::VOPtr GetItemGetDataVO(float remaining) const;
    // The first seasonal task of that item type; null, after an error line, when none.
    ChristmasTaskDate* GetChristmasTask(int type);
    ChristmasTaskDate* PickChristmasTask();
    // The item types still far enough from their maximum, in task order, each
    // once (the money item 9 always stays in while it has a band row).
    std::vector<int> DrawableChristmasTaskTypes();
    // A uniform pick among DrawableChristmasTaskTypes; 10, the lucky puzzle, when there is none.
    int PickChristmasTaskType();
    // One collection for the task from its band row, to 2 decimals; 0 without a band row.
    float RollItemAmount(const ChristmasTaskDate& task);

    // The display name of a seasonal item type; none, after an error line, without its row.
    std::optional<std::string> GetItemName(int type) const;

    // ---- texts ----
    // The money texts of the three balances (see KVStrConst): main cash in the
    // country's form, main cash times the country's redeem multiplier, gift
    // cards and gold; and a plain count grouped in thousands.
    static std::string FormatMainCardMoney(float value);
    static std::string FormatRedeemMoney(float value);
    static std::string FormatAmazonMoney(float value);
    static std::string FormatGold(float value);
    static std::string FormatLong(float value);
    // "{days}d{hh}h{mm}m{ss}s", e.g. 1d01h01m01s; a negative span counts as 0.
    static std::string FormatDuration(int64_t seconds);

    // ---- effects and the clock ----
    // Plays the reward popups' celebration effect; the first call makes it
    // (and the camera effect) under the parent of the UI camera's object.
    void PlayPanelEffect();
    // The panel effect while it exists.
    engine::ParticleSystem* panelEffect() const { return panelEffect_.get(); }
    // Shows the engine object in the placeholder (nothing for a null one).
    static void AttachSceneObject(engine::GuiGraph* placeholder, engine::SceneObject* object);
    // The server clock in Unix seconds.
    static int64_t GetNowTimestamp();
    // Called with 1 for each rewarded video shown or skipped; nothing follows from it.
    void OnRewardVideoWatched(int count);

    // ---- interstitial pacing ----
    bool IsInterstitialDue() const { return interstitialDue_; }
    void SetInterstitialDue(bool due) { interstitialDue_ = due; }
    int32_t interstitialCounter() const { return interstitialCounter_; }
    void SetInterstitialCounter(int32_t seconds) { interstitialCounter_ = seconds; }

    engine::Random& random() { return random_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnGameStartMessage(const ZendricCore::Payload& payload);
    void OnEnterGameMessage(const ZendricCore::Payload& payload);
    void OnLeaveGameMessage(const ZendricCore::Payload& payload);
    void OnPreferencesReadyMessage(const ZendricCore::Payload& payload);
    void OnOfflineMessage(const ZendricCore::Payload& payload);
    void OnAppQuitMessage(const ZendricCore::Payload& payload);
    void CheckNewDay(KVLocalDataCtrl& local);
    void StartLoopTimer();
    void StopLoopTimer();
    // The local save data; null, after an error line naming the operation, when it does not run.
    static KVLocalDataCtrl* LocalData(const char* operation);

    static inline KVCtrl* instance_ = nullptr;
    engine::Random random_;
    int32_t interstitialCounter_ = 0;
    bool interstitialDue_ = false;
    engine::Ref<engine::SceneObject> gamePlayRoot_;
    engine::Ref<engine::ParticleSystem> panelEffect_;
    bool panelEffectMade_ = false;
    ZendricCore::TimerTaskPtr loopTimer_;
    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
    ZendricCore::Action<const ZendricCore::Payload&> enterGameListener_;
    ZendricCore::Action<const ZendricCore::Payload&> leaveGameListener_;
    ZendricCore::Action<const ZendricCore::Payload&> offlineListener_;
    ZendricCore::Action<const ZendricCore::Payload&> appQuitListener_;
    ZendricCore::Action<const ZendricCore::Payload&> preferencesReadyListener_;
};

}  // namespace ProjectApp
