/*
 * Turns the state of the widgets into what their child objects show: setters store a value, then
 * push it into children found by name ("title", "icon", "bar", "bar_v") or into the controller
 * "button". Plain setters send no event, while the Simulate methods and the click handlers change
 * state first and then dispatch, so listeners read the new value. Lists draw items from a pool
 * keyed by resource URL and pass ownership through the stage's unplaced objects; in virtual mode
 * they keep children only for the items around the view and re-render them as it moves. Loaders
 * own their content, and windows leave showing and hiding to the root.
 */
#include "engine/gui/GuiWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte "é" adds
// 1.
size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The first `count` characters of UTF-8 text.
std::string FirstChars(const std::string& s, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of the next character, so a multi-byte character is
            // not split: "añb" with count 2 is cut at byte 3 and gives "añ".
            if (chars == count) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

std::string FormatNumber(double v) {
    // Values within 1e-9 of a whole number are printed as integers, so the small errors of
    // floating-point arithmetic don't bring up decimals.
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The loop above stops at the point, so zeros of the integer part stay: 2.5 goes "2.50" to
    // "2.5", and 10.001 goes "10.00" to "10." to "10".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The title and icon children of buttons and labels.
void ShowTitleIn(const GuiComponent& c, const std::string& text) {
    // The child may itself be a button or label, which passes the text on to its own "title"
    // child. Without a suitable child nothing is shown.
    GuiObject* child = c.GetChild("title");
    if (auto* t = dynamic_cast<GuiTextField*>(child)) {
        t->SetText(text);
    } else if (auto* b = dynamic_cast<GuiButton*>(child)) {
        b->SetTitle(text);
    } else if (auto* l = dynamic_cast<GuiLabel*>(child)) {
        l->SetTitle(text);
    }
}

void ShowIconIn(const GuiComponent& c, const std::string& url) {
    if (auto* l = dynamic_cast<GuiLoader*>(c.GetChild("icon"))) l->SetURL(url);
}

// Follows nested buttons and labels down to the text field that draws the title; null when the
// chain ends without one, so callers must check.
GuiTextField* TextFieldIn(const GuiComponent& c) {
    GuiObject* child = c.GetChild("title");
    if (auto* t = dynamic_cast<GuiTextField*>(child)) return t;
    if (auto* b = dynamic_cast<GuiButton*>(child)) return b->GetTextField();
    if (auto* l = dynamic_cast<GuiLabel*>(child)) return l->GetTextField();
    return nullptr;
}

// Stretches "bar" (and "bar_v" upward) over the share and writes the title.
void ShowShare(GuiComponent& c, double min, double max, double value, GuiProgressTitle titleType) {
    const double range = max - min;
    // With min 0, max 200 and value 50 the share is 0.25. An empty or reversed range gives 0,
    // which also avoids a division by zero.
    const double share = range > 0 ? std::clamp((value - min) / range, 0.0, 1.0) : 0.0;
    if (GuiObject* bar = c.GetChild("bar")) {
        // Scales the initial width, not the current one; otherwise repeated calls would shrink the
        // bar further each time. An initial 80 at share 0.25 gives 20.
        bar->SetWidth(static_cast<float>(bar->initWidth() * share));
    }
    if (GuiObject* bar = c.GetChild("bar_v")) {
        bar->SetHeight(static_cast<float>(bar->initHeight() * share));
    }
    if (auto* title = dynamic_cast<GuiTextField*>(c.GetChild("title"))) {
        switch (titleType) {
            case GuiProgressTitle::Percent:
                title->SetText(FormatNumber(std::round(share * 100)) + "%");
                break;
            case GuiProgressTitle::ValueAndMax:
                // The titles use the value as given, not clamped: 250 of 200 fills the bar but
                // reads "250/200".
                title->SetText(FormatNumber(value) + "/" + FormatNumber(max));
                break;
            case GuiProgressTitle::Value:
                title->SetText(FormatNumber(value));
                break;
            case GuiProgressTitle::Max:
                title->SetText(FormatNumber(max));
                break;
        }
    }
}

}  // namespace

// ---- images and graphs ----

void GuiImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void GuiGraph::DrawRect(float width, float height, float lineSize, GuiColor lineColor, GuiColor fillColor) {
    SetSize(width, height);
    shape_ = GuiShape::Rect;
    lineSize_ = lineSize;
    lineColor_ = lineColor;
    fillColor_ = fillColor;
}

void GuiGraph::DrawEllipse(float width, float height, GuiColor fillColor) {
    SetSize(width, height);
    shape_ = GuiShape::Ellipse;
    // An ellipse has no outline; the line colour of an earlier rectangle stays stored.
    lineSize_ = 0;
    fillColor_ = fillColor;
}

void GuiGraph::SetNativeObject(SceneObject* object) {
    native_ = object ? object->ref() : Ref<SceneObject>{};
}
SceneObject* GuiGraph::nativeObject() const {
    return native_.get();
}
SceneObject* GuiGraph::TakeNativeObject() {
    // The pointer is read before the reset, which drops the graph's reference to the object.
    SceneObject* o = native_.get();
    native_.reset();
    return o;
}

bool GuiGraph::HitTestLocal(Vec2 local) const {
    // A graph on which nothing was drawn lets touches through to what lies behind it, even when it
    // has a size.
    return shape_ != GuiShape::None && GuiObject::HitTestLocal(local);
}

// ---- texts ----

float GuiTextField::textWidth() const {
    // An estimate, not a measurement: each displayed character counts as half the font size, so 10
    // characters at size 20 give 100.
    return static_cast<float>(CharCount(displayText())) * format_.size * 0.5f;
}

std::string GuiRichTextField::displayText() const {
    std::string out;
    const std::string& t = text();
    for (size_t i = 0; i < t.size(); ++i) {
        const char open = t[i];
        if (open == '<' || open == '[') {
            const char close = open == '<' ? '>' : ']';
            const size_t end = t.find(close, i + 1);
            // Anything between a pair of brackets is dropped, whether or not it is a known tag:
            // "<b>Hi</b>" gives "Hi". An opening bracket with no closing one is kept as text, as
            // in "a < b".
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out += open;
    }
    return out;
}

std::string GuiTextInput::displayText() const {
    // The prompt is tested before the password mask, so an empty password field shows it readable.
    if (text().empty()) return prompt_;
    // One star per character, not per byte, so accented letters don't lengthen the mask.
    if (password_) return std::string(CharCount(text()), '*');
    return text();
}

void GuiTextInput::SimulateTyping(std::string text) {
    if (!editable_ || !alive()) return;
    // The text replaces the whole content and is cut before the comparison below: with a limit of
    // 5 and "hello" in the field, typing "hello world" changes nothing and sends no event. A limit
    // of 0 or less means no limit.
    if (maxLength_ > 0) text = FirstChars(text, static_cast<size_t>(maxLength_));
    if (text == this->text()) return;
    SetText(std::move(text));
    DispatchEvent(GuiEventType::Changed);
}

void GuiTextInput::SimulateSubmit() {
    if (alive()) DispatchEvent(GuiEventType::Submit);
}

// ---- loaders ----

GuiLoader::GuiLoader() = default;
GuiLoader::~GuiLoader() = default;

void GuiLoader::ClearContent() {
    if (content_) {
        // Content is marked disposed before it leaves the loader. With a stage, ownership goes to
        // the stage's Release; without one, the content is destroyed here. The URL is left for the
        // callers to update.
        content_->MarkDisposed();
        if (stage_) {
            stage_->Release(std::move(content_));
        } else {
            content_.reset();
        }
    }
    item_ = nullptr;
    external_ = false;
    texture_ = nullptr;
}

void GuiLoader::SetTexture(std::shared_ptr<const Texture> texture) {
    ClearContent();
    // Forgetting the URL matters: otherwise setting the same URL after a texture would be taken
    // for no change and the texture would stay.
    url_.clear();
    texture_ = std::move(texture);
}

void GuiLoader::SetURL(std::string url) {
    // Setting the current URL again keeps the content as it is and does no new lookup.
    if (url == url_) return;
    ClearContent();
    url_ = std::move(url);
    if (url_.empty()) return;
    // Searching backwards from position 0 tests the prefix only. Any other address is just flagged
    // as external; nothing is loaded here.
    if (url_.rfind("ui://", 0) != 0) {
        external_ = true;
        return;
    }
    const GuiPackageItem* item = GuiPackage::GetItemByURL(url_);
    if (!item) {
        EngineLog::Warning("[GuiLoader] no package item for \"" + url_ + "\"");
        return;
    }
    // Shares ownership of the package item, so it stays valid for as long as the loader refers to
    // it.
    item_ = item->shared_from_this();
    if (autoSize_) SetSize(item->width, item->height);
    if (item->type == GuiItemType::Component && stage_) {
        // A newly created object belongs to the stage's unplaced objects; taking it out makes the
        // loader its only owner. Without a stage the item is recorded but no component is made.
        if (GuiObject* made = GuiPackage::CreateObjectFromURL(url_)) content_ = stage_->TakeUnplaced(made);
    }
}

GuiComponent* GuiLoader::component() const {
    return dynamic_cast<GuiComponent*>(content_.get());
}

bool GuiLoader::HitTestLocal(Vec2 local) const {
    return hasContent() && GuiObject::HitTestLocal(local);
}

void GuiLoader::OnDispose() {
    // The content is owned by the loader itself, so the loader has to pass the disposal on to it.
    if (content_) content_->MarkDisposed();
}

// ---- groups ----

std::vector<GuiObject*> GuiGroup::members() const {
    // A group holds no list of its own: its members are the siblings that name it as their group,
    // returned in child order. A group without a parent has none.
    std::vector<GuiObject*> out;
    if (!parent()) return out;
    for (GuiObject* c : parent()->children()) {
        if (c->group() == this) out.push_back(c);
    }
    return out;
}

// ---- buttons and labels ----

GuiButton::GuiButton() = default;

void GuiButton::SetTitle(std::string title) {
    title_ = std::move(title);
    ShowTitle();
}
void GuiButton::SetSelectedTitle(std::string title) {
    selectedTitle_ = std::move(title);
    ShowTitle();
}
void GuiButton::SetIcon(std::string url) {
    icon_ = std::move(url);
    ShowIcon();
}
void GuiButton::SetSelectedIcon(std::string url) {
    selectedIcon_ = std::move(url);
    ShowIcon();
}
void GuiButton::ShowTitle() {
    // The selected title replaces the normal one only when it is set, so a button without one
    // keeps its title in both states.
    ShowTitleIn(*this, selected_ && !selectedTitle_.empty() ? selectedTitle_ : title_);
}
void GuiButton::ShowIcon() {
    ShowIconIn(*this, selected_ && !selectedIcon_.empty() ? selectedIcon_ : icon_);
}

GuiTextField* GuiButton::GetTextField() const {
    return TextFieldIn(*this);
}
GuiColor GuiButton::titleColor() const {
    auto* t = GetTextField();
    return t ? t->color() : GuiColor::Black();
}
void GuiButton::SetTitleColor(GuiColor c) {
    if (auto* t = GetTextField()) t->SetColor(c);
}
float GuiButton::titleFontSize() const {
    auto* t = GetTextField();
    return t ? t->fontSize() : 0.0f;
}
void GuiButton::SetTitleFontSize(float size) {
    if (auto* t = GetTextField()) t->SetFontSize(size);
}

void GuiButton::SetSelected(bool selected) {
    // Returns before any refresh when nothing changes. Setting the state from code sends no
    // Changed event; HandleClick does that for clicks.
    if (selected == selected_) return;
    selected_ = selected;
    ShowState();
    ShowTitle();
    ShowIcon();
}

void GuiButton::ShowState() {
    GuiController* c = GetController("button");
    if (!c) return;
    // Pressed and selected share the page "down", so a selected button stays down when the touch
    // ends.
    const char* page = pressed_ || selected_ ? "down" : "up";
    if (c->HasPage(page)) c->SetSelectedPage(page, false);
}

bool GuiButton::HitTestLocal(Vec2 local) const {
    return GuiObject::HitTestLocal(local);
}

void GuiButton::HandleTouchBegin(GuiEvent& e) {
    // Touch events bubble up from children, so events that started on another object are ignored.
    if (e.initiator != this) return;
    pressed_ = true;
    if (pressScale_ != 1) {
        // The scale before the press is kept so that the end of the touch restores it exactly:
        // with a press scale of 0.9, a button at 1 goes to 0.9 and back to 1.
        pressedScaleX_ = scaleX();
        pressedScaleY_ = scaleY();
        SetScale(scaleX() * pressScale_, scaleY() * pressScale_);
    }
    ShowState();
}

void GuiButton::HandleTouchEnd(GuiEvent& e) {
    // An end without a matching begin is ignored; it would otherwise restore a scale saved by an
    // earlier press, or never saved.
    if (e.initiator != this || !pressed_) return;
    pressed_ = false;
    if (pressScale_ != 1) SetScale(pressedScaleX_, pressedScaleY_);
    ShowState();
}

void GuiButton::HandleClick(GuiEvent& e) {
    if (e.initiator != this) return;
    if (GuiStage* s = stage()) {
        // The button's own sound, with its own volume scale, takes precedence over the one in the
        // stage settings.
        if (sound_) {
            s->PlayOneShotSound(sound_, soundVolumeScale_);
        } else if (s->settings().buttonSound) {
            s->PlayOneShotSound(s->settings().buttonSound, s->settings().buttonSoundVolumeScale);
        }
    }
    if (!changeStateOnClick_) return;
    // A check button toggles with each click, while a radio button can only be switched on:
    // clicking a selected one sends no Changed. Deselecting the other radio buttons is not done
    // here.
    if (mode_ == GuiButtonMode::Check) {
        SetSelected(!selected_);
        DispatchEvent(GuiEventType::Changed);
    } else if (mode_ == GuiButtonMode::Radio && !selected_) {
        SetSelected(true);
        DispatchEvent(GuiEventType::Changed);
    }
}

void GuiLabel::SetTitle(std::string title) {
    title_ = std::move(title);
    ShowTitleIn(*this, title_);
}
void GuiLabel::SetIcon(std::string url) {
    icon_ = std::move(url);
    ShowIconIn(*this, icon_);
}
GuiTextField* GuiLabel::GetTextField() const {
    return TextFieldIn(*this);
}
GuiColor GuiLabel::titleColor() const {
    auto* t = GetTextField();
    return t ? t->color() : GuiColor::Black();
}
void GuiLabel::SetTitleColor(GuiColor c) {
    if (auto* t = GetTextField()) t->SetColor(c);
}

// ---- progress bars and sliders ----

void GuiProgressBar::SetMin(double v) {
    min_ = v;
    // Redraws the value on display rather than the target, so a running tween doesn't jump.
    Update(shown_);
}
void GuiProgressBar::SetMax(double v) {
    max_ = v;
    Update(shown_);
}
void GuiProgressBar::SetValue(double v) {
    // A tween left running would overwrite the new value at its next step.
    valueTween_.Kill();
    value_ = v;
    Update(v);
}
void GuiProgressBar::SetTitleType(GuiProgressTitle t) {
    titleType_ = t;
    Update(shown_);
}
void GuiProgressBar::Update(double shownValue) {
    shown_ = shownValue;
    ShowShare(*this, min_, max_, shownValue, titleType_);
}

Tween GuiProgressBar::TweenValue(double value, float duration) {
    valueTween_.Kill();
    // Starts from what is on display, so a new target in mid-course continues smoothly: a bar
    // showing 30 on its way to 50 moves from 30 to 80.
    const double from = shown_;
    // The value is the target from the start; only the shown value moves gradually.
    value_ = value;
    Ref<GuiObject> self = ref();
    valueTween_ =
        Tweens::Instance()
            .To(static_cast<float>(from), static_cast<float>(value), duration,
                [self, value](float v) {
                    // The reference is checked at each step because the bar may be gone by then.
                    // The comparison below is made in float because the tween runs in float, where
                    // 0.1 comes back as 0.10000000149.
                    if (auto* bar = static_cast<GuiProgressBar*>(self.get())) {
                        // The last step shows the exact value.
                        bar->Update(v == static_cast<float>(value) ? value : static_cast<double>(v));
                    }
                })
            .SetTarget(this, life());
    return valueTween_;
}

void GuiSlider::SetMin(double v) {
    min_ = v;
    // Runs the value through the new limits: a value of 5 becomes 10 when the minimum is raised to
    // 10 and the maximum is higher.
    SetValue(value_);
}
void GuiSlider::SetMax(double v) {
    max_ = v;
    SetValue(value_);
}
void GuiSlider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}
void GuiSlider::SetValue(double v) {
    // The limits are sorted first because std::clamp requires low <= high, and min can exceed max
    // while the two are being set one after the other.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    value_ = v;
    Show();
}
void GuiSlider::Show() {
    ShowShare(*this, min_, max_, value_, GuiProgressTitle::Percent);
}
void GuiSlider::SimulateDrag(double value) {
    if (!alive()) return;
    const double old = value_;
    SetValue(value);
    // Compares the value after clamping and rounding: a whole-number slider at 3 dragged to 3.2
    // returns to 3 and sends no event.
    if (value_ != old) DispatchEvent(GuiEventType::Changed);
}
bool GuiSlider::HitTestLocal(Vec2 local) const {
    return GuiObject::HitTestLocal(local);
}

// ---- combo boxes ----

void GuiComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The selection is kept by position, not by text; index 3 becomes -1 (none) when only 3 items
    // remain.
    if (selectedIndex_ >= static_cast<int>(items_.size())) selectedIndex_ = -1;
    ShowTitle();
}

