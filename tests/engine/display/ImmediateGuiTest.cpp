/*
 * Drives the immediate-mode GUI through whole frames and checks it by the text picture, the
 * stage's objects and the list of drawn controls. A Drawer plays the tool: a GUI pass calls its
 * OnGUI, which runs whatever draw function the test has set. ImmediateGui::Instance() brings the
 * GUI into being, so a test calls it before the first frame it wants drawn. A press goes through
 * the stage to a drawn button and is answered by the next pass, so its effect shows only after
 * another Frame().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/scene/Host.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

// A tool that draws itself every pass, as the developer console does.
class Drawer : public Component {
public:
    std::function<void(ImmediateGui&)> draw;
    int passes = 0;
    void OnGUI() override {
        ++passes;
        // A pass counts even when no draw function is set, so passes can be counted with nothing
        // drawn.
        if (draw) draw(ImmediateGui::Instance());
    }
};

class ImmediateGuiTest : public qxtest::HostTest {
protected:
    // The tool is created before any GUI exists, which lets the first test observe a frame without
    // a pass.
    ImmediateGuiTest() { drawer = host->CreateObject("Tools")->AddComponent<Drawer>(); }

    // The picture's UI area, trimmed at the right, without the rows left empty.
    std::vector<std::string> UiRows() const {
        const TextScreen screen(100, 24);
        std::vector<std::string> rows;
        for (const std::string& line : screen.Render(GuiStage::Instance().root())) {
            std::string ui = line.substr(0, static_cast<size_t>(screen.uiCols()));
            // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
            // row is erased and then skipped.
            ui.erase(ui.find_last_not_of(' ') + 1);
            if (!ui.empty()) rows.push_back(ui);
        }
        return rows;
    }

    static GuiButton* ButtonTitled(GuiComponent& holder, const std::string& title) {
        for (GuiObject* child : holder.children()) {
            // The search is depth first and returns the first match. A button with another title
            // is still searched inside when it is a component.
            if (auto* button = dynamic_cast<GuiButton*>(child); button && button->title() == title) return button;
            if (auto* inner = dynamic_cast<GuiComponent*>(child)) {
                if (GuiButton* found = ButtonTitled(*inner, title)) return found;
            }
        }
        return nullptr;
    }
    void Press(const std::string& title) {
        GuiComponent* layer = ImmediateGui::Instance().layer();
        // The layer is null until something has been drawn, so a frame that draws the button has
        // to come before the press.
        ASSERT_NE(layer, nullptr);
        GuiButton* button = ButtonTitled(*layer, title);
        ASSERT_NE(button, nullptr) << title;
        ASSERT_TRUE(GuiStage::Instance().TapObject(button)) << title;
    }

    Drawer* drawer = nullptr;
};

TEST_F(ImmediateGuiTest, WithoutTheGuiNoDrawerRunsAndWithItEachRunsOnceAFrameUntilTheGuiGoes) {
    Frame();
    EXPECT_EQ(drawer->passes, 0);
    ImmediateGui& gui = ImmediateGui::Instance();
    Frame();
    Frame();
    EXPECT_EQ(drawer->passes, 2);
    EXPECT_TRUE(host->hasGuiPass());

    drawer->draw = [](ImmediateGui& g) { g.Window(0, {0, 0, 200, 100}, "Tools", [&g] { g.Label("ready"); }); };
    Frame();
    ASSERT_NE(gui.layer(), nullptr);
    // A Ref can be asked whether its object still lives after the GUI is destroyed, which a plain
    // pointer could not answer.
    const Ref<GuiObject> layer = gui.layer()->ref();
    host->Destroy(&gui);
    Frame();
    Frame();
    // Two passes without a draw function and one with it make 3; the two frames after Destroy add
    // none.
    EXPECT_EQ(drawer->passes, 3);
    EXPECT_FALSE(host->hasGuiPass());
    EXPECT_FALSE(layer.alive()) << "the drawing stays on the stage after its GUI went";
}

TEST_F(ImmediateGuiTest, APressLandsOnceOnTheNextPassAndAToggleReadsItsNewState) {
    int reloads = 0;
    bool sound = false;
    int tab = 0;
    drawer->draw = [&](ImmediateGui& g) {
        g.Window(0, {0, 0, 200, 100}, "Tools", [&] {
            if (g.Button("Reload")) ++reloads;
            // Toggle takes the current state and returns the one after any press, so the result
            // has to be stored for the next pass to draw it.
            sound = g.Toggle(sound, "Sound");
            for (int i = 0; i < 2; ++i) {
                // A press on "Memory" changes tab when "Log" has already been drawn as on in this
                // pass. The repaint in the same frame corrects that, which is why the later
                // picture reads "[Log: off]".
                if (g.Tab(tab == i, i == 0 ? "Log" : "Memory")) tab = i;
            }
        });
    };
    ImmediateGui::Instance();
    Frame();
    EXPECT_EQ(UiRows(), (std::vector<std::string>{"Tools", "  [Reload]  [Sound: off]  [Log: on]  [Memory: off]"}));

    Press("Reload");
    EXPECT_EQ(reloads, 0) << "a press is answered by the pass that asks the button";
    const int passesBefore = drawer->passes;
    Frame();
    EXPECT_EQ(drawer->passes, passesBefore + 2) << "a pass that answered a press is repainted in its frame";
    Frame();
    // Three passes have run since the press, yet the count is 1: the repaint and the next frame do
    // not see the press again.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(drawer->passes, passesBefore + 3);

    Press("Sound");
    Press("Memory");
    Frame();
    EXPECT_TRUE(sound);
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(UiRows()[1], "  [Reload]  [Sound: on]  [Log: off]  [Memory: on]")
        << "the frame of the presses shows what they changed";
    const std::vector<DrawnControl>& drawn = ImmediateGui::Instance().Drawn();
    // The frame ran two passes over four controls, and the list holds 4, not 8: it describes one
    // pass.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].kind, ImmediateControlKind::Toggle);
    EXPECT_TRUE(drawn[1].on);
    EXPECT_EQ(drawn[1].window, "Tools");
}

TEST_F(ImmediateGuiTest, TheDrawingIsListedInFrontOfLayersAddedLaterWithItsSignalColoursNamed) {
    drawer->draw = [](ImmediateGui& g) {
        g.Window(0, {0, 0, 200, 100}, "Console", [&g] {
            // The colour applies to the controls that follow until it is set again, so the button
            // and the "[Error] " label are both red.
            g.SetContentColor(ImmediateGui::Red());
            g.Button("FPS:60");
            g.Label("[Error] ");
            g.SetContentColor(GuiColor::White());
            g.Label("saved");
        });
        g.SetContentColor(ImmediateGui::Green());
        g.Label({50, 1200, 720, 100}, "FPS:60 12M");
    };
    ImmediateGui::Instance();
    Frame();
    GuiStage& stage = GuiStage::Instance();
    auto* gameLayer = stage.Create<GuiComponent>();
    gameLayer->SetName("Normal");
    // The last child of the root lies in front, so this layer goes over the drawing until the next
    // frame puts the drawing first again.
    stage.root().AddChild(gameLayer);
    auto* screen = stage.Create<GuiComponent>();
    screen->SetName("TopBarUI");
    gameLayer->AddChild(screen);
    Frame();
    // The loose line was drawn after the window, so it lies in front of it.
    EXPECT_EQ(UiRows(), (std::vector<std::string>{"Overlay", "  FPS:60 12M green", "Console",
                                                  "  [FPS:60 red]  [Error]  saved", "TopBarUI"}));
    const std::vector<DrawnControl>& drawn = ImmediateGui::Instance().Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].color, ImmediateGui::Red());
    // The label drawn outside a window carries an empty window name; the picture lists it under
    // "Overlay".
    EXPECT_EQ(drawn[3].window, "");
}

TEST_F(ImmediateGuiTest, WhatAPassNoLongerDrawsIsGoneAndAControlKeepingItsPlaceKeepsItsObject) {
    bool open = true;
    bool asLabel = false;
    drawer->draw = [&](ImmediateGui& g) {
        if (!open) return;
        g.Window(3, {0, 0, 200, 100}, "Tools", [&] {
            g.Button("Reload");
            if (asLabel) {
                g.Label("Clear");
            } else {
                g.Button("Clear");
                g.Toggle(false, "Sound");
            }
        });
    };
    ImmediateGui& gui = ImmediateGui::Instance();
    Frame();
    const Ref<GuiObject> reload = ButtonTitled(*gui.layer(), "Reload")->ref();
    const Ref<GuiObject> clear = ButtonTitled(*gui.layer(), "Clear")->ref();
    // The second place changes from a button to a label, while "Reload" in the first place is
    // drawn as before.
    asLabel = true;
    Frame();
    EXPECT_TRUE(reload.alive());
    EXPECT_EQ(ButtonTitled(*gui.layer(), "Reload"), reload.get());
    EXPECT_FALSE(clear.alive()) << "a control of another kind in the place gets its own object";
    EXPECT_EQ(UiRows(), (std::vector<std::string>{"Tools", "  [Reload]  Clear"}))
        << "what was drawn after a changed place is gone with it";

    // The draw function now returns before it opens the window, so the pass draws nothing and the
    // earlier objects go.
    open = false;
    Frame();
    EXPECT_FALSE(reload.alive());
    EXPECT_TRUE(UiRows().empty());
}

// Only complete tags of a known kind are dropped. An unknown name, a "<size=>" without a value and
// a tag that is not closed stay as plain text.
TEST(ImmediateGuiMarkupTest, RichTextShowsWithoutItsMarkupOnly) {
    const struct {
        const char* rich;
        const char* shown;
    } cases[] = {
        {"<size=50><color=blue>5s</color></size>", "5s"},
        {"<b>bold</b> and <i>slanted</i>", "bold and slanted"},
        {"a < b > c", "a < b > c"},
        {"<unknown>text</unknown>", "<unknown>text</unknown>"},
        {"<size=>empty", "<size=>empty"},
        {"open <size=50", "open <size=50"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ImmediateGui::WithoutMarkup(c.rich), c.shown) << c.rich;
}

}  // namespace
