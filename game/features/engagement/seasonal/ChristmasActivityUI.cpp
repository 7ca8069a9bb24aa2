/*
 * Runs the seasonal screen: it fills the task, bubble and spin pages from the local task records
 * and ChristmasSpinBoard, and turns clicks into payouts or requests to its controller. OnCreate
 * wires the fixed buttons, while OnSetData refills the pages. A spin click locks the input and
 * asks for a video; StartSpin then picks the target, SpinRoutine moves the highlight and
 * FinishSpinSlot pays and unlocks. spin_ and owedSlot_ carry a running spin between these steps,
 * so that OnClose can still settle it.
 */
#include "game/features/engagement/seasonal/ChristmasActivityUI.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/text/StringFormat.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameSoundNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/engagement/seasonal/ChristmasActivityUICtrl.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"
#include "game/net/KVStrConst.h"
#include "game/net/KVUrlConst.h"
#include "game/net/ModularEventData.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "platform/AdtCtrl.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace ProjectApp {

using namespace KV510_ChristmasActivity;
using ZendricCore::LogUtil;

namespace {

// The pages of the screen's list, by position.
constexpr int kTaskPageIndex = 1;
constexpr int kBubblePageIndex = 2;
constexpr int kSpinPageIndex = 3;
// Highlight steps: this many rounds of the board before the target.
constexpr int kSpinRounds = 4;
// The step delays: down by this much on each of the first steps, then short, then long.
constexpr int kSlowingSteps = 6;
// The step at which the fast stretch ends, not its length: steps 0 to 5 slow by kDelayStepDown,
// steps 6 to 14 use kFastStepDelay, and step 15 onwards uses kLastStepsDelay.
constexpr int kFastSteps = 15;
constexpr float kDelayStepDown = 0.01f;
constexpr float kFastStepDelay = 0.04f;
constexpr float kLastStepsDelay = 0.2f;
constexpr const char* kModuleName = "ChristmasActivity";

}  // namespace

ChristmasActivityUI::~ChristmasActivityUI() {
    // The routine works on this object's members, so it must not outlive it.
    StopSpin();
}

void ChristmasActivityUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV510_ChristmasActivity";
    info.componentName = "com_ItemActivity";
    info.layer = ZendricCore::UILayer::Popup;
    info.isBlockWorldInput = true;
    info.isUpdate = true;
    info.isOpenAnim = true;
}

ChristmasActivityUICtrl& ChristmasActivityUI::ctrl() const {
    // An unchecked cast: it relies on the screen being created with a ChristmasActivityUICtrl as
    // its controller.
    return static_cast<ChristmasActivityUICtrl&>(*uiCtrl);
}

com_prize* ChristmasActivityUI::taskPage() const {
    auto* v = binding();
    return v ? dynamic_cast<com_prize*>(v->list_pages->GetChildAt(kTaskPageIndex)) : nullptr;
}

com_BubbleOfPrize* ChristmasActivityUI::bubblePage() const {
    auto* v = binding();
    return v ? dynamic_cast<com_BubbleOfPrize*>(v->list_pages->GetChildAt(kBubblePageIndex)) : nullptr;
}

com_LouckSpin* ChristmasActivityUI::spinPage() const {
    auto* v = binding();
    return v ? dynamic_cast<com_LouckSpin*>(v->list_pages->GetChildAt(kSpinPageIndex)) : nullptr;
}

com_BubbleItem* ChristmasActivityUI::bubble(int position) const {
    com_BubbleOfPrize* page = bubblePage();
    if (!page || position < 1 || position > kBubbleCount) return nullptr;
    // Bubbles sit at children 1 to 6, so a position is also the child index, while bubbleTypes_ is
    // indexed from 0 by position - 1.
    return dynamic_cast<com_BubbleItem*>(page->GetChildAt(position));
}

