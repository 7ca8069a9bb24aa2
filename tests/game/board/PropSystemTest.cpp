// The prop bar on a board: which blocks each prop can act on, its effect and
// count, a refused Increase, putting a prop away, the prop window for a prop
// that ran out, the count redraw and the combo panel of debug builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/input/PointerEventData.h"
#include "engine/media/Canvas.h"
#include "engine/media/Render.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/BlockFallSystem.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/EffectSystem.h"
#include "game/board/KVGameConst.h"
#include "game/board/MergeData.h"
#include "game/board/PropModel.h"
#include "game/board/PropSystem.h"
#include "game/board/PropWindowData.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/CameraMgr.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace {

using ProjectApp::Block;
using ProjectApp::EffectSystem;
using ProjectApp::GameWorldMsg;
using ProjectApp::PropModel;
using ProjectApp::PropSystem;
using ProjectApp::PropType;
using ProjectApp::PropWindowData;
using ZendricCore::GameDispatcher;
using ZendricCore::Payload;

// A plain device channel whose debug answer the case gives.
class BuildChannel : public ZendricPlugin::BaseChannel {
public:
    explicit BuildChannel(bool debugBuild) : debugBuild_(debugBuild) {}
    bool debug() override { return debugBuild_; }

private:
    bool debugBuild_;
};

// Calls the block's own listener with the three pointer events of one tap, in the order a real
// press gives them. No raycast takes part, so the result does not depend on the camera or on what
// covers the block.
void Tap(Block* block) {
    engine::PointerEventData e;
    block->clickListener->OnPointerDown(e);
    block->clickListener->OnPointerUp(e);
    block->clickListener->OnPointerClick(e);
}

// The prop system is not made in the constructor but by Build, so that a test can first set the
// layout, the highest number or the channel it is to start with.
class PropSystemTest : public boardtest::BoardFixture {
protected:
    PropSystemTest() {
        model = std::make_shared<PropModel>();
        model->SetModelName(PropModel::kModelName);
        // PropSystem is given just the world and the board, so the model has to be registered
        // under its name before Build for the two to share the same counts.
        ZendricCore::ModuleMgr::Instance().RegisterModel(PropModel::kModelName, model);
        model->Init();
        // Records the path asked for and returns an empty clip, so the tests can tell which sounds
        // were requested without loading audio files.
        ZendricCore::AudioMgr::ClipLoader = [this](const std::string& path) {
            sounds.push_back(path);
            return engine::AudioClipPtr{};
        };
        // windowRecorder is a member with its own initializer, which has run by the time the
        // constructor body starts, so it can be registered here although it is declared last.
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::OpenPropWindow,
                                                              windowRecorder);
        GameDispatcher::Instance().AddPriorityListener(GameWorldMsg::MoveSequenceStart,
                                                       [this](const Payload&) { ++sequenceStarts; });
        GameDispatcher::Instance().AddPriorityListener(GameWorldMsg::BlockNumberChanged,
                                                       [this](const Payload&) { ++numberChanges; });
        // No merge group anywhere, so that a prop's change merges nothing on its own.
        LayOut({
            "1 2 3 4 1",
            "2 3 4 1 2",
            "3 4 1 2 3",
            "4 1 2 3 4",
            "1 2 3 4 1",
        });
    }
    ~PropSystemTest() override {
        // Before the world, whose board and pool the system points into.
        props.reset();
        // ClipLoader is static and its lambda captures this fixture, so it must be cleared before
        // the fixture is gone. The channel is dropped below for the same kind of reason: a debug
        // channel left behind would change what the next test sees.
        ZendricCore::AudioMgr::ClipLoader = nullptr;
        model->Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    // Assigning over a live system would construct the new one before the old one is destroyed,
    // and both would listen for a moment. Tests that build in a loop therefore reset props at the
    // end of each case.
    void Build() { props = std::make_unique<PropSystem>(*world, board()); }
    // Needs Build first, because it refreshes through props. SetCount changes the model alone;
    // without the refresh the buttons would go on showing the old numbers.
    void SetCounts(int decrease, int increase, int hammer) {
        model->SetCount(PropType::Decrease, decrease);
        model->SetCount(PropType::Increase, increase);
        model->SetCount(PropType::Hammer, hammer);
        props->RefreshCounts();
    }
    // Clicks the button's listener directly. The system decides from its state what the click
    // does: pick the prop, put it away, or open the prop window when none is left.
    void TapButton(PropType type) {
        engine::PointerEventData e;
        props->ButtonOf(type)->View()->GetComponent<ZendricCore::ClickListener>()->OnPointerClick(e);
    }
    std::string CountText(PropType type) const {
        return props->ButtonOf(type)->View()->GetComponentInChildren<engine::Text>(true)->text;
    }
    // Whether the block shows the icon of the prop (its wiggle mark).
    static bool ShowsIcon(const Block* block, PropType type) {
        // The icon is found by position: the children of iconHolder have to stand in the order of
        // the PropType values, or a test would look at another prop's icon.
        engine::SceneObject* icon = block->iconHolder->GetChild(static_cast<int>(type));
        return icon && icon->activeSelf();
    }
    // The board as 'T' (shows the prop's icon) and '.' tokens, top row first.
    boardtest::Picture Targets(PropType type) const {
        // Row 0 of the picture is y = 4, so the token at row 1, column 2 comes from the block at
        // (2, 3). An empty cell and a block without the icon both read '.'.
        boardtest::Picture picture;
        for (int row = 0; row < 5; ++row) {
            std::string line;
            for (int x = 0; x < 5; ++x) {
                if (x > 0) line += ' ';
                const Block* block = At(x, 4 - row);
                line += block && ShowsIcon(block, type) ? 'T' : '.';
            }
            picture[static_cast<size_t>(row)] = line;
        }
        return picture;
    }
    // Matches a part of the path, so the folder and the extension of the sound do not matter.
    int SoundCount(const std::string& name) const {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& path) {
            return path.find(name) != std::string::npos;
        }));
    }

    std::shared_ptr<PropModel> model;
    std::unique_ptr<PropSystem> props;
    std::vector<std::string> sounds;
    // Copies of the window data, useCb included, so a test can run a grant later, even after the
    // system that sent it is gone.
    std::vector<PropWindowData> windows;
    // Running totals of the messages heard. Tests note the value just before a tap and compare the
    // difference, so that earlier messages do not count.
    int sequenceStarts = 0;
    int numberChanges = 0;
    ZendricCore::UICtrlDispatcher::Callback windowRecorder = [this](const Payload& payload) {
        if (const auto* data = std::any_cast<PropWindowData>(&payload)) windows.push_back(*data);
    };
};

