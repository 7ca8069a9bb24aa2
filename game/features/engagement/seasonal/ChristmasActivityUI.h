#pragma once
// The seasonal activity screen ("KV510_ChristmasActivity" / "com_ItemActivity",
// Popup layer, full screen, per-frame update, open tween, no mask), made and
// owned by ChristmasActivityUICtrl. Its list holds four fixed pages: the
// background, the task rows, the six bubbles and the spin board.
//
// - Task rows: one per seasonal task, with its item picture, name (the money
//   item's reads as its reward, "$2000.00") and progress. A full money row pays
//   AppCommon `itemRewardCount` main cash on click (on its flight's end) and
//   starts again at 0; any other click opens the item info.
// - Bubbles: bubble 3 offers the lucky puzzle until first popped; each click
//   plays a rewarded video (through the controller) for a piece of its type.
// - Spin board (ChristmasSpinBoard): six slots; a watched video runs the
//   highlight over the unfinished slots, 24 + target steps, each waiting its
//   delay on the scaled clock (0.29 s down to 0.24 s, or 0.14 s down to 0.09 s
//   on a screen object's first spin, then 0.04 s, then 0.2 s; finished slots
//   are passed without a wait), and pays the target. A spin with only one
//   slot to win pays it at once and shows a new board. The refresh button
//   replaces the board once per period and counts down ("01:00:00") until
//   it may again.
// - Input on the spin button and the pages is off from a spin click until
//   the video fails or the spin pays; close and privacy policy stay usable.
//
// Closing the screen during a spin pays the spin's target at once: the video
// that started it has been watched, so its slot is not lost with the
// highlight. Main thread only.

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "framework/ui/BindingUI.h"
#include "game/data/player/ChristmasRewardData.h"
#include "game/ui/bindings/KV510_ChristmasActivity.h"

namespace ProjectApp {

class ChristmasActivityUICtrl;

class ChristmasActivityUI : public ZendricCore::BindingUI<KV510_ChristmasActivity::com_ItemActivity> {
public:
    static constexpr const char* ScreenName = "ChristmasActivityUI";
    static constexpr const char* kTitle = "SEASONAL";
    static constexpr const char* kTaskPageTitle = "PRIZES";
    static constexpr const char* kBubblePageTitle = "BUBBLES";
    static constexpr const char* kSpinPageTitle = "LUCKY SPIN";
    static constexpr const char* kCloseTitle = "CLOSE";
    static constexpr const char* kPrivacyTitle = "PRIVACY POLICY";
    static constexpr const char* kSpinTitle = "SPIN";
    static constexpr const char* kRefreshTitle = "REFRESH";
    static constexpr const char* kClaimTitle = "CLAIM";
    static constexpr const char* kInfoTitle = "INFO";
    static constexpr const char* kBubbleTitle = "WATCH";
    static constexpr int kEnglishPage = 0;
    static constexpr int kOtherLanguagePage = 1;
    static constexpr int kFilledSlotPage = 1;
    static constexpr int kRefreshAvailablePage = 0;
    static constexpr int kRefreshCountdownPage = 1;
    static constexpr int kBubbleCount = 6;
    static constexpr float kFirstSpinStepDelay = 0.15f;
    static constexpr float kLaterSpinStepDelay = 0.3f;
    static constexpr float kBubblePopSeconds = 0.6f;

    ~ChristmasActivityUI() override;

    // Runs the spin of a watched video.
    void StartSpin();
    void SetSpinInputEnabled(bool enabled);
    void RefreshTaskRows();
    void ShowRewardGain(const ChristmasRewardData& gain);
    // Pops the bubble (1 to 6) and gives it a new type.
    void PopBubble(int position);
    void UpdateRefreshTimer();

    // The pages of the list; null before the view exists.
    KV510_ChristmasActivity::com_prize* taskPage() const;
    KV510_ChristmasActivity::com_BubbleOfPrize* bubblePage() const;
    KV510_ChristmasActivity::com_LouckSpin* spinPage() const;
    // The bubble (1 to 6) and the slot view (0 to 5); null without them.
    KV510_ChristmasActivity::com_BubbleItem* bubble(int position) const;
    KV510_ChristmasActivity::com_LouckSpinitem* slotView(int index) const;
    bool IsSpinning() const { return spin_.Running(); }
    float spinStepDelay() const { return spinStepDelay_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnUpdate() override;
    void OnClose() override;

private:
    ChristmasActivityUICtrl& ctrl() const;
    void BuildTaskList();
    void FillTaskRow(KV510_ChristmasActivity::com_prizeItem& row, size_t recordIndex) const;
    void OnTaskRowClick(size_t recordIndex);
    void BuildBubbles();
    // A bubble (1-based position) was clicked.
    void OnBubbleClick(int position);
    void SetBubbleType(int position, int type);
    void ShowSpinBoard(bool force);
    void OnRefreshClick();
    void OnSpinClick();
    void StopSpin();
    engine::Routine SpinRoutine(int target);
    void FinishSpinSlot(int index);
    void MoveHighlightTo(int index);
    void OpenPrivacyPolicy();

    engine::RoutineHandle spin_;
    // The slot a running spin stops on; it is paid when the screen closes first.
    std::optional<int> owedSlot_;
    float spinStepDelay_ = kFirstSpinStepDelay;
    std::array<int, kBubbleCount> bubbleTypes_{};
};

}  // namespace ProjectApp
