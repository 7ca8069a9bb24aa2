#pragma once
// The prop bar of the board and the use of its three props (Decrease lowers
// a block's number by 1, Increase raises it by 2, Hammer knocks a block out).
//
// Building the system instantiates BarTemplatePath under "[GamePlay]" (the
// world's own object while none is recorded); the bar's children 0 to 2 are
// the buttons of the props of those values, and their UI-root positions go to
// the PropModel (module "PropModel"), which keeps the counts. The bar's child
// "ComboInfoCanvas" shows the fall system's combo target beside the current
// combo, only when the platform channel reports a debug build; otherwise it
// stays hidden.
//
// Prop states: idle -> picked (a button tapped with a count above 0: the
// button pulses, the blocks the prop can act on wiggle, the board's block
// taps come here and its presses and slides do nothing) -> idle again on a
// target tap (the prop is applied and its count drops by one), on a second
// tap of the same button, or on a tap of another button (which then picks
// that prop or opens its window). A tap on a block the prop cannot act on is
// ignored, and so is an Increase the block refuses (its number is at the
// local data's highest): the prop stays picked and is not spent. A tapped
// button whose count is 0 opens the prop window (UICtrlMsg 300235); its grant
// adds 3 and picks the prop. A grant that arrives after the system is gone
// does nothing.
//
// Hammer: a new move sequence starts at once, the block goes 0.3 s later and
// the fall runs 0.6 s later (both on the shared scaled-time timer); a block
// the pool has handed out again meanwhile is left alone. The pooled effect
// HammerEffectPath plays at the block for 3 s, tinted with the colour of the
// block's number.
//
// Listeners (GameWorldMsg 6892, and 6882 / 6881 for the combo panel) and the
// board's prop hooks are released by Dispose or the destructor, so nothing
// reaches a system that is gone. The bar belongs to "[GamePlay]"; the system
// holds it weakly. Main thread only.

#include <functional>
#include <map>
#include <memory>

#include "engine/media/Text.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/time/Timer.h"
#include "game/board/PropButton.h"
#include "game/board/PropType.h"

namespace ProjectApp {

class Block;
class Board;
class GamePlayWorld;
class PropModel;

class PropSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* TAG = "PropSystem";
    static constexpr const char* BarTemplatePath = "Prefab/PropUI/PropBar";
    static constexpr const char* HammerEffectPath = "Prefab/Effect/HammerEffect";
    static constexpr const char* ComboInfoName = "ComboInfoCanvas";
    static constexpr const char* ClickSound = "prop_click";
    static constexpr const char* IncreaseSound = "prop_increase";
    static constexpr const char* DecreaseSound = "prop_decrease";
    static constexpr const char* HammerSound = "prop_hammer";
    static constexpr int IncreaseStep = 2;
    static constexpr int DecreaseStep = -1;
    // What the prop window's grant adds.
    static constexpr int GrantCount = 3;
    static constexpr float HammerRemoveDelay = 0.3f;
    static constexpr float HammerFallDelay = 0.6f;
    static constexpr float HammerEffectSeconds = 3.0f;

    using TargetFilter = std::function<bool(const Block&)>;

    PropSystem(GamePlayWorld& world, Board& board);
    ~PropSystem() override;
    PropSystem(const PropSystem&) = delete;
    PropSystem& operator=(const PropSystem&) = delete;

    void Dispose() override;

    // Every button's count from the stored counts.
    void RefreshCounts();
    // True while a prop is picked and waits for its target.
    bool IsUsingProp() const { return isUsingProp_; }

    // A tap on a prop's button.
    void OnPropClick(PropType type);
    void SelectProp(PropType type);
    void CancelProp();
    // A tap on a block while a prop is picked.
    void OnTargetClick(Block* block);
    // Uses the picked prop on the block; false when the block refused it.
    bool ApplyProp(Block* block);
    void OpenPropWindow(PropType type);
    void OnPropObtained(PropType type);
    // The blocks the prop can act on.
    TargetFilter GetTargetFilter(PropType type) const;
    // "Expect:{expect}, Combo:{combo}" in the combo panel.
    void ShowComboInfo(int expect, int combo);

    // The button of the prop, or null when the bar could not be built.
    PropButton* ButtonOf(PropType type) const;
    // The button of the picked prop, or null.
    PropButton* selectedButton() const { return selectedButton_; }

    engine::Ref<engine::SceneObject> barObject;
    engine::Ref<engine::SceneObject> comboInfoObject;
    engine::Ref<engine::Text> comboInfoText;

private:
    void BuildBar();
    void BuildComboInfo(engine::SceneObject* bar);
    void HammerBlock(Block* block);
    void ClearBoardHooks();
    void RemoveListeners();
    void CancelHammerTasks();
    void OnRefreshCountsMsg(const ZendricCore::Payload& payload);
    void OnSequenceStartMsg(const ZendricCore::Payload& payload);
    void OnMergeStepMsg(const ZendricCore::Payload& payload);
    std::shared_ptr<PropModel> model() const;
    int ExpectCombo() const;

    engine::Ref<GamePlayWorld> gameWorld_;
    Board& board_;
    std::weak_ptr<PropModel> model_;
    std::map<PropType, std::unique_ptr<PropButton>> buttons_;
    PropButton* selectedButton_ = nullptr;
    bool isUsingProp_ = false;
    TargetFilter targetFilter_;
    bool listening_ = false;
    bool comboListening_ = false;
    bool boardHooked_ = false;
    std::vector<ZendricCore::TimerTaskPtr> hammerTasks_;
    // Grants from the prop window hold it weakly: one that comes after the
    // system is gone finds it expired.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ProjectApp