// The Increase limit follows the largest number on the board, less 2, but does not drop below 3: 9
// gives 7, 5 gives 3, and 4 would give 2 but still gives 3.
TEST_F(PropSystemTest, EachPropMarksExactlyTheBlocksItCanActOn) {
    struct Case {
        const char* label;
        PropType prop;
        boardtest::Picture board;
        boardtest::Picture targets;
    };
    const Case cases[] = {
        {"Increase with 9 the largest: up to 7, no Almighty block",
         PropType::Increase,
         {"9 8 7 6 5", "1 2 3 4 0", "8 9 1 2 3", "7 6 5 4 3", "2 1 0 8 7"},
         {". . T T T", "T T T T .", ". . T T T", "T T T T T", "T T . . T"}},
        {"Increase with 5 the largest: up to 3",
         PropType::Increase,
         {"5 4 3 2 1", "1 2 3 4 5", "3 4 5 1 2", "2 1 5 4 3", "4 3 2 1 5"},
         {". . T T T", "T T T . .", "T . . T T", "T T . . T", ". T T T ."}},
        {"Increase with 4 the largest: still up to 3",
         PropType::Increase,
         {"4 3 2 1 4", "1 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4"},
         {". T T T .", "T T T . T", "T T . T T", "T . T T T", ". T T T ."}},
        {"Decrease: not a 1 nor an Almighty block",
         PropType::Decrease,
         {"1 2 3 4 0", "2 1 0 9 1", "1 1 2 2 1", "5 6 7 8 9", "0 1 1 1 2"},
         {". T T T .", "T . . T .", ". . T T .", "T T T T T", ". . . . T"}},
        {"Hammer: every block, Almighty ones too",
         PropType::Hammer,
         {"1 2 3 4 0", "2 1 0 9 1", "1 1 2 2 1", "5 6 7 8 9", "0 1 1 1 2"},
         {"T T T T T", "T T T T T", "T T T T T", "T T T T T", "T T T T T"}},
    };
    Build();
    // One of each is enough for all five cases, since picking a prop and putting it away spends
    // nothing.
    SetCounts(1, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The board changes after Build, so the marks have to come from the board as it stands
        // when the button is tapped, not from the one the system was built on.
        LayOut(c.board);
        TapButton(c.prop);
        ASSERT_TRUE(props->IsUsingProp());
        EXPECT_EQ(Targets(c.prop), c.targets);
        TapButton(c.prop);
        EXPECT_EQ(Targets(c.prop),
                  (boardtest::Picture{". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}));
    }
}

TEST_F(PropSystemTest, ATapOnATargetAppliesThePropSpendsOneAndPutsThePropAway) {
    struct Case {
        const char* label;
        PropType prop;
        int numberAfter;
        const char* sound;
    };
    // The tapped block is the 3 at (2, 4); no change of it forms a group.
    const Case cases[] = {
        {"Increase raises by 2", PropType::Increase, 5, "prop_increase"},
        {"Decrease lowers by 1", PropType::Decrease, 2, "prop_decrease"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // With a highest number of 9 the rise from 3 to 5 is accepted. A low value would make the
        // block refuse it, as a later test shows with 3.
        localData->SetHighestNumber(9);
        Build();
        SetCounts(2, 2, 2);
        Block* block = At(2, 4);
        ASSERT_EQ(block->Number, 3);
        TapButton(c.prop);
        // Read after the button tap, so that the difference covers the tap on the block alone;
        // exactly one message also means that no merge followed.
        const int changesBefore = numberChanges;
        Tap(block);
        EXPECT_EQ(block->Number, c.numberAfter);
        EXPECT_EQ(numberChanges, changesBefore + 1);
        EXPECT_EQ(SoundCount(c.sound), 1);
        EXPECT_EQ(model->GetCount(c.prop), 1);
        // The test does not refresh here: the system has to redraw its own label after spending
        // one, from 2 to 1.
        EXPECT_EQ(CountText(c.prop), "1");
        EXPECT_FALSE(props->IsUsingProp());
        EXPECT_EQ(props->selectedButton(), nullptr);
        EXPECT_FALSE(ShowsIcon(At(0, 0), c.prop));
        // The other props keep their counts.
        for (PropType other : ProjectApp::PropTypes::All) {
            if (other != c.prop) {
                EXPECT_EQ(model->GetCount(other), 2);
            }
        }
        // Gives what the tap started time to play out before the system goes. The next case then
        // gets a fresh layout, because the block at (2, 4) is no longer a 3.
        RunSeconds(2.0f);
        props.reset();
        sounds.clear();
        LayOut({"1 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4", "1 2 3 4 1"});
    }
}

// The times below add up from the tap: at 0.25 s the block still stands, by 0.35 s it is gone with
// nothing fallen, and by 0.65 s the board is full again. The prop is spent at the tap itself,
// before the block goes.
TEST_F(PropSystemTest, TheHammerStartsASequenceRemovesTheBlockAfterAWhileThenTheBoardFalls) {
    Build();
    SetCounts(0, 0, 1);
    Block* block = At(2, 2);
    ASSERT_EQ(block->Number, 1);
    // The id and the position are noted now because the block is gone when they are compared. The
    // id tells the new block in the cell from the old one even if a pooled object is used again.
    const int id = block->id;
    const engine::Vec3 at = block->View->position();
    TapButton(PropType::Hammer);
    const int startsBefore = sequenceStarts;
    Tap(block);
    EXPECT_EQ(sequenceStarts, startsBefore + 1);
    EXPECT_EQ(SoundCount("prop_hammer"), 1);
    EXPECT_EQ(model->GetCount(PropType::Hammer), 0);
    EXPECT_EQ(CountText(PropType::Hammer), "0");

    RunSeconds(0.25f);
    EXPECT_EQ(At(2, 2), block);
    RunSeconds(0.1f);
    EXPECT_TRUE(block->disposed);
    EXPECT_EQ(At(2, 2), nullptr);
    // The fall has not run yet: the column above still stands where it was.
    EXPECT_NE(At(2, 3), nullptr);
    // 25 cells less the hammered one; a new block has not come in yet.
    EXPECT_EQ(board().GetBlocks().size(), 24u);
    RunSeconds(0.3f);
    EXPECT_EQ(board().GetBlocks().size(), 25u);
    EXPECT_NE(At(2, 2), nullptr);
    EXPECT_NE(At(2, 2)->id, id);

    // The effect shows at the block, tinted with the colour of its number.
    engine::SceneObject* active = EffectSystem::poolsRoot()->FindChild(EffectSystem::ActiveRootName);
    ASSERT_NE(active, nullptr);
    engine::SceneObject* effect = nullptr;
    // Other effects may be active too, so the one with particles is picked out. At 0.65 s it is
    // still on show, well within its 3 s.
    for (engine::SceneObject* child : active->children()) {
        if (child->GetComponentInChildren<engine::ParticleSystem>(true)) effect = child;
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position(), at);
    const auto particles = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
    EXPECT_EQ(particles.size(), 2u);
    // The hammered block was a 1 and its colour is entry 0, so the colour list is indexed by
    // number less one.
    for (const engine::ParticleSystem* system : particles)
        EXPECT_EQ(system->startColor, ProjectApp::KVGameConst::BLOCK_COLORS()[0]);
    // It goes back to its pool after 3 s.
    RunSeconds(2.5f);
    // 0.25 + 0.1 + 0.3 + 2.5 makes 3.15 s since the tap, just past the 3 s of the effect.
    EXPECT_FALSE(effect->activeSelf());
}

// Two limits apply at different moments: the marks use the largest number on the board, 9 here,
// while the block itself checks the saved highest number when it is tapped. A marked block can
// therefore still refuse.
TEST_F(PropSystemTest, AnIncreaseTheBlockRefusesSpendsNothingAndKeepsThePropPicked) {
    // The local data's highest number is 3: a 3 may not rise, though the board allows up to 7.
    LayOut({"9 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4", "1 2 3 4 1"});
    localData->SetHighestNumber(3);
    Build();
    SetCounts(0, 2, 0);
    Block* block = At(2, 4);
    TapButton(PropType::Increase);
    // The icon shows that the 3 passes the board's limit, so the refusal below comes from the
    // block and not from the check for targets.
    ASSERT_TRUE(ShowsIcon(block, PropType::Increase));
    const int changesBefore = numberChanges;
    Tap(block);
    EXPECT_EQ(block->Number, 3);
    EXPECT_EQ(numberChanges, changesBefore);
    EXPECT_EQ(model->GetCount(PropType::Increase), 2);
    EXPECT_EQ(CountText(PropType::Increase), "2");
    EXPECT_TRUE(props->IsUsingProp());

    // A block that may still rise takes it and spends one.
    Block* lower = At(1, 4);
    // The prop is still picked, so no new button tap is needed. The 2 rises to 4 although the
    // saved highest is 3, while the 3 was refused.
    Tap(lower);
    EXPECT_EQ(lower->Number, 4);
    EXPECT_EQ(model->GetCount(PropType::Increase), 1);
    EXPECT_FALSE(props->IsUsingProp());
}

// A 1 is as low as a number block goes: one less would be 0, which stands for an Almighty block.
// The tap must neither spend a Decrease nor put the prop away.
TEST_F(PropSystemTest, ATapOnABlockThePropCannotActOnIsIgnored) {
    Build();
    SetCounts(3, 0, 0);
    Block* one = At(0, 4);
    ASSERT_EQ(one->Number, 1);
    TapButton(PropType::Decrease);
    Tap(one);
    EXPECT_EQ(one->Number, 1);
    EXPECT_EQ(model->GetCount(PropType::Decrease), 3);
    EXPECT_TRUE(props->IsUsingProp());
    // While picked, presses do not select a block for a swap.
    EXPECT_EQ(board().selectedBlock, nullptr);
    EXPECT_EQ(board().pressedBlock, nullptr);
}

TEST_F(PropSystemTest, ASecondTapPutsThePropAwayAndAnotherButtonTakesOver) {
    Build();
    SetCounts(1, 1, 0);
    TapButton(PropType::Decrease);
    ASSERT_TRUE(props->IsUsingProp());
    EXPECT_TRUE(props->ButtonOf(PropType::Decrease)->IsPulsing());

    TapButton(PropType::Decrease);
    EXPECT_FALSE(props->IsUsingProp());
    EXPECT_FALSE(props->ButtonOf(PropType::Decrease)->IsPulsing());
    // Compared exactly, because putting the prop away has to restore the rest scale of 1.2
    // wherever in the pulse the tap fell.
    EXPECT_EQ(props->ButtonOf(PropType::Decrease)->View()->localScale(), engine::Vec3::One() * 1.2f);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(model->GetCount(PropType::Decrease), 1);
    // An empty onBlockClick hands taps back to the board's ordinary selection.
    EXPECT_FALSE(static_cast<bool>(board().onBlockClick));

    // Picked Decrease, then Increase: Increase is picked and Decrease put away.
    TapButton(PropType::Decrease);
    TapButton(PropType::Increase);
    EXPECT_TRUE(props->IsUsingProp());
    EXPECT_EQ(props->selectedButton(), props->ButtonOf(PropType::Increase));
    EXPECT_FALSE(props->ButtonOf(PropType::Decrease)->IsPulsing());
    // The block at (1, 4) is a 2, a target of Decrease and of Increase alike, so the change of
    // icon can be seen on one block.
    EXPECT_FALSE(ShowsIcon(At(1, 4), PropType::Decrease));
    EXPECT_TRUE(ShowsIcon(At(1, 4), PropType::Increase));

    // Picked Increase, then Hammer with none left: Increase is put away and the window opens.
    TapButton(PropType::Hammer);
    EXPECT_FALSE(props->IsUsingProp());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].propType, PropType::Hammer);
    // Five button taps so far, five clicks: the sound also plays when a tap puts a prop away or
    // opens the window.
    EXPECT_EQ(SoundCount("prop_click"), 5);
}

TEST_F(PropSystemTest, ARunOutPropOpensTheWindowWhoseGrantGivesThreeAndPicksIt) {
    Build();
    SetCounts(1, 0, 1);
    TapButton(PropType::Increase);
    EXPECT_FALSE(props->IsUsingProp());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].propType, PropType::Increase);
    ASSERT_TRUE(static_cast<bool>(windows[0].useCb));

    // Stands in for the window granting the prop. The count goes from 0 to 3, and Increase is
    // picked without another tap on its button.
    windows[0].useCb();
    EXPECT_EQ(model->GetCount(PropType::Increase), 3);
    EXPECT_EQ(CountText(PropType::Increase), "3");
    EXPECT_TRUE(props->IsUsingProp());
    EXPECT_EQ(props->selectedButton(), props->ButtonOf(PropType::Increase));
    EXPECT_EQ(windows.size(), 1u);

    // A grant that arrives once the system is gone grants nothing.
    TapButton(PropType::Increase);
    // Set without a refresh, so the label still reads 1. The window opens all the same, because
    // the button's tap goes by the model's count.
    model->SetCount(PropType::Hammer, 0);
    TapButton(PropType::Hammer);
    ASSERT_EQ(windows.size(), 2u);
    props.reset();
    windows[1].useCb();
    EXPECT_EQ(model->GetCount(PropType::Hammer), 0);
}