void GuiComboBox::SetSelectedIndex(int index) {
    // -1 is valid and clears the selection. Any other index out of range is logged and leaves the
    // selection as it was.
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        EngineLog::Error("[GuiComboBox]SetSelectedIndex(" + std::to_string(index) + "): \"" + name() +
                         "\" has " + std::to_string(items_.size()) + " items");
        return;
    }
    selectedIndex_ = index;
    ShowTitle();
}

std::string GuiComboBox::text() const {
    return selectedIndex_ >= 0 ? items_[static_cast<size_t>(selectedIndex_)] : std::string();
}
std::string GuiComboBox::value() const {
    // The values may be fewer than the items; an item without one gives an empty string.
    return selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(values_.size())
               ? values_[static_cast<size_t>(selectedIndex_)]
               : std::string();
}
void GuiComboBox::ShowTitle() {
    ShowTitleIn(*this, text());
}
void GuiComboBox::SimulateChoose(int index) {
    // Choosing the current item again does nothing, and unlike SetSelectedIndex this cannot clear
    // the selection.
    if (!alive() || index < 0 || index >= static_cast<int>(items_.size()) || index == selectedIndex_) return;
    SetSelectedIndex(index);
    DispatchEvent(GuiEventType::Changed);
}
bool GuiComboBox::HitTestLocal(Vec2 local) const {
    return GuiObject::HitTestLocal(local);
}

