#pragma once
// The UI toolkit's object model: objects laid out in a tree under the UI root,
// and components that hold children by index and by name, controllers and
// transitions.
//
// UI objects are not scene objects. A component owns its children; an object
// that has no parent (just created, or taken out of its parent) is owned by the
// stage until it is added somewhere or disposed. Everything else holds raw
// pointers for the moment of a call, or Ref<GuiObject> handles, which read as
// empty from the moment the object is disposed; its memory is freed at the end
// of the frame.
//
// Coordinates: an object's own space has its origin at its top-left corner
// and y growing downward, in design units. Its position (x, y) is its top-left
// corner in its parent's space, or the place of its pivot when the pivot is
// its anchor. Scale and rotation (degrees, clockwise) turn around the pivot.
// Root space is the UI root's space; global space is screen pixels (y down),
// the root space times the content scale factor.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiEvents.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/anim/Tween.h"

namespace engine {

class GuiComponent;
class GuiController;
class GuiGroup;
class GuiRoot;
class GuiStage;
class GuiTransition;
struct GuiPackageItem;

struct GuiColor {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const GuiColor&, const GuiColor&) = default;
    static GuiColor White() { return {1, 1, 1, 1}; }
    static GuiColor Black() { return {0, 0, 0, 1}; }
    static GuiColor Clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; nothing for other texts.
    static std::optional<GuiColor> FromHex(std::string_view text);
    std::string ToHex() const;  // "#rrggbbaa"
};

// Layout relations kept on an object (stored for the screens; the headless
// toolkit does not move objects by them).
enum class GuiRelation {
    LeftLeft,
    LeftCenter,
    LeftRight,
    CenterCenter,
    RightLeft,
    RightCenter,
    RightRight,
    TopTop,
    TopMiddle,
    TopBottom,
    MiddleMiddle,
    BottomTop,
    BottomMiddle,
    BottomBottom,
    Width,
    Height,
    Size,
};

class GuiObject {
public:
    GuiObject();
    virtual ~GuiObject();
    GuiObject(const GuiObject&) = delete;
    GuiObject& operator=(const GuiObject&) = delete;

    // The kind's name for logs ("component", "button", ...).
    virtual const char* kindName() const { return "object"; }