TEST_F(PropSystemTest, CountsFollowTheModelOnRefreshAndButtonPositionsAreRecorded) {
    // The UI-root points come through the board camera.
    ProjectApp::CameraMgr::Instance().Init();
    Build();
    SetCounts(4, 0, 7);
    EXPECT_EQ(CountText(PropType::Decrease), "4");
    EXPECT_EQ(CountText(PropType::Increase), "0");
    EXPECT_EQ(CountText(PropType::Hammer), "7");
    model->SetCount(PropType::Increase, 2);
    // The label keeps the old 0 until RefreshPropCounts arrives; code that changes the model has
    // to send that message for the bar to follow.
    EXPECT_EQ(CountText(PropType::Increase), "0");
    GameDispatcher::Instance().Dispatch(GameWorldMsg::RefreshPropCounts, Payload{});
    EXPECT_EQ(CountText(PropType::Increase), "2");

    // The bar's three buttons stand apart, so their recorded points differ.
    const engine::Vec3 decrease = model->GetButtonPosition(PropType::Decrease);
    const engine::Vec3 increase = model->GetButtonPosition(PropType::Increase);
    const engine::Vec3 hammer = model->GetButtonPosition(PropType::Hammer);
    EXPECT_NE(decrease, increase);
    EXPECT_NE(increase, hammer);
}