com_LouckSpinitem* ChristmasActivityUI::slotView(int index) const {
    com_LouckSpin* page = spinPage();
    if (!page || index < 0 || index >= ChristmasSpinBoard::kSlotCount) return nullptr;
    // Slots count from 0 but their views start at child 1, so slot 0 is child 1 and slot 5 is
    // child 6.
    return dynamic_cast<com_LouckSpinitem*>(page->GetChildAt(index + 1));
}

void ChristmasActivityUI::OnCreate() {
    auto* v = binding();
    com_LouckSpin* board = spinPage();
    com_BubbleOfPrize* bubbles = bubblePage();
    if (!v || !board || !bubbles || !taskPage()) {
        LogUtil::LogError(std::string(ChristmasSpinBoard::tag) + " the view lacks its pages");
        return;
    }
    v->txt3->SetText(kTitle);
    taskPage()->com_title->txt1->SetText(kTaskPageTitle);
    bubbles->com_title->txt1->SetText(kBubblePageTitle);
    board->com_title->txt1->SetText(kSpinPageTitle);
    v->btn_close->SetTitle(kCloseTitle);
    v->btn_privacyPolicy->SetTitle(kPrivacyTitle);
    // A button of the package that the screen gives no job.
    v->btn6->SetVisible(false);
    // The type numbers stay in the views for the screen to read; the player reads the names.
    board->com_marker->txt_pieceType->SetVisible(false);
    for (int index = 0; index < ChristmasSpinBoard::kSlotCount; ++index) {
        if (com_LouckSpinitem* slot = slotView(index)) slot->txt_pieceType->SetVisible(false);
    }
    board->btn_spin->SetTitle(kSpinTitle);
    board->btn_refresh->SetTitle(kRefreshTitle);
    ChristmasActivityUICtrl* owner = &ctrl();
    v->btn_close->onClick().Add([owner] { owner->CloseUI({}); });
    v->btn_privacyPolicy->onClick().Add([this] { OpenPrivacyPolicy(); });
    board->btn_spin->onClick().Add([this] { OnSpinClick(); });
    board->btn_refresh->onClick().Add([this] { OnRefreshClick(); });
    for (int position = 1; position <= kBubbleCount; ++position) {
        com_BubbleItem* item = bubble(position);
        if (!item) continue;
        item->txt_pieceType->SetVisible(false);
        item->btn_inner->SetTitle(kBubbleTitle);
        item->btn_inner->onClick().Add([this, position] { OnBubbleClick(position); });
    }

    // Seasonal flights aim at the gain display's piece and count on its text.
    RewardFlyTargets& targets = RewardFlyTargets::Current();
    // These targets are shared, not owned by this screen; ShowRewardGain later sets the picture of
    // this same piece.
    com_rewardAnim* gainPiece = v->com_rewardGain->com_flyingPiece.get();
    targets.seasonalPhonePos = UIPositionHelper::GetRootPosition(gainPiece->ldr_piece.get());
    targets.seasonalPhoneText = gainPiece->txt1;

    // Where the icon ad stands while this screen is open, as a point of the screen.
    const engine::GuiObject* anchor = v->graph7.get();
    // The anchor's position is relative to the root, so the topmost parent is the object that can
    // turn it into a point of the screen.
    const engine::GuiObject* root = anchor;
    while (root->parent()) root = root->parent();
    const engine::Vec2 screen = root->LocalToGlobal(UIPositionHelper::GetRootPosition(anchor));
    // The place is given in whole numbers. In the default rounding mode nearbyint takes halves to
    // the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
    ZendricPlugin::AdtCtrl::SetPlace(ZendricPlugin::AdtCtrl::Place::ChristmasActivity,
                                     static_cast<int32_t>(std::nearbyint(screen.x)),
                                     static_cast<int32_t>(std::nearbyint(screen.y)));
}