    // Identity
    const std::string& id() const { return id_; }  // unique text per object
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The name of the object's display object in the engine.
    const std::string& nativeName() const { return nativeName_; }
    void SetNativeName(std::string name) { nativeName_ = std::move(name); }
    Ref<GuiObject> ref() const { return Ref<GuiObject>(life_, const_cast<GuiObject*>(this)); }
    template <typename T>
    Ref<T> refAs() const {
        return RefCast<T>(ref());
    }
    const std::shared_ptr<Life>& life() const { return life_; }
    bool alive() const { return life_->alive; }
    bool isDisposed() const { return !life_->alive; }
    template <typename T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // Data the game keeps on the object, and the user-data text set in the editor.
    const std::any& data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }
    const std::string& baseUserData() const { return baseUserData_; }
    void SetBaseUserData(std::string text) { baseUserData_ = std::move(text); }
    // The package item the object was made from, or null.
    const GuiPackageItem* packageItem() const { return packageItem_.get(); }
    // "ui://" + package id + item id of that item, or empty.
    std::string resourceURL() const;
    // Whether a component made from a package item holds the object. Such a
    // member's place is its package's layout, which this host does not apply:
    // it keeps the size the package gives it but has no place on the screen
    // of its own, and the members of one component lie over each other.
    bool isPackageMember() const;

    // Position and size
    float x() const { return x_; }
    float y() const { return y_; }
    Vec2 xy() const { return {x_, y_}; }
    void SetX(float x) { SetXY(x, y_); }
    void SetY(float y) { SetXY(x_, y); }
    void SetXY(float x, float y);
    void SetPosition(Vec2 p) { SetXY(p.x, p.y); }
    float width() const { return width_; }
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    void SetWidth(float w) { SetSize(w, height_); }
    void SetHeight(float h) { SetSize(width_, h); }
    void SetSize(float w, float h);
    // The size the package gave it.
    float initWidth() const { return initWidth_; }
    float initHeight() const { return initHeight_; }
    float actualWidth() const { return width_ * scaleX_; }
    float actualHeight() const { return height_ * scaleY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vec2 scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    Vec2 pivot() const { return {pivotX_, pivotY_}; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    // Moves the pivot (fractions of the size) without moving the object on
    // screen; with asAnchor the position then names where the pivot lies.
    void SetPivot(float px, float py, bool asAnchor = false);
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    // Turns out of the screen plane; kept for flips, not used by hit tests.
    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    void SetRotationX(float degrees) { rotationX_ = degrees; }
    void SetRotationY(float degrees) { rotationY_ = degrees; }
    // Centres the object in its parent (the root when it has none).
    void Center();
    // The size of the root.
    void MakeFullScreen();

    // Look and input
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    // Enabled objects are neither greyed nor untouchable.
    bool enabled() const { return !grayed_ && touchable_; }
    void SetEnabled(bool enabled) {
        grayed_ = !enabled;
        touchable_ = enabled;
    }
    int sortingOrder() const { return sortingOrder_; }
    // Higher orders draw above lower ones among siblings; the parent moves the
    // child among its children accordingly.
    void SetSortingOrder(int order);
    GuiGroup* group() const;
    void SetGroup(GuiGroup* group);
    // Shown only on these pages of a controller of the parent (a page gear).
    void SetVisibleOnPages(GuiController* controller, std::vector<int> pages);
    // Visible itself, by its group and by its page gear.
    bool visibleInParent() const;
    // Visible all the way up to the root, and under the root.
    bool visibleOnStage() const;
    bool onStage() const;

    // Tree
    GuiComponent* parent() const { return parent_; }
    GuiStage* stage() const { return stage_; }
    void RemoveFromParent();
    // Disposes the object and everything under it; handles read empty at once.
    void Dispose();

    // Space conversions (see the top of this file).
    Vec2 LocalToParent(Vec2 local) const;
    Vec2 ParentToLocal(Vec2 point) const;
    Vec2 LocalToRoot(Vec2 local) const;
    Vec2 RootToLocal(Vec2 rootPoint) const;
    Vec2 LocalToGlobal(Vec2 local) const;
    Vec2 GlobalToLocal(Vec2 global) const;
    // A point of this object's space in another object's space (root space when null).
    Vec2 TransformPoint(Vec2 local, const GuiObject* target) const;

    // Relations (kept only)
    void AddRelation(GuiObject* target, GuiRelation type, bool percent = false);
    void RemoveRelation(GuiObject* target, GuiRelation type);
    size_t relationCount() const { return relations_.size(); }

    // Draw-call batching
    bool batchingEnabled() const { return batching_; }
    void SetBatchingEnabled(bool on) { batching_ = on; }
    void InvalidateBatchingState() { ++batchingInvalidations_; }
    int batchingInvalidations() const { return batchingInvalidations_; }

    // Events
    GuiEventListener& listener(GuiEventType type);
    GuiEventListener& onClick() { return listener(GuiEventType::Click); }
    GuiEventListener& onTouchBegin() { return listener(GuiEventType::TouchBegin); }
    GuiEventListener& onTouchMove() { return listener(GuiEventType::TouchMove); }
    GuiEventListener& onTouchEnd() { return listener(GuiEventType::TouchEnd); }
    GuiEventListener& onChanged() { return listener(GuiEventType::Changed); }
    GuiEventListener& onDrop() { return listener(GuiEventType::Drop); }
    bool hasListeners(GuiEventType type) const;
    // Calls this object's own listeners; returns whether the default action was prevented.
    bool DispatchEvent(GuiEventType type, std::any data = {});
    // Calls the listeners of this object, then of each parent, until one stops it.
    bool BubbleEvent(GuiEventType type, std::any data = {}, const GuiInputInfo& input = {});

    // Tweens of the object; they end without callbacks when it is disposed.
    Tween TweenMove(Vec2 to, float duration);
    Tween TweenMoveX(float to, float duration);
    Tween TweenMoveY(float to, float duration);
    Tween TweenScale(Vec2 to, float duration);
    Tween TweenResize(Vec2 to, float duration);
    Tween TweenFade(float alpha, float duration);
    Tween TweenRotate(float degrees, float duration);
    void KillTweens(bool complete = false);

    // Whether the object itself covers a point of its own space.
    virtual bool HitTestLocal(Vec2 local) const;
    // Whether hit tests look at its children instead of the object alone.
    virtual bool hitTestChildren() const { return false; }

protected:
    // The toolkit's own reaction to input on the object, before its listeners.
    virtual void HandleTouchBegin(GuiEvent&) {}
    virtual void HandleTouchEnd(GuiEvent&) {}
    virtual void HandleClick(GuiEvent&) {}
    virtual void OnSizeChanged() {}
    // Before the object is marked disposed; components dispose their children here.
    virtual void OnDispose() {}

private:
    friend class GuiComponent;
    friend class GuiStage;
    friend class GuiPackage;
    friend class GuiBuilder;
    friend class GuiLoader;
    friend class GuiList;

    void CallOwn(GuiEvent& event);
    void MarkDisposed();

    std::shared_ptr<Life> life_;
    GuiStage* stage_ = nullptr;
    GuiComponent* parent_ = nullptr;
    std::string id_;
    std::string name_;
    std::string nativeName_;
    std::any data_;
    std::string baseUserData_;
    std::shared_ptr<const GuiPackageItem> packageItem_;  // kept when its package is removed
    float x_ = 0, y_ = 0;
    float width_ = 0, height_ = 0;
    float initWidth_ = 0, initHeight_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    int sortingOrder_ = 0;
    Ref<GuiObject> group_;
    // Compared with the parent's controllers only, never followed.
    const GuiController* gearController_ = nullptr;
    std::vector<int> gearPages_;
    bool gearVisible_ = true;
    struct RelationEntry {
        Ref<GuiObject> target;
        GuiRelation type;
        bool percent;
    };
    std::vector<RelationEntry> relations_;
    bool batching_ = false;
    int batchingInvalidations_ = 0;
    std::unique_ptr<GuiEventListener> listeners_[static_cast<int>(GuiEventType::Count)];
};

class GuiComponent : public GuiObject {
public:
    GuiComponent();
    ~GuiComponent() override;
    const char* kindName() const override { return "component"; }

    // Children, in drawing order (later ones above earlier ones).
    // Takes the child from wherever it is (its parent or the stage) and returns it.
    GuiObject* AddChild(GuiObject* child);
    GuiObject* AddChildAt(GuiObject* child, int index);
    // A removed child goes back to the stage (or is disposed).
    void RemoveChild(GuiObject* child, bool dispose = false);
    void RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);
    // Null, with a logged error, for an index outside the children.
    GuiObject* GetChildAt(int index) const;
    // The first child of that name, or null.
    GuiObject* GetChild(std::string_view name) const;
    // Names joined by dots, through nested components ("panel.btn_ok").
    GuiObject* GetChildByPath(std::string_view path) const;
    template <typename T>
    T* GetChildAs(std::string_view name) const {
        return dynamic_cast<T*>(GetChild(name));
    }
    int numChildren() const { return static_cast<int>(children_.size()); }
    int GetChildIndex(const GuiObject* child) const;  // -1 when not a child
    void SetChildIndex(GuiObject* child, int index);
    std::vector<GuiObject*> children() const;
    bool IsAncestorOf(const GuiObject* object) const;

    // Controllers
    GuiController* GetControllerAt(int index) const;  // null with a logged error when absent
    GuiController* GetController(std::string_view name) const;
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    GuiController* AddController(std::string name, std::vector<std::string> pages);

    // Transitions
    GuiTransition* GetTransitionAt(int index) const;  // null with a logged error when absent
    GuiTransition* GetTransition(std::string_view name) const;
    int numTransitions() const { return static_cast<int>(transitions_.size()); }
    GuiTransition* AddTransition(std::string name);

    // An opaque component catches touches on its whole area, not only on its children.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    // The construct hook: called once when the component has been built from
    // its package item, with its children, controllers and transitions in place.
    virtual void BindChildren(const GuiPackageItem& source);

    bool HitTestLocal(Vec2 local) const override;
    bool hitTestChildren() const override { return true; }

    // Re-applies the page gears of the children (after a page switch).
    void ApplyGears(const GuiController* controller);

protected:
    void OnDispose() override;

private:
    friend class GuiObject;
    friend class GuiStage;
    friend class GuiBuilder;
    friend class GuiList;

    std::unique_ptr<GuiObject> Release(GuiObject* child);
    int InsertIndexFor(const GuiObject* child, int wanted) const;
    void Insert(std::unique_ptr<GuiObject> child, int index);
    void Resort(GuiObject* child);

    std::vector<std::unique_ptr<GuiObject>> children_;
    std::vector<std::unique_ptr<GuiController>> controllers_;
    std::vector<std::unique_ptr<GuiTransition>> transitions_;
    bool opaque_ = false;
};

}  // namespace engine
