#pragma once
// The kinds of UI objects: images, graphs, texts, loaders, groups, buttons,
// labels, progress bars, sliders, combo boxes, lists and windows.
//
// Buttons and labels show their title in their child named "title" (a text
// field, or a label or button, whose title it then is) and their icon in their
// child named "icon" (a loader) when they have such children. Progress bars
// and sliders stretch their child "bar" over the value's share of the bar's
// package width and write the value into "title".
//
// User actions that the headless host cannot make itself have Simulate...
// operations, which act as the user would (events included); plain setters
// change state without events, as they do for the game's own code.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Audio.h"
#include "engine/gui/GuiObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Texture;

enum class GuiFillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

class GuiImage : public GuiObject {
public:
    const char* kindName() const override { return "image"; }
    const GuiColor& color() const { return color_; }
    void SetColor(GuiColor c) { color_ = c; }
    GuiFillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(GuiFillMethod m) { fillMethod_ = m; }
    // 0..1, held within.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }

private:
    GuiColor color_;
    GuiFillMethod fillMethod_ = GuiFillMethod::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool flipX_ = false, flipY_ = false;
};

enum class GuiShape { None, Rect, Ellipse };

class GuiGraph : public GuiObject {
public:
    const char* kindName() const override { return "graph"; }
    void DrawRect(float width, float height, float lineSize, GuiColor lineColor, GuiColor fillColor);
    void DrawEllipse(float width, float height, GuiColor fillColor);
    void Clear() { shape_ = GuiShape::None; }
    GuiShape shape() const { return shape_; }
    // The fill colour.
    const GuiColor& color() const { return fillColor_; }
    void SetColor(GuiColor c) { fillColor_ = c; }
    float lineSize() const { return lineSize_; }
    const GuiColor& lineColor() const { return lineColor_; }

    // Shows an engine object inside the graph (the graph does not own it).
    void SetNativeObject(SceneObject* object);
    SceneObject* nativeObject() const;
    // Stops showing the engine object and returns it (null when there is none).
    SceneObject* TakeNativeObject();

    // A graph with a shape catches touches on its area.
    bool HitTestLocal(Vec2 local) const override;

private:
    GuiShape shape_ = GuiShape::None;
    GuiColor fillColor_ = GuiColor::White();
    GuiColor lineColor_ = GuiColor::Black();
    float lineSize_ = 0;
    Ref<SceneObject> native_;
};

enum class GuiAlign { Left, Center, Right };

struct GuiTextFormat {
    std::string font;  // empty: the default font
    float size = 24;
    GuiColor color = GuiColor::Black();
    GuiAlign align = GuiAlign::Left;
    bool bold = false, italic = false, underline = false;
    float lineSpacing = 3, letterSpacing = 0;
    friend bool operator==(const GuiTextFormat&, const GuiTextFormat&) = default;
};

class GuiTextField : public GuiObject {
public:
    const char* kindName() const override { return "text"; }
    const std::string& text() const { return text_; }
    virtual void SetText(std::string text) { text_ = std::move(text); }
    const GuiTextFormat& textFormat() const { return format_; }
    void SetTextFormat(const GuiTextFormat& f) { format_ = f; }
    const GuiColor& color() const { return format_.color; }
    void SetColor(GuiColor c) { format_.color = c; }
    float fontSize() const { return format_.size; }
    void SetFontSize(float size) { format_.size = size; }
    bool singleLine() const { return singleLine_; }
    void SetSingleLine(bool on) { singleLine_ = on; }
    // An estimate: half the font size per character of the shown text.
    float textWidth() const;
    // The text as shown (rich texts without their markup, masked passwords).
    virtual std::string displayText() const { return text_; }

private:
    std::string text_;
    GuiTextFormat format_;
    bool singleLine_ = false;
};

// Text with markup such as [color=#ff0000]..[/color] or <b>..</b>.
class GuiRichTextField : public GuiTextField {
public:
    const char* kindName() const override { return "richtext"; }
    std::string displayText() const override;  // markup removed
};