TEST_F(PropSystemTest, TheComboPanelShowsOnlyInADebugBuild) {
    struct Case {
        const char* label;
        std::optional<bool> debugBuild;  // none: no channel at all
        bool shown;
    };
    const Case cases[] = {
        {"no channel", std::nullopt, false},
        {"release build", false, false},
        {"debug build", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the channel of the case before, so that the first case has none. The new one has
        // to be in place before Build, since the panel's state is checked straight after it.
        ZendricPlugin::Channel::Dispose();
        if (c.debugBuild) ZendricPlugin::Channel::Init(std::make_unique<BuildChannel>(*c.debugBuild));
        Build();
        engine::SceneObject* panel = props->comboInfoObject.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->activeSelf(), c.shown);
        engine::Text* text = props->comboInfoText.get();
        ASSERT_NE(text, nullptr);
        // A marker: if it is still there after the messages, the hidden panel's text was not
        // written to.
        text->text = "before";
        GameDispatcher::Instance().Dispatch(GameWorldMsg::MoveSequenceStart, Payload{});
        // Read after the dispatch, so that it is the value in force once the sequence has started.
        const int expect = world->blockFallSys->ExpectCombo;
        EXPECT_EQ(text->text, c.shown ? "Expect:" + std::to_string(expect) + ", Combo:0" : "before");
        // The 2 that leads the merge data is the combo the panel shows, in place of the 0 from the
        // start of the sequence.
        GameDispatcher::Instance().Dispatch(GameWorldMsg::MergeStepDone,
                                            Payload(ProjectApp::MergeData{2, {1, 1}}));
        EXPECT_EQ(text->text, c.shown ? "Expect:" + std::to_string(expect) + ", Combo:2" : "before");
        props.reset();
    }
}