void ChristmasActivityUI::OnSetData(const std::any&) {
    auto* v = binding();
    if (!v || !spinPage()) return;
    v->ctrl_language->SetSelectedIndex(KVUrlConst::IsUseEn() ? kEnglishPage : kOtherLanguagePage);
    ModularEventData moduleUse;
    moduleUse.modular = kModuleName;
    StatisticCtrl::LogCommonEvent(moduleUse, StatisticCtrl::kModularUseEvent);
    BuildTaskList();
    BuildBubbles();
    ShowSpinBoard(false);
    // Called here as well as on each update, so the refresh button is already right when the
    // screen first shows.
    UpdateRefreshTimer();
}

void ChristmasActivityUI::OnUpdate() {
    UpdateRefreshTimer();
}

void ChristmasActivityUI::OnClose() {
    // A spin's video has been watched: its slot is paid even though the highlight cannot finish.
    const std::optional<int> owed = std::exchange(owedSlot_, std::nullopt);
    StopSpin();
    // Goes straight to the board instead of through FinishSpinSlot, which would also update the
    // view and unlock input on a closing screen. The slot was taken out of owedSlot_ above, so a
    // second close finds nothing left to pay.
    if (owed) ChristmasSpinBoard::FinishSlot(*owed);
}

// ---- task rows ----

void ChristmasActivityUI::BuildTaskList() {
    com_prize* page = taskPage();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!page || !local) return;
    engine::GuiList& list = *page->list_tasks;
    list.RemoveChildrenToPool();
    const size_t count = local->ChristmasTaskList().size();
    for (size_t i = 0; i < count; ++i) {
        auto* row = dynamic_cast<com_prizeItem*>(list.AddItemFromPool(com_prizeItem::URL));
        if (!row) continue;
        FillTaskRow(*row, i);
        // Rows come from the pool and may still carry the handler of an earlier build; without
        // clearing it, one click would run both.
        row->btn_claim->onClick().Clear();
        // The handler keeps the record's index, not a pointer to it, so OnTaskRowClick looks the
        // record up again and ignores an index that is no longer in the list.
        row->btn_claim->onClick().Add([this, i] { OnTaskRowClick(i); });
    }
}

void ChristmasActivityUI::FillTaskRow(com_prizeItem& row, size_t recordIndex) const {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || recordIndex >= local->ChristmasTaskList().size()) return;
    const ChristmasTaskDate& task = local->ChristmasTaskList()[recordIndex];
    // Both values are scaled by 100, which leaves the share filled unchanged: 3 of 10 becomes 300
    // of 1000.
    row.pb_task->SetMax(task.maxCountByVo * 100.0);
    row.pb_task->SetValue(task.curCount * 100.0);
    row.pb_task->txt_progress->SetText(
        ChristmasSpinBoard::FormatTaskProgress(task.curCount, task.maxCountByVo));
    row.ldr_item->SetURL(ChristmasSpinBoard::kItemIconPrefix + std::to_string(task.typeByVo));
    const bool money = task.typeByVo == KVCtrl::kMoneyItemType;
    row.txt_rewardName->SetText(money ? KVStrConst::Money() +
                                            KVStrConst::ConverByMainCard(AppCommonVOStatic::itemRewardCount)
                                      : ChristmasSpinBoard::SlotName(task.typeByVo));
    // This must stay the same test as in OnTaskRowClick, so that the button reads as a claim
    // exactly when a click pays. Full rows of other types keep the info title.
    row.btn_claim->SetTitle(money && task.maxCountByVo <= task.curCount ? kClaimTitle : kInfoTitle);
}

void ChristmasActivityUI::RefreshTaskRows() {
    com_prize* page = taskPage();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!page || !local) return;
    const size_t records = local->ChristmasTaskList().size();
    // Rows are refilled in place and keep their click handlers. Row position equals record index,
    // and the loop ends at the shorter of the two lists, so a record added since the last build
    // gets no row here.
    for (int a = 0; a < page->list_tasks->numChildren() && static_cast<size_t>(a) < records; ++a) {
        if (auto* row = dynamic_cast<com_prizeItem*>(page->list_tasks->GetChildAt(a)))
            FillTaskRow(*row, static_cast<size_t>(a));
    }
}

