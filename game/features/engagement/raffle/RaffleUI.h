#pragma once
// The raffle screen ("RaffleUI": C504_raffle/com_raffle on the Top layer,
// over a mask, updated every frame, no open tween), made and owned by
// RaffleUICtrl. Its members are filled by its skin (RaffleUISkin).
//
// It shows RaffleModel's state: the latest winner of the history (its draw
// number "#8", prize "$100", name, avatar and flag; "?" as the prize and the
// portrait's empty page while none was ever held), the three prizes with the player's
// odds (RaffleOddsRow), the draw's progress and the countdown to its reveal
// ("HH:MM:SS", "00:00:00" once past; the countdown page 1 while the draw has
// no reveal time), the player's tickets ("2 TICKETS") and the three shop offers
// (RafflePoolRow). Until the first extra info arrives the package defaults
// stay.
//
// Every prize of the configuration gets its odds row: row i shows prize
// oddsOrder[i] while the configuration has it, and is hidden otherwise.
//
// From CtrlMsg RaffleRefresh (the entry sequence's data step) until it
// closes, the screen asks for the extra info every 10 seconds of scaled time
// (CtrlMsg RaffleTimer); a closed screen asks nothing. Main thread only.

#include <any>
#include <memory>
#include <optional>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/Timer.h"
#include "framework/ui/BindingUI.h"
#include "game/features/engagement/raffle/RaffleOddsRow.h"
#include "game/features/engagement/raffle/RafflePoolRow.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleModel;

class RaffleUI : public ZendricCore::BindingUI<C504_raffle::com_raffle> {
public:
    static constexpr const char* ScreenName = "RaffleUI";
    static constexpr const char* tag = "[RaffleUI]";
    static constexpr float kRefreshSeconds = 10.0f;
    static constexpr int kCountingPage = 0;
    static constexpr int kNoRevealPage = 1;
    static constexpr int kWinnerPage = 0;
    static constexpr int kNoWinnerPage = 1;

    ~RaffleUI() override;

    void RefreshExtraInfo();
    void RefreshHistory();
    void UpdateCountdown();
    void StartRefreshTimer();
    bool IsRefreshTimerRunning() const { return refreshTask_ != nullptr; }

    // The row made for a list item; null when none was made.
    RaffleOddsRow* OddsRowOf(engine::GuiObject* item) const { return oddsRows_.Find(item); }
    RafflePoolRow* PoolRowOf(engine::GuiObject* item) const { return poolRows_.Find(item); }

    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiTextField> lastNumberText;
    engine::Ref<engine::GuiTextField> lastPrizeText;
    engine::Ref<engine::GuiTextField> winnerNameText;
    engine::Ref<engine::GuiLoader> winnerFlagLoader;
    engine::Ref<engine::GuiLoader> winnerAvatarLoader;
    engine::GuiController* winnerStateController = nullptr;
    engine::Ref<engine::GuiButton> moreWinnersButton;
    engine::Ref<engine::GuiList> oddsList;
    engine::Ref<engine::GuiTextField> countdownText;
    engine::Ref<engine::GuiProgressBar> progressBar;
    engine::GuiController* countdownStateController = nullptr;
    engine::Ref<engine::GuiTextField> ticketCountText;
    engine::Ref<engine::GuiList> offerList;

protected:
    // Made only as its skin, the one class that knows the package component.
    RaffleUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnInit() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDestroyUI() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void InitView();
    void RenderOddsItem(int index, engine::GuiObject* item);
    void RenderShopItem(int index, engine::GuiObject* item);
    void OnRefreshRequested(const ZendricCore::Payload& payload);
    void StopRefreshTimer();
    std::shared_ptr<RaffleModel> model() const { return model_.lock(); }

    std::weak_ptr<RaffleModel> model_;
    std::optional<Protocol::HistoryInfo> featuredWinner_;
    ZendricCore::TimerTaskPtr refreshTask_;
    ListRows<RaffleOddsRow> oddsRows_;
    ListRows<RafflePoolRow> poolRows_;
};

}  // namespace ProjectApp