TEST_F(PropSystemTest, NothingReachesASystemThatIsGone) {
    Build();
    SetCounts(1, 1, 1);
    TapButton(PropType::Decrease);
    ASSERT_TRUE(props->IsUsingProp());
    // Fetched while the system lives, because ButtonOf goes through props; the view itself
    // outlasts the system.
    engine::SceneObject* decreaseView = props->ButtonOf(PropType::Decrease)->View();
    props.reset();

    // The bar stays with "[GamePlay]"; its clicks and the count message find no system.
    engine::PointerEventData e;
    decreaseView->GetComponent<ZendricCore::ClickListener>()->OnPointerClick(e);
    GameDispatcher::Instance().Dispatch(GameWorldMsg::RefreshPropCounts, Payload{});
    EXPECT_TRUE(windows.empty());
    // The board takes its ordinary input again: a tap selects the block.
    Block* block = At(1, 1);
    EXPECT_FALSE(ShowsIcon(block, PropType::Decrease));
    Tap(block);
    // Had the system left its click handler on the board, the tap would have gone there and no
    // block would be selected.
    EXPECT_EQ(board().selectedBlock, block);
    EXPECT_EQ(model->GetCount(PropType::Decrease), 1);
}

TEST_F(PropSystemTest, ThePickedButtonPulsesBetweenItsRestScaleAnd1Point4) {
    Build();
    SetCounts(0, 0, 2);
    engine::SceneObject* view = props->ButtonOf(PropType::Hammer)->View();
    ASSERT_NEAR(view->localScale().x, 1.2f, 1e-4f);
    TapButton(PropType::Hammer);
    // 0.12 * 60 + 0.5 is 7.7, cut to 7 frames, or about 0.117 s at 60 frames a second. The count
    // falls a little short of the 0.12 s half pulse, which the tolerance of 0.03 allows for.
    RunFrames(static_cast<int>(0.12f * 60 + 0.5f));
    EXPECT_NEAR(view->localScale().x, 1.4f, 0.03f);
    RunFrames(static_cast<int>(0.12f * 60 + 0.5f));
    EXPECT_NEAR(view->localScale().x, 1.2f, 0.03f);
    // It goes on until the prop is put away.
    RunSeconds(1.0f);
    EXPECT_TRUE(props->ButtonOf(PropType::Hammer)->IsPulsing());
    TapButton(PropType::Hammer);
    EXPECT_EQ(view->localScale(), engine::Vec3::One() * 1.2f);
    // Runs on past several pulse lengths to show that the pulse has ended, and was not merely set
    // back to 1.2 for one frame.
    RunSeconds(0.5f);
    EXPECT_EQ(view->localScale(), engine::Vec3::One() * 1.2f);
}

}  // namespace