// ---- lists ----

GuiList::GuiList() = default;
GuiList::~GuiList() = default;

void GuiList::SetLayout(GuiListLayout l) {
    layout_ = l;
    ArrangeItems();
}
void GuiList::SetLineGap(float g) {
    lineGap_ = g;
    ArrangeItems();
}
void GuiList::SetColumnGap(float g) {
    columnGap_ = g;
    ArrangeItems();
}
void GuiList::SetColumnCount(int n) {
    // 0 columns, also used for negative input, means that flow layouts wrap by the list's width.
    columnCount_ = std::max(0, n);
    ArrangeItems();
}

int GuiList::numItems() const {
    return virtual_ ? virtualCount_ : numChildren();
}

GuiObject* GuiList::GetFromPool(std::string_view url) {
    const std::string wanted(url.empty() ? std::string_view(defaultItem_) : url);
    if (wanted.empty()) {
        EngineLog::Error("[GuiList] \"" + name() + "\" has no default item to make an item from");
        return nullptr;
    }
    // The key has to take the same form as the resourceURL() under which ReturnToPool files items,
    // or pooled items would not be found.
    std::string key = GuiPackage::NormalizeURL(wanted);
    if (key.empty()) key = wanted;
    if (auto it = pool_.find(key); it != pool_.end() && !it->second.empty()) {
        std::unique_ptr<GuiObject> item = std::move(it->second.back());
        it->second.pop_back();
        GuiObject* raw = item.get();
        // Hands ownership to the stage, as for a newly created object, so callers treat reused and
        // new items alike. The raw pointer stays valid because only the owner changes.
        stage_->ReturnUnplaced(std::move(item));
        return raw;
    }
    return GuiPackage::CreateObjectFromURL(wanted);
}

