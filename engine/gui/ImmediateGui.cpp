/*
 * Maps each pass's draw calls onto toolkit objects kept from the pass before, so an unchanged
 * drawing makes no new objects. BeginPass rewinds the containers' cursors, Draw takes the slot at
 * the cursor or rebuilds from there, and EndPass disposes what the cursor did not reach. A click
 * only marks its slot; the mark waits until the control is next drawn, when Answer uses it up and
 * has EndPass ask for a repaint. Meanwhile drawing_ records the pass and becomes drawn_ at its
 * end.
 */
#include "engine/gui/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace {

// The switch pages the text picture reads as ": on" and ": off".
constexpr const char* kSwitchController = "switch";
constexpr const char* kOnPage = "on";
constexpr const char* kOffPage = "off";
// A control without a text is named by its kind, the word the picture falls back to.
const char* KindWord(ImmediateControlKind kind) {
    switch (kind) {
        case ImmediateControlKind::Button: return "button";
        case ImmediateControlKind::Toggle: return "toggle";
        case ImmediateControlKind::Tab: return "tab";
        case ImmediateControlKind::Label: return "label";
    }
    return "control";
}

bool Near(float a, float b) { return std::abs(a - b) < 0.02f; }
// Alpha is not compared, so a half-transparent red still counts as red.
bool Same(GuiColor a, GuiColor b) { return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b); }

}  // namespace

// One place in a container's drawing order. Slots are held by pointer so that their address
// survives growth of the vector; the click listener made in Draw keeps that address.
struct ImmediateGui::Slot {
    ImmediateControlKind kind;
    Ref<GuiObject> object;
    // A press since the pass that last asked the control.
    bool pressed = false;
};

// During a pass, slots before `cursor` are already drawn, and those from it on are left over from
// the earlier pass until Draw reuses them or EndPass trims them.
struct ImmediateGui::Container {
    int id = 0;
    // The window's screen, or the layer for loose controls.
    Ref<GuiObject> holder;
    std::vector<std::unique_ptr<Slot>> slots;
    size_t cursor = 0;
    bool drawnThisPass = false;
    std::string title;
};

std::string ImmediateGui::SignalWord(GuiColor color) {
    if (Same(color, Red())) return "red";
    if (Same(color, Yellow())) return "yellow";
    if (Same(color, Green())) return "green";
    return {};
}

ImmediateGui& ImmediateGui::Instance() {
    if (ImmediateGui* gui = Find()) return *gui;
    return *GuiStage::Instance().owner()->AddComponent<ImmediateGui>();
}

// The host is checked first, so the stage is looked up only when there is a current host.
ImmediateGui* ImmediateGui::Find() {
    GuiStage* stage = Host::TryCurrent() ? GuiStage::Find() : nullptr;
    return stage ? stage->owner()->GetComponent<ImmediateGui>() : nullptr;
}

// Defined here because deleting the unique_ptr members needs the full Slot and Container types.
ImmediateGui::~ImmediateGui() = default;

void ImmediateGui::Awake() {
    Host& host = owner()->host();
    host.SetGuiPass({[this] { BeginPass(); }, [this] { return EndPass(); }});
}

// The host's callbacks capture `this`, so they are withdrawn before anything they use is torn
// down.
void ImmediateGui::OnDestroy() {
    owner()->host().SetGuiPass({});
    if (GuiObject* layer = layer_.get()) layer->Dispose();
    windows_.clear();
    loose_.reset();
}

// The cast holds because BeginPass, the one place that sets layer_, stores a GuiComponent.
GuiComponent* ImmediateGui::layer() const { return static_cast<GuiComponent*>(layer_.get()); }

void ImmediateGui::BeginPass() {
    GuiStage* stage = GuiStage::Find();
    if (!stage) return;
    if (!layer_) {
        auto* layer = stage->Create<GuiComponent>();
        layer->SetName(kLayerName);
        // Drawn over everything, the UI's sorted layers included.
        layer->SetSortingOrder(kLayerSortingOrder);
        layer->SetSize(stage->root().width(), stage->root().height());
        stage->root().AddChild(layer);
        layer_ = layer->ref();
        // A new layer starts with fresh containers, since slots of earlier ones would refer to
        // controls that are not in it.
        loose_ = std::make_unique<Container>();
        loose_->holder = layer_;
        windows_.clear();
    }
    // Layers of the same order added since stay behind it.
    GuiRoot& root = stage->root();
    if (root.GetChildIndex(layer()) != root.numChildren() - 1) root.SetChildIndex(layer(), root.numChildren() - 1);
    for (auto& window : windows_) {
        window->drawnThisPass = false;
        window->cursor = 0;
    }
    // loose_ is made together with layer_, so it exists by now.
    loose_->cursor = 0;
    current_ = nullptr;
    contentColor_ = GuiColor::White();
    drawing_.clear();
    inPass_ = true;
    answeredPress_ = false;
}

