#pragma once
// The glue between the board world and the screens around it. It holds no
// game state of its own: what decides the flow lives in the local save data
// (KVLocalDataCtrl) and in the board world.
//
// Flow side: the start of a game (continue prompt, daily tutorial, ready-go
// banner), the restart a rewarded video buys, the confirm-window builder, and
// the tip, mask, toast and music operations the board world and the screens
// call; small getters over the login and information records and the two
// analytics word tables.
//
// Reward side: reward flights (RewardTransition), the three balance flights
// that show a floating plus-amount and credit when they land, the game reward
// popup (RewardCollect), the seasonal pieces and the phone prize. The
// balances, draws and counters it reaches are the cash-out controllers', through
// RewardPopupServices; without them nothing is credited (logged).
//
// A lazily created singleton that lives for the run; Init binds the models
// again on each call. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/tasks/DelayActionQueue.h"
#include "framework/ui/UIDefine.h"
#include "game/board/ConfirmWindowBuilder.h"
#include "game/board/ConsumeCoinBuilder.h"
#include "game/board/RewardCollect.h"
#include "game/board/RewardTransition.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/ui/rewards/GameRewardType.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_info_data;
struct S2C_reg_login_data;
struct Conf;
}  // namespace Protocol

class InfoModel;
class LoginModel;
class PreferencesMgr;

class GameFlowHelper : public ZendricCore::Singleton<GameFlowHelper> {
public:
    // ---- flow ----
    // Binds the player-record manager and the "InfoModel" and "LoginModel" modules.
    void Init();
    // The start of a game at the board world's first entry of a run.
    void StartGameFlow();

    // The held information record; null before Init or without the model.
    const Protocol::S2C_info_data* GetInfoData() const;
    // The last login reply and its configuration; null without them.
    const Protocol::S2C_reg_login_data* GetLoginData() const;
    const Protocol::Conf* GetConf() const;
    bool IsGiftsSwitchOn() const;
    // The login reply's `ip_country`; empty without one.
    std::string GetIpCountry() const;
    // The exchange-order event's words.
    static std::string GetOrderTypeName(int type);
    static std::string GetPaymentName(int type);

    static void ShowToast(const std::string& text);
    static void ShowTip(const std::string& text);
    static void ShowMask(ZendricCore::UILayer layer);
    static void HideMask();
    static bool IsMusicOn();
    static void SetMusicOn(bool on);
    static ConfirmWindowBuilder CreateConfirmWindow(const std::string& title, const std::string& content);
    // A coin-consumption text's builder; it shows nothing by itself.
    static ConsumeCoinBuilder CreateConsumeCoin(engine::Vec2 position, const std::string& text,
                                                ConsumeCoinDirection direction);
    // Sends C2S_info naming the fields; nothing for a null list.
    static void RequestInfoFields(const std::vector<std::string>* fields);

    // ---- rewards ----
    static RewardTransition CreateRewardTransition();
    static RewardCollect CreateRewardCollect(const std::string& amountText);
    void FlyMainCashReward(float amount, bool dimmed);
    void FlyGoldReward(float amount);
    void FlyAmazonReward(float amount);
    // The seasonal task the piece is for is the stored one of the task's item
    // type; x and y are a UI-root point the piece flies from. `owedPiece`
    // names the piece's record among the owed pieces (OwedSeasonalPieces):
    // it is settled in the step that pays the piece, so a quit before the
    // piece lands leaves it owed and a quit after leaves nothing to pay again.
    void FlyItemRewardToTopBar(const ChristmasTaskDate& task, float x, float y,
                               std::optional<int32_t> owedPiece = std::nullopt);
    void FlySeasonalItemReward(const ChristmasTaskDate& task, float x, float y,
                               std::optional<int32_t> owedPiece = std::nullopt);
    void AddSeasonalTaskProgress(const ChristmasTaskDate& task, float amount);
    void OpenIPhonePassReward(std::function<void(bool)> onResult);
    // The floating plus-amount object of a reward.
    static void FlyCash(std::string_view templatePath, float amount, GameRewardType type);

private:
    // The continue prompt; with an entry step, YES and a granted restart video finish it.
    void ShowContinuePrompt(const std::shared_ptr<ZendricCore::DelayAction>& entryStep);
    // The prompt's NO: a rewarded video; only a granted one restarts.
    void RestartByVideo(const std::shared_ptr<ZendricCore::DelayAction>& entryStep);

    std::weak_ptr<PreferencesMgr> prefsMgr_;
    std::weak_ptr<InfoModel> infoModel_;
    std::weak_ptr<LoginModel> loginModel_;
    // The start steps of the run's first entry; kept while they wait for the player.
    std::unique_ptr<ZendricCore::DelayActionQueue> startQueue_;
};

}  // namespace ProjectApp