void GuiList::ReturnToPool(GuiObject* item) {
    if (!item || !item->alive() || !stage_) return;
    // Ownership comes from the parent or, for an item not placed, from the stage; if neither gives
    // it up, nothing is pooled. Pooled items stay alive.
    std::unique_ptr<GuiObject> owned =
        item->parent() ? item->parent()->Release(item) : stage_->TakeUnplaced(item);
    if (!owned) return;
    std::string key = owned->resourceURL();
    pool_[key].push_back(std::move(owned));
}

GuiObject* GuiList::AddItemFromPool(std::string_view url) {
    GuiObject* item = GetFromPool(url);
    if (!item) return nullptr;
    PrepareItem(item);
    AddChild(item);
    ArrangeItems();
    return item;
}

void GuiList::RemoveChildToPool(GuiObject* item) {
    if (item && item->parent() == this) ReturnToPool(item);
}

void GuiList::RemoveChildToPoolAt(int index) {
    if (GuiObject* item = GetChildAt(index)) ReturnToPool(item);
}

void GuiList::RemoveChildrenToPool(int beginIndex, int endIndex) {
    // The end is exclusive, and a negative or too large one means up to the last child.
    if (endIndex < 0 || endIndex > numChildren()) endIndex = numChildren();
    // Goes from back to front because each removal shifts the children behind it: with 1 and 3,
    // child 2 goes first, then child 1.
    for (int i = endIndex - 1; i >= std::max(0, beginIndex); --i) RemoveChildToPoolAt(i);
}