void ChristmasActivityUI::OnBubbleClick(int position) {
    // The controller plays the video: its answer may come after this screen has closed.
    ctrl().WatchBubbleVideo(position, bubbleTypes_[static_cast<size_t>(position - 1)]);
}

void ChristmasActivityUI::OnTaskRowClick(size_t recordIndex) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local || recordIndex >= local->ChristmasTaskList().size()) return;
    // A reference into the stored list: setting curCount to 0 below changes the record itself,
    // which is then saved. Refreshing the rows afterwards empties the bar and turns the button
    // title back.
    ChristmasTaskDate& task = local->ChristmasTaskList()[recordIndex];
    if (task.typeByVo == KVCtrl::kMoneyItemType && task.maxCountByVo <= task.curCount) {
        GameFlowHelper::Instance().FlyMainCashReward(AppCommonVOStatic::itemRewardCount, true);
        task.curCount = 0;
        local->SaveChristmasTaskList();
        RefreshTaskRows();
        return;
    }
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenItemInfo, ZendricCore::Payload{task});
}

// ---- bubbles ----

void ChristmasActivityUI::BuildBubbles() {
    // Runs each time the screen gets its data, so the lucky puzzle returns to its bubble then,
    // even if that bubble was popped before.
    for (int position = 1; position <= kBubbleCount; ++position) {
        SetBubbleType(position, position == ChristmasSpinBoard::kLuckyBubblePosition
                                    ? KVCtrl::kLuckyPuzzleType
                                    : ChristmasSpinBoard::PickBubbleType());
    }
}

void ChristmasActivityUI::SetBubbleType(int position, int type) {
    com_BubbleItem* item = bubble(position);
    if (!item) return;
    // OnBubbleClick passes on the type from this array, not from the view, so the array and the
    // picture, number and name below must change together.
    bubbleTypes_[static_cast<size_t>(position - 1)] = type;
    item->ldr_piece->SetURL(ChristmasSpinBoard::PieceIcon(type));
    item->txt_pieceType->SetText(std::to_string(type));
    item->txt4->SetText(ChristmasSpinBoard::SlotName(type));
}

void ChristmasActivityUI::PopBubble(int position) {
    com_BubbleItem* item = bubble(position);
    if (!item) return;
    // The bubble starts from nothing and grows back to full size. Its button takes no touches
    // until the tween ends, so a bubble that is still growing cannot start another video.
    item->SetScale(0, 0);
    item->btn_inner->SetTouchable(false);
    // The callback holds only a reference to the button and checks it, because the view may be
    // gone before the tween ends.
    engine::Ref<engine::GuiButton> inner = item->btn_inner;
    item->TweenScale({1, 1}, kBubblePopSeconds).OnComplete([inner] {
        if (engine::GuiButton* button = inner.get()) button->SetTouchable(true);
    });
    // Done while the bubble is still at scale 0, so the change of piece is not seen.
    SetBubbleType(position, ChristmasSpinBoard::PickBubbleType());
}

// ---- spin board ----

void ChristmasActivityUI::ShowSpinBoard(bool force) {
    com_LouckSpin* board = spinPage();
    if (!board) return;
    ChristmasSpinBoard::GenerateSpinBoard(force);
    // Every call unlocks the spin input, so a caller in the middle of a spin has to lock it again,
    // as StartSpin does.
    SetSpinInputEnabled(true);
    board->com_marker->grp_finished->SetVisible(false);
    const std::vector<ChristmasSpinData> slots = ChristmasSpinBoard::Slots();
    std::optional<int> firstOpen;
    for (size_t i = 0; i < slots.size(); ++i) {
        com_LouckSpinitem* view = slotView(static_cast<int>(i));
        if (!view) continue;
        const int type = slots[i].type;
        view->ctrl_filled->SetSelectedIndex(kFilledSlotPage);
        view->txt_pieceType->SetText(std::to_string(type));
        view->txt_pieceName->SetText(ChristmasSpinBoard::SlotName(type));
        view->ldr_piece->SetURL(ChristmasSpinBoard::PieceIcon(type));
        view->grp_finished->SetVisible(slots[i].finish);
        if (!slots[i].finish && !firstOpen) firstOpen = static_cast<int>(i);
    }
    // The highlight rests on the first unfinished slot: with slots 0 and 1 finished it stands on
    // slot 2. It comes after the loop because MoveHighlightTo copies its texts and picture from
    // the slot's view. With every slot finished it stays where it was.
    if (firstOpen) MoveHighlightTo(*firstOpen);
}

