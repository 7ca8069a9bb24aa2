#pragma once
// The seasonal reward popup's controller, registered as
// "ChristmasRewardUICtrl": UICtrlMsg OpenChristmasReward (10083) with a
// ChristmasTaskDate, or with none for a lucky piece, opens the popup;
// CloseChristmasReward (10084) closes it. The task of a lucky piece is drawn
// here (KVCtrl::PickChristmasTask) when the piece arrives, so it is never the
// lucky puzzle itself; when no task can be drawn, or the payload is of
// another type, nothing opens (logged).
//
// A won piece is never dropped, not even by a quit or a kill before the
// player collects it (its spin slot is already marked finished then): each
// piece is recorded among the owed pieces of the local save data
// (OwedSeasonalPieces) in the step it arrives, and its record is settled only
// by the step that pays it (the popup's collect, when the piece lands or its
// flight is cut short). At the first game start of the controller's life
// (CtrlMsg SceneShownAfter) the records still owed, left by an earlier run,
// are offered again, in the order they were won, each with its task as
// stored now; later starts of the same run offer nothing, since a piece of
// this run may still be in the air.
//
// An open request that comes while a popup is showing leaves that popup as it
// is and waits, in arrival order, until the popup closes; then the next
// waiting piece opens. A popup closed without a collect pays nothing; its
// piece stays owed for the next start, as do the pieces still waiting when
// the controller stops. Main thread only.

#include <any>
#include <cstdint>
#include <deque>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/seasonal/ChristmasRewardPiece.h"
#include "game/features/engagement/seasonal/ChristmasRewardUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class ChristmasRewardUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[ChristmasRewardUICtrl] ";

    ChristmasRewardUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The open popup, or null.
    ChristmasRewardUI* screen() const { return screen_.get(); }
    size_t waitingCount() const { return waiting_.size(); }

protected:
    void OnInit() override { owedOffered_ = false; }
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnGameStart(const ZendricCore::Payload& payload);
    void OpenNextWaiting();

    HeldScreen<ChristmasRewardUI> screen_;
    std::deque<ChristmasRewardPiece> waiting_;
    bool owedOffered_ = false;
    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
};

}  // namespace ProjectApp