int GuiList::poolSize() const {
    int n = 0;
    for (const auto& [key, items] : pool_) n += static_cast<int>(items.size());
    return n;
}

void GuiList::PrepareItem(GuiObject* item) {
    item->onClick().Add(GuiHandler(this, &GuiList::OnItemClick));
}

void GuiList::OnItemClick(GuiEvent& e) {
    GuiObject* item = e.sender;
    const int childIndex = GetChildIndex(item);
    // An item that has left the list by the time its click arrives is ignored.
    if (childIndex < 0) return;
    // The selection is updated before ClickItem is sent, so listeners can read it. Other selection
    // modes are left alone here, but the event is still sent.
    if (selectionMode_ == GuiSelectionMode::Single) SetSelectedIndex(ChildIndexToItemIndex(childIndex));
    DispatchEvent(GuiEventType::ClickItem, item);
}

void GuiList::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* b = dynamic_cast<GuiButton*>(children_[static_cast<size_t>(i)].get())) {
            // In a virtual list the index may lie outside the view; it is stored and applied again
            // by RenderVirtual. With first_ at 10, index 12 selects child 2. A negative index
            // deselects the buttons.
            b->SetSelected(index >= 0 && ChildIndexToItemIndex(i) == index);
        }
    }
}

void GuiList::SetNumItems(int count) {
    count = std::max(0, count);
    if (virtual_) {
        virtualCount_ = count;
        RenderVirtual();
        return;
    }
    while (numChildren() > count) RemoveChildToPoolAt(numChildren() - 1);
    while (numChildren() < count) {
        const std::string url = itemProvider_ ? itemProvider_(numChildren()) : std::string();
        // Without this exit the loop would never end when an item can't be made, since the child
        // count would not grow.
        if (!AddItemFromPool(url)) break;
    }
    if (itemRenderer_) {
        // Renders the items that were already there as well, so calling with an unchanged count
        // refreshes the list.
        for (int i = 0; i < numChildren(); ++i) itemRenderer_(i, children_[static_cast<size_t>(i)].get());
    }
    // Arranged again because the renderer may have changed item sizes.
    ArrangeItems();
}