class GuiTextInput : public GuiTextField {
public:
    const char* kindName() const override { return "input"; }
    const std::string& promptText() const { return prompt_; }
    void SetPromptText(std::string t) { prompt_ = std::move(t); }
    int maxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
    bool password() const { return password_; }
    void SetPassword(bool on) { password_ = on; }
    bool editable() const { return editable_; }
    void SetEditable(bool on) { editable_ = on; }
    std::string displayText() const override;
    GuiEventListener& onSubmit() { return listener(GuiEventType::Submit); }

    // The user types `text` over the whole field: cut to the maximum length
    // (in characters), then Changed. Nothing when not editable.
    void SimulateTyping(std::string text);
    void SimulateSubmit();

private:
    std::string prompt_;
    int maxLength_ = 0;
    bool password_ = false;
    bool editable_ = true;
};

enum class GuiLoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

// Shows a package item or an outside picture by URL. A "ui://" URL of a
// component item creates that component as the loader's content.
class GuiLoader : public GuiObject {
public:
    GuiLoader();
    ~GuiLoader() override;
    const char* kindName() const override { return "loader"; }
    const std::string& url() const { return url_; }
    // An unknown "ui://" item leaves the loader empty with a logged warning.
    // A URL other than the current one replaces a texture set below.
    void SetURL(std::string url);
    // Shows a picture made elsewhere (a downloaded one) in place of the
    // URL's content; the URL becomes empty. Null empties the loader.
    void SetTexture(std::shared_ptr<const Texture> texture);
    // The texture shown, or null.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    // The resolved package item, or null (empty, outside or unknown URL).
    const GuiPackageItem* contentItem() const { return item_.get(); }
    // The component content, or null.
    GuiComponent* component() const;
    bool isExternal() const { return external_; }
    bool hasContent() const { return item_ != nullptr || external_ || texture_ != nullptr; }
    GuiLoaderFill fill() const { return fill_; }
    void SetFill(GuiLoaderFill f) { fill_ = f; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    const GuiColor& color() const { return color_; }
    void SetColor(GuiColor c) { color_ = c; }
    bool HitTestLocal(Vec2 local) const override;

protected:
    void OnDispose() override;

private:
    void ClearContent();
    std::string url_;
    std::shared_ptr<const GuiPackageItem> item_;
    bool external_ = false;
    std::shared_ptr<const Texture> texture_;
    std::unique_ptr<GuiObject> content_;
    GuiLoaderFill fill_ = GuiLoaderFill::None;
    bool autoSize_ = false;
    GuiColor color_;
};

// Objects of the same parent that name a group show only while it shows.
class GuiGroup : public GuiObject {
public:
    const char* kindName() const override { return "group"; }
    std::vector<GuiObject*> members() const;
    bool HitTestLocal(Vec2) const override { return false; }
};

enum class GuiButtonMode { Common, Check, Radio };

class GuiButton : public GuiComponent {
public:
    GuiButton();
    const char* kindName() const override { return "button"; }

    const std::string& title() const { return title_; }
    void SetTitle(std::string title);
    const std::string& selectedTitle() const { return selectedTitle_; }
    void SetSelectedTitle(std::string title);
    const std::string& icon() const { return icon_; }
    void SetIcon(std::string url);
    const std::string& selectedIcon() const { return selectedIcon_; }
    void SetSelectedIcon(std::string url);
    // The text object that shows the title, if any.
    GuiTextField* GetTextField() const;
    GuiColor titleColor() const;
    void SetTitleColor(GuiColor c);
    float titleFontSize() const;
    void SetTitleFontSize(float size);

    GuiButtonMode mode() const { return mode_; }
    void SetMode(GuiButtonMode m) { mode_ = m; }
    bool selected() const { return selected_; }
    // Changes the state without events.
    void SetSelected(bool selected);
    // Whether a click toggles (check) or sets (radio) the selection.
    bool changeStateOnClick() const { return changeStateOnClick_; }
    void SetChangeStateOnClick(bool on) { changeStateOnClick_ = on; }
    bool pressed() const { return pressed_; }