// Without a pass begun it changes nothing, so the earlier drawing stays on show.
bool ImmediateGui::EndPass() {
    if (!inPass_) return false;
    inPass_ = false;
    current_ = nullptr;
    // A container that had five slots but drew three loses slots 3 and 4. Objects are disposed
    // before their slots are freed, because a button's listener points into its slot.
    const auto trim = [](Container& container) {
        for (size_t i = container.cursor; i < container.slots.size(); ++i) {
            if (GuiObject* object = container.slots[i]->object.get()) object->Dispose();
        }
        container.slots.resize(container.cursor);
    };
    if (loose_) trim(*loose_);
    for (auto it = windows_.begin(); it != windows_.end();) {
        Container& window = **it;
        if (window.drawnThisPass && window.holder) {
            trim(window);
            ++it;
            continue;
        }
        // The window's controls are children of this screen, so they are not disposed one by one.
        if (GuiObject* holder = window.holder.get()) holder->Dispose();
        it = windows_.erase(it);
    }
    // Drawn() changes only here, so code that reads it during a pass sees the last finished one. A
    // moved-from vector has no guaranteed content, hence the clear.
    drawn_ = std::move(drawing_);
    drawing_.clear();
    return answeredPress_;
}

// A container whose screen is gone is passed over even if its id matches; EndPass erases it for
// its empty holder.
ImmediateGui::Container& ImmediateGui::WindowContainer(int id) {
    for (auto& window : windows_) {
        if (window->id == id && window->holder) return *window;
    }
    auto window = std::make_unique<Container>();
    window->id = id;
    auto* screen = GuiStage::Instance().Create<GuiComponent>();
    layer()->AddChild(screen);
    window->holder = screen->ref();
    windows_.push_back(std::move(window));
    return *windows_.back();
}

GuiRect ImmediateGui::Window(int id, GuiRect rect, std::string_view title, const std::function<void()>& fill) {
    if (!inPass_ || !layer_) {
        EngineLog::Error("[ImmediateGui]Window drawn outside a GUI pass");
        return rect;
    }
    // There is one current_, not a stack: the end of an inner window would leave the outer one's
    // remaining controls loose in the layer.
    if (current_) {
        EngineLog::Error("[ImmediateGui]Window drawn inside another window");
        return rect;
    }
    Container& window = WindowContainer(id);
    window.drawnThisPass = true;
    // Matters when an id is drawn twice in one pass: the second drawing takes over the slots from
    // the top.
    window.cursor = 0;
    window.title = std::string(title);
    GuiObject* screen = window.holder.get();
    screen->SetName(window.title);
    screen->SetXY(rect.x, rect.y);
    screen->SetSize(rect.width, rect.height);
    // Set only while `fill` runs; this is how Draw knows which container a control belongs to.
    current_ = &window;
    if (fill) fill();
    current_ = nullptr;
    return rect;
}

// Callers must have checked inPass_ and layer_ first.
ImmediateGui::Slot& ImmediateGui::Draw(ImmediateControlKind kind, std::string_view text, bool on) {
    Container& container = current_ ? *current_ : *loose_;
    const size_t index = container.cursor++;
    // If Button, Label, Toggle becomes Button, Toggle, the mismatch at index 1 drops both the
    // label and the old toggle, with any press waiting on it, and a new toggle is made there.
    if (index < container.slots.size() &&
        (container.slots[index]->kind != kind || !container.slots[index]->object)) {
        // The drawing changed from here on: what the earlier pass drew after this place goes too,
        // so that the new controls are added in their drawing order.
        for (size_t later = index; later < container.slots.size(); ++later) {
            if (GuiObject* object = container.slots[later]->object.get()) object->Dispose();
        }
        container.slots.resize(index);
    }
    auto* holder = static_cast<GuiComponent*>(container.holder.get());
    // Appending lands exactly at `index`, since each earlier draw into this container either found
    // its slot or added one.
    if (index >= container.slots.size()) {
        auto slot = std::make_unique<Slot>();
        slot->kind = kind;
        GuiStage& stage = GuiStage::Instance();
        GuiObject* object = nullptr;
        if (kind == ImmediateControlKind::Label) {
            object = stage.Create<GuiTextField>();
        } else {
            auto* button = stage.Create<GuiButton>();
            // The page shown is set from `on` at each draw, so a click has only to mark the slot.
            button->SetChangeStateOnClick(false);
            if (kind != ImmediateControlKind::Button) button->AddController(kSwitchController, {kOffPage, kOnPage});
            Slot* pressedSlot = slot.get();
            // The slot outlives its object: dropping a slot disposes the object, and its listener with it.
            button->onClick().Add([pressedSlot] { pressedSlot->pressed = true; });
            object = button;
        }
        object->SetName(KindWord(kind));
        holder->AddChild(object);
        slot->object = object->ref();
        container.slots.push_back(std::move(slot));
    }
    Slot& slot = *container.slots[index];
    GuiObject* object = slot.object.get();
    // Rows start one height down: index 0 lies at y 20, index 2 at y 60.
    object->SetXY(0, kRowHeight * static_cast<float>(index + 1));
    object->SetSize(holder->width(), kRowHeight);
    // An empty loose label is left out, or it would show a bare colour word.
    const bool namesColor = kind != ImmediateControlKind::Label || (!current_ && !text.empty());
    const std::string signal = namesColor ? SignalWord(contentColor_) : std::string();
    // Spaces at the ends only move what follows on a phone's line; the picture spaces its entries itself.
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    std::string shown(trimmed);
    // In red, " FPS:60 " shows as "FPS:60 red"; a button without text shows just "red".
    if (!signal.empty()) shown += shown.empty() ? signal : " " + signal;
    if (auto* button = dynamic_cast<GuiButton*>(object)) {
        button->SetTitle(shown);
        button->SetTitleColor(contentColor_);
        // Plain buttons were given no switch controller, so the lookup finds one only for toggles
        // and tabs.
        if (GuiController* onOff = button->GetController(kSwitchController))
            onOff->SetSelectedPage(on ? kOnPage : kOffPage, false);
    } else if (auto* label = dynamic_cast<GuiTextField*>(object)) {
        label->SetText(shown);
        label->SetColor(contentColor_);
    }
    // Records the caller's text untrimmed and without the colour word.
    drawing_.push_back({kind, std::string(text), contentColor_, on, current_ ? current_->title : std::string()});
    return slot;
}