void GuiList::SetVirtual() {
    if (virtual_) return;
    virtual_ = true;
    // The children present now set the initial item count; RenderVirtual then trims them to what
    // the view needs.
    virtualCount_ = numChildren();
    RenderVirtual();
}

Vec2 GuiList::ItemSize() const {
    // Prefers the size measured by the last ArrangeItems, then the default item's package size,
    // then a fixed fallback.
    if (lastItemSize_.x > 0 || lastItemSize_.y > 0) return lastItemSize_;
    if (const GuiPackageItem* item = GuiPackage::GetItemByURL(defaultItem_))
        return {item->width, item->height};
    return {100, 100};
}

int GuiList::VisibleCount() const {
    const Vec2 item = ItemSize();
    const float stepY = item.y + lineGap_, stepX = item.x + columnGap_;
    int count = 1;
    switch (layout_) {
        case GuiListLayout::SingleColumn:
            // One item more than fits, for one cut off at the edge: height 300 with items of 50
            // and a gap of 10 gives 5 + 1 = 6. A step of 0 or less gives 1 instead of dividing by
            // it.
            count = stepY > 0 ? static_cast<int>(std::ceil(height() / stepY)) + 1 : 1;
            break;
        case GuiListLayout::SingleRow:
            count = stepX > 0 ? static_cast<int>(std::ceil(width() / stepX)) + 1 : 1;
            break;
        case GuiListLayout::FlowHorizontal:
        case GuiListLayout::FlowVertical: {
            // The last column needs no gap after it, hence the added gap: width 320, items of 100
            // and a gap of 10 give 330 / 110 = 3 columns.
            const int cols =
                columnCount_ > 0
                    ? columnCount_
                    : std::max(1, stepX > 0 ? static_cast<int>((width() + columnGap_) / stepX) : 1);
            const int rows = stepY > 0 ? static_cast<int>(std::ceil(height() / stepY)) + 1 : 1;
            count = cols * rows;
            break;
        }
    }
    return std::clamp(count, 0, virtualCount_);
}

