#pragma once
// The engine's immediate-mode GUI, for tools that draw themselves every frame
// (the developer console, the performance overlay) rather than keep screens.
//
// Components draw from their OnGUI hook, which the host runs once a frame
// after LateUpdate while this GUI exists (one per host, on the UI stage's
// object, made on first use: a component that draws asks for it when it
// starts, so that its first pass comes). A call draws a control and answers at once:
// `Button` whether it was pressed, `Toggle` the switch's new state, `Window`
// where the window now lies. What a pass draws is what shows until the next
// pass; a window or control that a pass no longer draws is gone.
//
// On the headless host the drawing is made of toolkit objects in the stage's
// front layer, `kLayerName`, kept in front of every other layer: a window is
// a screen named by its title, its controls are its members in drawing
// order, and controls drawn outside any window lie loose in the layer. So the
// text picture lists them first, as a phone draws them over everything, and a
// touch or a picture's click reaches them as any button. A press lands on the
// next pass, the one that asks the button again; a pass that answered a press
// is followed at once by a repaint pass, so the frame shows what it changed. Controls are matched to the
// earlier pass's by their place in the drawing order, so a control that keeps
// its place keeps its object (and a touch aimed at it) from pass to pass.
//
// How a control reads on the picture: a button "[text]"; a toggle and a tab
// are switches, "[text: on]"; a label its text. A button, toggle or tab drawn
// in a signal colour (red, yellow or green content colour) names it after its
// text, "[FPS:60 red]", as does a label placed on the screen by itself, since
// the picture has no colours. A label in a window is read without its colour:
// what it says must tell it. Every control keeps its colour for those who read
// the drawing (Drawn).
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class GuiButton;
class GuiComponent;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

enum class ImmediateControlKind { Button, Toggle, Tab, Label };

// One control as the last pass drew it.
struct DrawnControl {
    ImmediateControlKind kind = ImmediateControlKind::Label;
    std::string text;
    GuiColor color;
    // A toggle's state, a tab's being current; false for the others.
    bool on = false;
    // The title of the window it was drawn in; empty outside windows.
    std::string window;
};

class ImmediateGui : public Component {
public:
    static constexpr const char* kLayerName = "Overlay";
    static constexpr float kRowHeight = 20;
    static constexpr int kLayerSortingOrder = 1 << 20;

    static GuiColor Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static GuiColor Red() { return {1, 0, 0, 1}; }
    static GuiColor Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static GuiColor Green() { return {0, 1, 0, 1}; }
    // The word a signal colour is named by on the picture; empty for others.
    static std::string SignalWord(GuiColor color);

    // The current host's GUI, made on first use (with the host's UI stage).
    static ImmediateGui& Instance();
    // The current host's GUI, or null.
    static ImmediateGui* Find();

    ~ImmediateGui() override;
    void Awake() override;
    void OnDestroy() override;

    // Drawing, from an OnGUI hook. `fill` draws the window's content; the
    // window answers its rectangle (the headless screen has no dragging).
    GuiRect Window(int id, GuiRect rect, std::string_view title, const std::function<void()>& fill);
    bool Button(std::string_view text);
    // Answers the state after this pass: `on`, or the other state once pressed.
    bool Toggle(bool on, std::string_view text);
    // A button of a tab row that reads as current or not; answers whether it was pressed.
    bool Tab(bool current, std::string_view text);
    void Label(std::string_view text);
    // A label at a place of the screen, outside any window.
    void Label(GuiRect rect, std::string_view text);
    // A label of rich text: its size, colour, bold and italic tags are markup
    // and are not shown.
    void RichLabel(std::string_view text);
    // The text a rich text shows, without its markup.
    static std::string WithoutMarkup(std::string_view richText);
    // The colour the next controls are drawn in (white at the start of a pass).
    void SetContentColor(GuiColor color) { contentColor_ = color; }
    GuiColor contentColor() const { return contentColor_; }

    // What the last finished pass drew, in drawing order.
    const std::vector<DrawnControl>& Drawn() const { return drawn_; }
    // The front layer the drawing is made in; null before the first pass.
    GuiComponent* layer() const;

private:
    struct Slot;
    struct Container;

    void BeginPass();
    // Whether the pass answered a press (and so asks for a repaint).
    bool EndPass();
    Slot& Draw(ImmediateControlKind kind, std::string_view text, bool on);
    // Whether the slot was pressed since it was last asked; the press is used up.
    bool Answer(Slot& slot);
    Container& WindowContainer(int id);

    Ref<GuiObject> layer_;
    std::unique_ptr<Container> loose_;
    std::vector<std::unique_ptr<Container>> windows_;
    Container* current_ = nullptr;
    GuiColor contentColor_;
    std::vector<DrawnControl> drawing_;
    std::vector<DrawnControl> drawn_;
    bool inPass_ = false;
    bool answeredPress_ = false;
};

}  // namespace engine