// Reading and clearing in one step answers a press once; several clicks between two passes count
// as one.
bool ImmediateGui::Answer(Slot& slot) {
    if (!std::exchange(slot.pressed, false)) return false;
    answeredPress_ = true;
    return true;
}

bool ImmediateGui::Button(std::string_view text) {
    if (!inPass_ || !layer_) return false;
    Slot& slot = Draw(ImmediateControlKind::Button, text, false);
    return Answer(slot);
}

bool ImmediateGui::Toggle(bool on, std::string_view text) {
    if (!inPass_ || !layer_) return on;
    Slot& slot = Draw(ImmediateControlKind::Toggle, text, on);
    if (!Answer(slot)) return on;
    // Drawn as it now is, so the picture never shows the state just left.
    if (auto* button = dynamic_cast<GuiButton*>(slot.object.get())) {
        if (GuiController* onOff = button->GetController(kSwitchController)) onOff->SetSelectedPage(on ? kOffPage : kOnPage, false);
    }
    // Draw pushed this toggle last, so back() is its record.
    drawing_.back().on = !on;
    return !on;
}

// Unlike Toggle, a press leaves the drawn state at `current`; the caller chooses the tab and shows
// it on the next pass.
bool ImmediateGui::Tab(bool current, std::string_view text) {
    if (!inPass_ || !layer_) return false;
    Slot& slot = Draw(ImmediateControlKind::Tab, text, current);
    return Answer(slot);
}

void ImmediateGui::Label(std::string_view text) {
    if (!inPass_ || !layer_) return;
    Draw(ImmediateControlKind::Label, text, false);
}

void ImmediateGui::Label(GuiRect rect, std::string_view text) {
    if (!inPass_ || !layer_) return;
    // Setting the window aside makes Draw use the loose container and record no window title, even
    // when called from a window's `fill`.
    Container* window = std::exchange(current_, nullptr);
    Slot& slot = Draw(ImmediateControlKind::Label, text, false);
    current_ = window;
    if (GuiObject* object = slot.object.get()) {
        // Must follow Draw, which puts the label in its row on each pass. The label still uses up
        // a loose row, so the next loose control sits one lower.
        object->SetXY(rect.x, rect.y);
        object->SetSize(rect.width, rect.height);
    }
}

void ImmediateGui::RichLabel(std::string_view text) { Label(WithoutMarkup(text)); }

// Drops known tags and keeps other bracketed text: "<b>a</b> <c>" gives "a <c>".
std::string ImmediateGui::WithoutMarkup(std::string_view richText) {
    static constexpr std::string_view kTags[] = {"size=", "/size", "color=", "/color", "b", "/b", "i", "/i"};
    std::string plain;
    size_t at = 0;
    while (at < richText.size()) {
        const size_t open = richText.find('<', at);
        const size_t close = open == std::string_view::npos ? open : richText.find('>', open);
        if (close == std::string_view::npos) break;
        const std::string_view tag = richText.substr(open + 1, close - open - 1);
        const bool markup = std::any_of(std::begin(kTags), std::end(kTags), [tag](std::string_view known) {
            // Tags ending in '=' need a value, so "size=20" is markup but "size=" is not; the
            // others must match exactly, case included.
            return known.back() == '=' ? tag.starts_with(known) && tag.size() > known.size() : tag == known;
        });
        plain.append(richText.substr(at, (markup ? open : close + 1) - at));
        at = close + 1;
    }
    // Adds the rest after the last complete tag, including a '<' that is never closed.
    plain.append(richText.substr(std::min(at, richText.size())));
    return plain;
}

}  // namespace engine