void GuiList::RenderVirtual() {
    const int n = VisibleCount();
    // Keeps the window inside the list when the count drops or the view grows: with 20 items and 6
    // children, first_ is at most 14.
    first_ = std::clamp(first_, 0, std::max(0, virtualCount_ - n));
    while (numChildren() > n) RemoveChildToPoolAt(numChildren() - 1);
    while (numChildren() < n) {
        const std::string url = itemProvider_ ? itemProvider_(first_ + numChildren()) : std::string();
        if (!AddItemFromPool(url)) break;
    }
    if (itemRenderer_) {
        for (int i = 0; i < numChildren(); ++i)
            itemRenderer_(first_ + i, children_[static_cast<size_t>(i)].get());
    }
    // The children may now stand for other items, so their selected state is set again.
    if (selectedIndex_ >= 0) SetSelectedIndex(selectedIndex_);
    ArrangeItems();
}

void GuiList::RefreshVirtualList() {
    if (virtual_) RenderVirtual();
}

void GuiList::ScrollToView(int index) {
    if (!virtual_ || virtualCount_ == 0) return;
    index = std::clamp(index, 0, virtualCount_ - 1);
    const int n = VisibleCount();
    // Items that already have a child cause neither a move nor a new render.
    if (index >= first_ && index < first_ + n) return;
    // Moves just far enough: with first_ at 10 and 6 children, index 20 gives 15 (items 15 to 20),
    // and index 4 gives 4.
    first_ = index < first_ ? index : index - n + 1;
    RenderVirtual();
}