void ChristmasActivityUI::MoveHighlightTo(int index) {
    com_LouckSpin* board = spinPage();
    com_LouckSpinitem* slot = slotView(index);
    if (!board || !slot) return;
    com_LouckSpinitem& marker = *board->com_marker;
    marker.SetPosition(slot->xy());
    // The highlight shows what it stands on, so the picture reads which slot is lit.
    marker.ctrl_filled->SetSelectedIndex(kFilledSlotPage);
    marker.txt_pieceName->SetText(slot->txt_pieceName->text());
    marker.txt_pieceType->SetText(slot->txt_pieceType->text());
    marker.ldr_piece->SetURL(slot->ldr_piece->url());
}

void ChristmasActivityUI::SetSpinInputEnabled(bool enabled) {
    auto* v = binding();
    com_LouckSpin* board = spinPage();
    if (!v || !board) return;
    board->btn_spin->SetEnabled(enabled);
    v->list_pages->SetTouchable(enabled);
}

void ChristmasActivityUI::UpdateRefreshTimer() {
    com_LouckSpin* board = spinPage();
    if (!board) return;
    btn_refresh& button = *board->btn_refresh;
    const int64_t remaining = ChristmasSpinBoard::RefreshSecondsLeft();
    if (remaining > 0) {
        // This runs every frame, so the page and the enabled state are written only when one of
        // them is out of step; the countdown text is written each time.
        if (button.ctrl_countdown->selectedIndex() == kRefreshAvailablePage || button.enabled()) {
            button.ctrl_countdown->SetSelectedIndex(kRefreshCountdownPage);
            button.SetEnabled(false);
        }
        button.txt_countdown->SetText(ZendricCore::TimeMgr::FormatHMS(remaining));
    } else if (button.ctrl_countdown->selectedIndex() == kRefreshCountdownPage || !button.enabled()) {
        button.ctrl_countdown->SetSelectedIndex(kRefreshAvailablePage);
        button.SetEnabled(true);
    }
}

void ChristmasActivityUI::OnRefreshClick() {
    // A running spin blocks the refresh too, because SpinRoutine holds a copy of the slots and a
    // target index that a new board would make stale.
    if (ChristmasSpinBoard::RefreshSecondsLeft() > 0 || IsSpinning()) return;
    // The stamp comes before the timer update, so the button switches to its countdown at once
    // instead of on the next frame.
    ChristmasSpinBoard::StampRefresh();
    UpdateRefreshTimer();
    ShowSpinBoard(true);
}

void ChristmasActivityUI::OnSpinClick() {
    if (IsSpinning()) return;
    // IsSpinning stays false while the video plays, so it is this lock that stops a second click
    // from asking for another one.
    SetSpinInputEnabled(false);
    ctrl().WatchSpinVideo();
}

void ChristmasActivityUI::StartSpin() {
    // At most one routine may move the highlight, so an earlier one is stopped before a new target
    // is picked.
    StopSpin();
    const std::optional<ChristmasSpinBoard::SpinTarget> target =
        ChristmasSpinBoard::PickTargetOfWatchedSpin();
    if (!target) {
        SetSpinInputEnabled(true);
        return;
    }
    if (target->boardReplaced) {
        // The target belongs to a board the views do not show yet, so they are redrawn first.
        // Redrawing unlocks the input, hence the lock right after it.
        ShowSpinBoard(false);
        SetSpinInputEnabled(false);
    }
    // With one slot left to win there is nothing for the highlight to choose between. The slot is
    // paid before the new board is forced, since the index refers to the old one.
    if (target->singleCandidate) {
        FinishSpinSlot(target->index);
        ShowSpinBoard(true);
        return;
    }
    ZendricCore::CoroutineMgr* routines = ZendricCore::CoroutineMgr::Instance();
    // Without a routine manager the highlight cannot run, but the watched video is still paid.
    if (!routines) {
        FinishSpinSlot(target->index);
        return;
    }
    // Set before the routine starts, because the routine itself clears it when it reaches the end.
    owedSlot_ = target->index;
    spin_ = routines->StartRoutine(SpinRoutine(target->index));
}