    // The scale factor applied while pressed (1: no press effect).
    float pressScale() const { return pressScale_; }
    void SetPressScale(float factor) { pressScale_ = factor; }

    // Its own click sound; without one the stage's button sound plays.
    const AudioClipPtr& sound() const { return sound_; }
    void SetSound(AudioClipPtr clip) { sound_ = std::move(clip); }
    float soundVolumeScale() const { return soundVolumeScale_; }
    void SetSoundVolumeScale(float v) { soundVolumeScale_ = v; }

    bool HitTestLocal(Vec2 local) const override;
    bool hitTestChildren() const override { return false; }

protected:
    void HandleTouchBegin(GuiEvent& e) override;
    void HandleTouchEnd(GuiEvent& e) override;
    void HandleClick(GuiEvent& e) override;

private:
    void ShowTitle();
    void ShowIcon();
    void ShowState();

    std::string title_, selectedTitle_, icon_, selectedIcon_;
    GuiButtonMode mode_ = GuiButtonMode::Common;
    bool selected_ = false;
    bool changeStateOnClick_ = true;
    bool pressed_ = false;
    float pressScale_ = 1;
    float pressedScaleX_ = 1, pressedScaleY_ = 1;
    AudioClipPtr sound_;
    float soundVolumeScale_ = 1;
};

class GuiLabel : public GuiComponent {
public:
    const char* kindName() const override { return "label"; }
    const std::string& title() const { return title_; }
    void SetTitle(std::string title);
    const std::string& icon() const { return icon_; }
    void SetIcon(std::string url);
    GuiTextField* GetTextField() const;
    GuiColor titleColor() const;
    void SetTitleColor(GuiColor c);

private:
    std::string title_, icon_;
};

enum class GuiProgressTitle { Percent, ValueAndMax, Value, Max };

class GuiProgressBar : public GuiComponent {
public:
    const char* kindName() const override { return "progressbar"; }
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void SetMin(double v);
    void SetMax(double v);
    void SetValue(double v);
    GuiProgressTitle titleType() const { return titleType_; }
    void SetTitleType(GuiProgressTitle t);
    // Moves the value to `value` over `duration` seconds on the tween service,
    // replacing a value tween still running; the handle takes OnComplete.
    Tween TweenValue(double value, float duration);
    // Shows a value without storing it (what a value tween shows on its way).
    void Update(double shownValue);
    double shownValue() const { return shown_; }

private:
    double min_ = 0, max_ = 100, value_ = 50, shown_ = 50;
    GuiProgressTitle titleType_ = GuiProgressTitle::Percent;
    Tween valueTween_;
};

class GuiSlider : public GuiComponent {
public:
    const char* kindName() const override { return "slider"; }
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void SetMin(double v);
    void SetMax(double v);
    void SetValue(double v);  // held within min..max, rounded for whole numbers
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    // The user drags the grip to `value`: set as SetValue, then Changed when it moved.
    void SimulateDrag(double value);
    bool hitTestChildren() const override { return false; }
    bool HitTestLocal(Vec2 local) const override;

private:
    void Show();
    double min_ = 0, max_ = 100, value_ = 50;
    bool wholeNumbers_ = false;
};

class GuiComboBox : public GuiComponent {
public:
    const char* kindName() const override { return "combobox"; }
    const std::vector<std::string>& items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& values() const { return values_; }
    void SetValues(std::vector<std::string> values) { values_ = std::move(values); }
    int selectedIndex() const { return selectedIndex_; }
    // -1 selects nothing; an index outside the items is logged and ignored.
    void SetSelectedIndex(int index);
    // The title of the selected item, and its value (empty when none).
    std::string text() const;
    std::string value() const;
    int visibleItemCount() const { return visibleItemCount_; }
    void SetVisibleItemCount(int n) { visibleItemCount_ = n; }
    // The user picks an item from the drop-down: selected, then Changed.
    void SimulateChoose(int index);
    bool hitTestChildren() const override { return false; }
    bool HitTestLocal(Vec2 local) const override;

private:
    void ShowTitle();
    std::vector<std::string> items_, values_;
    int selectedIndex_ = -1;
    int visibleItemCount_ = 10;
};

enum class GuiListLayout { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class GuiSelectionMode { Single, Multiple, None };

// A list of item objects made from URLs (the default item unless told
// otherwise) and reused through a pool. Setting numItems creates or removes
// items and calls the item renderer for each; a virtual list keeps only the
// items that fit its size and renders them for the item indices in view.
class GuiList : public GuiComponent {
public:
    using ItemRenderer = std::function<void(int index, GuiObject* item)>;
    using ItemProvider = std::function<std::string(int index)>;