int GuiList::ChildIndexToItemIndex(int childIndex) const {
    return virtual_ ? first_ + childIndex : childIndex;
}

int GuiList::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex;
    const int c = itemIndex - first_;
    // -1 means that the item has no child at present; with first_ at 10 and 6 children, item 12 is
    // child 2 and item 30 is -1.
    return c >= 0 && c < numChildren() ? c : -1;
}

void GuiList::ArrangeItems() {
    if (children_.empty()) return;
    // ItemSize and VisibleCount build on this size; an empty list keeps the last one measured.
    lastItemSize_ = children_.front()->size();
    float x = 0, y = 0, lineSize = 0;
    int column = 0;
    const int cols = columnCount_ > 0 ? columnCount_ : 0;
    for (auto& c : children_) {
        switch (layout_) {
            case GuiListLayout::SingleColumn:
                c->SetXY(0, y);
                y += c->height() + lineGap_;
                break;
            case GuiListLayout::SingleRow:
                c->SetXY(x, 0);
                x += c->width() + columnGap_;
                break;
            case GuiListLayout::FlowHorizontal:
            case GuiListLayout::FlowVertical: {
                // Requiring column > 0 lets an item wider than the list have a line to itself
                // without leaving an empty line before it.
                const bool wrap = cols > 0 ? column >= cols : (column > 0 && x + c->width() > width());
                if (wrap) {
                    x = 0;
                    // The next line starts below the tallest item of the finished one.
                    y += lineSize + lineGap_;
                    lineSize = 0;
                    column = 0;
                }
                c->SetXY(x, y);
                x += c->width() + columnGap_;
                lineSize = std::max(lineSize, c->height());
                ++column;
                break;
            }
        }
    }
}

void GuiList::OnSizeChanged() {
    // Another size changes how many items the view needs.
    if (virtual_) RenderVirtual();
}

void GuiList::OnDispose() {
    GuiComponent::OnDispose();
    // Pooled items are not children of the list, so the base class doesn't reach them.
    for (auto& [key, items] : pool_) {
        for (auto& item : items) item->MarkDisposed();
    }
}

// ---- windows ----

GuiComponent* GuiWindow::contentPane() const {
    return dynamic_cast<GuiComponent*>(contentPane_.get());
}

void GuiWindow::SetContentPane(GuiComponent* pane) {
    if (GuiComponent* old = contentPane(); old && old != pane) RemoveChild(old);
    // Cleared before the checks below, so a null or refused pane leaves the window without a
    // content pane.
    contentPane_.reset();
    if (!pane) return;
    // At index 0 the pane is drawn behind the window's other children.
    if (!AddChildAt(pane, 0)) return;
    contentPane_ = pane->ref();
    // The window takes the pane's size at this moment.
    SetSize(pane->width(), pane->height());
}

void GuiWindow::Show() {
    if (GuiStage* s = stage()) s->root().ShowWindow(this);
}

void GuiWindow::Hide() {
    if (GuiStage* s = stage()) s->root().HideWindow(this);
}

bool GuiWindow::isShowing() const {
    // Showing means being a direct child of the root, whether or not the window is visible.
    return stage() && parent() == &stage()->root();
}

void GuiWindow::BringToFront() {
    if (GuiStage* s = stage()) s->root().BringToFront(this);
}

bool GuiWindow::HitTestLocal(Vec2 local) const {
    return GuiComponent::HitTestLocal(local);
}

}  // namespace engine