// Stopping pays nothing and leaves owedSlot_ alone; settling the slot is up to the caller, as in
// OnClose.
void ChristmasActivityUI::StopSpin() {
    if (!spin_) return;
    if (ZendricCore::CoroutineMgr* routines = ZendricCore::CoroutineMgr::Existing())
        routines->StopRoutine(spin_);
    spin_ = {};
}

engine::Routine ChristmasActivityUI::SpinRoutine(int target) {
    com_LouckSpin* board = spinPage();
    const std::vector<ChristmasSpinData> slots = ChristmasSpinBoard::Slots();
    const int count = static_cast<int>(slots.size());
    if (board && count > 0) {
        // The last step lands on the target because whole rounds drop out of the remainder: with 6
        // slots and target 2, total is 26 and 26 % 6 is 2. Step 0 counts as well, so 27 steps are
        // walked.
        const int total = target + kSpinRounds * count;
        board->com_marker->SetVisible(false);
        for (int step = 0; step <= total; ++step) {
            // The delay is worked out before finished slots are skipped, so a skipped step still
            // shortens it. On a first spin it goes from 0.15 to 0.14 at step 0; if slot 0 is
            // finished, the first wait, at slot 1, is 0.13.
            if (step < kSlowingSteps)
                spinStepDelay_ -= kDelayStepDown;
            else if (step < kFastSteps)
                spinStepDelay_ = kFastStepDelay;
            else
                spinStepDelay_ = kLastStepsDelay;
            const int slot = step % count;
            if (slots[static_cast<size_t>(slot)].finish) continue;
            MoveHighlightTo(slot);
            board->com_marker->SetVisible(true);
            if (auto* audio = ZendricCore::AudioMgr::Existing())
                audio->PlayDynamicEffect(GameSoundNames::ChristmasSpin, 0, true);
            co_yield engine::WaitSeconds{spinStepDelay_};
        }
    }
    // Cleared before paying, with no wait in between, so OnClose cannot pay the same slot again.
    owedSlot_.reset();
    FinishSpinSlot(target);
}

void ChristmasActivityUI::FinishSpinSlot(int index) {
    if (!ChristmasSpinBoard::FinishSlot(index)) return;
    if (com_LouckSpinitem* view = slotView(index)) view->grp_finished->SetVisible(true);
    SetSpinInputEnabled(true);
    // Later spins start from this longer delay, so their first step waits 0.29 seconds. The reset
    // is needed because the last spin left the delay at kLastStepsDelay.
    spinStepDelay_ = kLaterSpinStepDelay;
}

void ChristmasActivityUI::ShowRewardGain(const ChristmasRewardData& gain) {
    auto* v = binding();
    if (!v) return;
    com_rewardValueAnim& display = *v->com_rewardGain;
    display.txt_gained->SetText("+" + ZendricCore::ToText(gain.reward));
    display.com_flyingPiece->ldr_piece->SetURL(ChristmasSpinBoard::kPieceIconPrefix +
                                               std::to_string(gain.type));
    // The text and picture are set first, so the transition does not start with those of the
    // previous gain.
    if (display.trans_reward) display.trans_reward->Play();
}

void ChristmasActivityUI::OpenPrivacyPolicy() {
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current())
        channel->openWebPage(AppCommonVOStatic::PrivacyPolicyLink);
}

}  // namespace ProjectApp