    GuiList();
    ~GuiList() override;
    const char* kindName() const override { return "list"; }

    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    void SetItemRenderer(ItemRenderer renderer) { itemRenderer_ = std::move(renderer); }
    void SetItemProvider(ItemProvider provider) { itemProvider_ = std::move(provider); }

    GuiListLayout layout() const { return layout_; }
    void SetLayout(GuiListLayout l);
    float lineGap() const { return lineGap_; }
    float columnGap() const { return columnGap_; }
    void SetLineGap(float g);
    void SetColumnGap(float g);
    int columnCount() const { return columnCount_; }  // for flow layouts; 0: as many as fit
    void SetColumnCount(int n);

    int numItems() const;
    void SetNumItems(int count);
    void SetVirtual();
    bool isVirtual() const { return virtual_; }
    // Renders the items in view again.
    void RefreshVirtualList();
    // Brings the item into view (a virtual list renders other indices).
    void ScrollToView(int index);
    int firstIndexInView() const { return virtual_ ? first_ : 0; }
    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;

    // Pool
    GuiObject* GetFromPool(std::string_view url = {});
    void ReturnToPool(GuiObject* item);
    GuiObject* AddItemFromPool(std::string_view url = {});
    void RemoveChildToPool(GuiObject* item);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool(int beginIndex = 0, int endIndex = -1);
    int poolSize() const;

    // Selection (of item indices)
    GuiSelectionMode selectionMode() const { return selectionMode_; }
    void SetSelectionMode(GuiSelectionMode m) { selectionMode_ = m; }
    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    void ClearSelection() { SetSelectedIndex(-1); }

    GuiEventListener& onClickItem() { return listener(GuiEventType::ClickItem); }

    // Places the items by the layout.
    void ArrangeItems();

protected:
    void OnDispose() override;
    void OnSizeChanged() override;

private:
    void PrepareItem(GuiObject* item);
    void OnItemClick(GuiEvent& e);
    void RenderVirtual();
    int VisibleCount() const;
    Vec2 ItemSize() const;

    std::string defaultItem_;
    ItemRenderer itemRenderer_;
    ItemProvider itemProvider_;
    GuiListLayout layout_ = GuiListLayout::SingleColumn;
    float lineGap_ = 0, columnGap_ = 0;
    int columnCount_ = 0;
    bool virtual_ = false;
    int virtualCount_ = 0;
    int first_ = 0;
    GuiSelectionMode selectionMode_ = GuiSelectionMode::Single;
    int selectedIndex_ = -1;
    std::map<std::string, std::vector<std::unique_ptr<GuiObject>>, std::less<>> pool_;
    Vec2 lastItemSize_;
};

// A component shown on the root above other content, with a content pane.
// A modal window keeps touches from everything under it.
class GuiWindow : public GuiComponent {
public:
    const char* kindName() const override { return "window"; }

    GuiComponent* contentPane() const;
    // The window takes the component as its first child and its size.
    void SetContentPane(GuiComponent* pane);
    bool modal() const { return modal_; }
    void SetModal(bool modal) { modal_ = modal; }

    void Show();
    void Hide();
    void HideImmediately() { Hide(); }
    bool isShowing() const;
    void BringToFront();

    bool HitTestLocal(Vec2 local) const override;

protected:
    // Once, before the first show.
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}

private:
    friend class GuiRoot;
    Ref<GuiObject> contentPane_;
    bool modal_ = false;
    bool inited_ = false;
};

}  // namespace engine
