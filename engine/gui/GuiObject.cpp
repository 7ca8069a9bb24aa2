/*
 * Implements the UI tree: who owns an object, where it sits among its siblings, how points and
 * events travel along the parent chain, and how disposal reaches everything below. Ownership is a
 * unique_ptr that moves between a parent's children_ and the stage, while parent_ is a plain back
 * pointer that has to be updated with it. Insertions into children_ go through InsertIndexFor,
 * which keeps siblings sorted by sortingOrder_. Disposal first clears the shared Life flag and
 * hands the memory over afterwards, so events and tweens that hold a Ref can notice it while they
 * run.
 */
#include "engine/gui/GuiObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Gives -1 for a character that is not a hex digit, which FromHex turns into an empty result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Falls back to the kind's name, so that log lines about unnamed objects still say something.
std::string Describe(const GuiObject& o) {
    return "\"" + (o.name().empty() ? std::string(o.kindName()) : o.name()) + "\"";
}
}  // namespace

// ---- colours ----

std::optional<GuiColor> GuiColor::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 1 and keeps that value for the seven-character form, whose loop fills three
    // parts only. "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return GuiColor{parts[0], parts[1], parts[2], parts[3]};
}

std::string GuiColor::ToHex() const {
    // Clamping keeps each part to two digits, and rounding instead of truncating lets a value read
    // by FromHex come back as the same byte. 0.5 becomes 127.5, is rounded to 128 and prints as
    // 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Room for '#', eight digits and the terminating zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

// ---- events ----

const char* GuiEventTypeName(GuiEventType type) {
    switch (type) {
        case GuiEventType::Click:
            return "Click";
        case GuiEventType::TouchBegin:
            return "TouchBegin";
        case GuiEventType::TouchMove:
            return "TouchMove";
        case GuiEventType::TouchEnd:
            return "TouchEnd";
        case GuiEventType::Changed:
            return "Changed";
        case GuiEventType::Drop:
            return "Drop";
        case GuiEventType::ClickItem:
            return "ClickItem";
        case GuiEventType::Submit:
            return "Submit";
        // Count is the number of event types and sizes the listeners_ array; it is not an event,
        // so it shares the "?" result with values outside the enum.
        case GuiEventType::Count:
            break;
    }
    return "?";
}

// Empty handlers and ones already present are dropped, so adding the same handler twice still
// calls it once per event.
void GuiEventListener::Add(GuiHandler handler) {
    if (!handler || Contains(handler)) return;
    handlers_.push_back(std::move(handler));
}

void GuiEventListener::Remove(const GuiHandler& handler) {
    std::erase_if(handlers_, [&](const GuiHandler& h) { return h == handler; });
}

// The old handlers go first, so setting an empty handler leaves the listener with none.
void GuiEventListener::Set(GuiHandler handler) {
    handlers_.clear();
    Add(std::move(handler));
}

bool GuiEventListener::Contains(const GuiHandler& handler) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const GuiHandler& h) { return h == handler; });
}

void GuiEventListener::Call(GuiEvent& event) const {
    if (handlers_.empty()) return;
    // Handlers may add or remove handlers while they run, which would invalidate iteration over
    // handlers_. With the copy, a handler removed during the round is still called in it, and one
    // added waits for the next event.
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
        // Each handler gets a Guard call of its own, labelled with the event's name. Stopping
        // propagation does not end this loop; BubbleEvent looks at that flag between objects.
        Host::Guard(std::string("[Gui] ") + GuiEventTypeName(event.type) + " handler", [&] { h(event); });
    }
}

// ---- objects ----

GuiObject::GuiObject() : life_(std::make_shared<Life>()) {}

GuiObject::~GuiObject() {
    // life_ is shared with the handles and can outlive the object, so the flag must also be
    // cleared when the object is destroyed without having been disposed. OnDispose is not run from
    // here.
    life_->alive = false;
}

std::string GuiObject::resourceURL() const {
    return packageItem_ ? packageItem_->url() : std::string();
}

bool GuiObject::isPackageMember() const {
    // The search starts at the parent: an object's own package item does not make it a member.
    for (const GuiObject* holder = parent(); holder; holder = holder->parent()) {
        if (holder->packageItem()) return true;
    }
    return false;
}

void GuiObject::SetXY(float x, float y) {
    x_ = x;
    y_ = y;
}

void GuiObject::SetSize(float w, float h) {
    // Setting the same size again is silent, so OnSizeChanged runs on real changes only.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnSizeChanged();
}

void GuiObject::SetPivot(float px, float py, bool asAnchor) {
    // The top-left corner is worked out with the old pivot before the fields change, then written
    // back in the new terms. A 100 by 50 object at (10, 20) without an anchor, given pivot (0.5,
    // 0.5) as its anchor, ends up with position (60, 45) and the same corner.
    const Vec2 topLeft = pivotAsAnchor_ ? Vec2{x_ - pivotX_ * width_, y_ - pivotY_ * height_} : Vec2{x_, y_};
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
    if (asAnchor) {
        SetXY(topLeft.x + px * width_, topLeft.y + py * height_);
    } else {
        SetXY(topLeft.x, topLeft.y);
    }
}

void GuiObject::Center() {
    Vec2 area;
    if (parent_) {
        area = parent_->size();
    } else if (stage_) {
        area = stage_->root().size();
    }
    // The scaled size is what gets centred. In a parent 400 wide, an object 100 wide at scale 2
    // measures 200, so left is 100; with a pivot of 0.5 as the anchor, x becomes 200.
    const float left = (area.x - actualWidth()) / 2;
    const float top = (area.y - actualHeight()) / 2;
    if (pivotAsAnchor_) {
        SetXY(left + pivotX_ * actualWidth(), top + pivotY_ * actualHeight());
    } else {
        SetXY(left, top);
    }
}

// Changes the size and leaves the position alone; an object without a stage is left as it is.
void GuiObject::MakeFullScreen() {
    if (stage_) SetSize(stage_->root().width(), stage_->root().height());
}

void GuiObject::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    // The new order must be stored before Resort, which reads it to find the child's new place.
    sortingOrder_ = order;
    if (parent_) parent_->Resort(this);
}

// Null when no group is set and also once the group has been disposed, because the handle then
// reads empty.
GuiGroup* GuiObject::group() const {
    return dynamic_cast<GuiGroup*>(group_.get());
}

void GuiObject::SetGroup(GuiGroup* group) {
    // An object that was its own group would send the walk in visibleInParent round in a circle.
    if (group == this) return;
    group_ = group ? group->ref() : Ref<GuiObject>{};
}

void GuiObject::SetVisibleOnPages(GuiController* controller, std::vector<int> pages) {
    gearController_ = controller;
    gearPages_ = std::move(pages);
    // The gear is evaluated at once for the current page; later switches reach it through
    // ApplyGears. Without a controller the object is shown, while a controller with an empty page
    // list hides it on every page.
    gearVisible_ = !controller || std::find(gearPages_.begin(), gearPages_.end(),
                                            controller->selectedIndex()) != gearPages_.end();
}

bool GuiObject::visibleInParent() const {
    const GuiObject* o = this;
    // Groups can be nested, and a hidden one hides its members. The limit of 16 steps ends the
    // walk even if groups refer to each other in a loop; levels beyond it are not looked at.
    for (int depth = 0; o && depth < 16; ++depth) {
        if (!o->visible_ || !o->gearVisible_) return false;
        o = o->group_.get();
    }
    return true;
}

bool GuiObject::onStage() const {
    if (!stage_ || !alive()) return false;
    const GuiObject* o = this;
    while (o->parent_) o = o->parent_;
    // A stage_ pointer alone is not enough, since objects waiting unplaced have one too. The
    // topmost ancestor has to be the root itself.
    return o == &stage_->root();
}

bool GuiObject::visibleOnStage() const {
    if (!onStage()) return false;
    // The walk stops below the root, so the root's own visible flag has no influence on the
    // result.
    for (const GuiObject* o = this; o && o != &stage_->root(); o = o->parent_) {
        if (!o->visibleInParent()) return false;
    }
    return true;
}

void GuiObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

void GuiObject::MarkDisposed() {
    if (!life_->alive) return;
    // OnDispose runs while the object still counts as alive, and for a component it marks the
    // children first. The check above makes a second call harmless, for instance when a child was
    // disposed before its parent.
    OnDispose();
    life_->alive = false;
}

void GuiObject::Dispose() {
    if (!alive()) return;
    // Marking comes before the change of owner, so handles already read empty while the object is
    // taken out of the tree.
    MarkDisposed();
    if (!stage_) return;
    std::unique_ptr<GuiObject> self = parent_ ? parent_->Release(this) : stage_->TakeUnplaced(this);
    // Objects held elsewhere (a loader's content, a list's pool) stay with their holder.
    if (self) stage_->Release(std::move(self));
}

// ---- spaces ----

Vec2 GuiObject::LocalToParent(Vec2 p) const {
    // The pivot is a fraction of the unscaled size. Scale comes first, then rotation, both around
    // the pivot. A 100 by 50 object at (10, 20) with pivot (0.5, 0.5), not as anchor, turned by 90
    // degrees: its corner (0, 0) is (-50, -25) from the pivot, turns to (25, -50) and lands on
    // (85, -5).
    const Vec2 pv{pivotX_ * width_, pivotY_ * height_};
    const Vec2 topLeft = pivotAsAnchor_ ? Vec2{x_ - pv.x, y_ - pv.y} : Vec2{x_, y_};
    Vec2 d{(p.x - pv.x) * scaleX_, (p.y - pv.y) * scaleY_};
    if (rotation_ != 0) {
        const float c = std::cos(rotation_ * kDegToRad), s = std::sin(rotation_ * kDegToRad);
        d = {d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return {topLeft.x + pv.x + d.x, topLeft.y + pv.y + d.y};
}

// Exact reverse of LocalToParent: the rotation is undone first with the opposite sign of the sine,
// then the scale. The two must be changed together, or hit tests drift away from the layout.
Vec2 GuiObject::ParentToLocal(Vec2 q) const {
    const Vec2 pv{pivotX_ * width_, pivotY_ * height_};
    const Vec2 topLeft = pivotAsAnchor_ ? Vec2{x_ - pv.x, y_ - pv.y} : Vec2{x_, y_};
    Vec2 d{q.x - topLeft.x - pv.x, q.y - topLeft.y - pv.y};
    if (rotation_ != 0) {
        const float c = std::cos(rotation_ * kDegToRad), s = std::sin(rotation_ * kDegToRad);
        d = {d.x * c + d.y * s, -d.x * s + d.y * c};
    }
    // A flattened object covers no point.
    const float inf = std::numeric_limits<float>::infinity();
    // Dividing by a zero scale is avoided; infinity fails the upper bound test in HitTestLocal.
    const float lx = scaleX_ != 0 ? d.x / scaleX_ : inf;
    const float ly = scaleY_ != 0 ? d.y / scaleY_ : inf;
    return {lx + pv.x, ly + pv.y};
}

Vec2 GuiObject::LocalToRoot(Vec2 local) const {
    const GuiObject* root = stage_ ? &stage_->root() : nullptr;
    Vec2 p = local;
    // The root's own transform is left out, because its inner space is the target. In a tree that
    // is not under the root, the walk goes through the topmost ancestor and ends in the space
    // around it.
    for (const GuiObject* o = this; o && o != root; o = o->parent_) p = o->LocalToParent(p);
    return p;
}

Vec2 GuiObject::RootToLocal(Vec2 rootPoint) const {
    const GuiObject* root = stage_ ? &stage_->root() : nullptr;
    std::vector<const GuiObject*> chain;
    for (const GuiObject* o = this; o && o != root; o = o->parent_) chain.push_back(o);
    Vec2 p = rootPoint;
    // The chain was gathered from the object upward, but conversion has to start at the outermost
    // ancestor, hence the reverse order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->ParentToLocal(p);
    return p;
}

Vec2 GuiObject::LocalToGlobal(Vec2 local) const {
    const float f = stage_ ? stage_->root().contentScaleFactor() : 1.0f;
    return LocalToRoot(local) * f;
}

Vec2 GuiObject::GlobalToLocal(Vec2 global) const {
    const float f = stage_ ? stage_->root().contentScaleFactor() : 1.0f;
    // A zero scale factor cannot be divided by; the point is then used as if the factor were 1.
    return RootToLocal(f != 0 ? global * (1.0f / f) : global);
}

Vec2 GuiObject::TransformPoint(Vec2 local, const GuiObject* target) const {
    const Vec2 root = LocalToRoot(local);
    return target ? target->RootToLocal(root) : root;
}

void GuiObject::AddRelation(GuiObject* target, GuiRelation type, bool percent) {
    if (!target || target == this) return;
    for (auto& r : relations_) {
        // There is one entry per target and type: adding the pair again only updates percent,
        // which is why RemoveRelation can clear it in one call.
        if (r.target.raw() == target && r.type == type) {
            r.percent = percent;
            return;
        }
    }
    relations_.push_back({target->ref(), type, percent});
}

void GuiObject::RemoveRelation(GuiObject* target, GuiRelation type) {
    std::erase_if(relations_,
                  [&](const RelationEntry& r) { return r.target.raw() == target && r.type == type; });
}

// ---- events ----

GuiEventListener& GuiObject::listener(GuiEventType type) {
    auto& slot = listeners_[static_cast<int>(type)];
    // Listeners are created on first use, so most slots can stay null. Code that merely asks, such
    // as hasListeners and CallOwn, reads the slot directly and creates nothing.
    if (!slot) slot = std::make_unique<GuiEventListener>();
    return *slot;
}

bool GuiObject::hasListeners(GuiEventType type) const {
    const auto& slot = listeners_[static_cast<int>(type)];
    return slot && !slot->isEmpty();
}

void GuiObject::CallOwn(GuiEvent& event) {
    const auto& slot = listeners_[static_cast<int>(event.type)];
    if (slot) slot->Call(event);
}

// Stays on this object: parents are not told, and the HandleTouchBegin, HandleTouchEnd and
// HandleClick reactions are not run, unlike in BubbleEvent.
bool GuiObject::DispatchEvent(GuiEventType type, std::any data) {
    if (!alive()) return false;
    GuiEvent e;
    e.type = type;
    e.sender = this;
    e.initiator = this;
    e.data = std::move(data);
    CallOwn(e);
    return e.defaultPrevented();
}

bool GuiObject::BubbleEvent(GuiEventType type, std::any data, const GuiInputInfo& input) {
    if (!alive()) return false;
    GuiEvent e;
    e.type = type;
    e.initiator = this;
    e.data = std::move(data);
    e.input = input;
    // The route is fixed before the first handler runs, so moving an object in a handler does not
    // change who hears this event. Handles are used instead of pointers because a handler may
    // dispose objects further up.
    std::vector<Ref<GuiObject>> chain;
    for (GuiObject* o = this; o; o = o->parent_) chain.push_back(o->ref());
    for (auto& r : chain) {
        GuiObject* o = r.get();
        // The event ends here altogether; ancestors above the disposed object are not called, even
        // if they are alive.
        if (!o) break;  // disposed by an earlier handler
        e.sender = o;
        switch (type) {
            case GuiEventType::TouchBegin:
                o->HandleTouchBegin(e);
                break;
            case GuiEventType::TouchEnd:
                o->HandleTouchEnd(e);
                break;
            case GuiEventType::Click:
                o->HandleClick(e);
                break;
            default:
                break;
        }
        // The built-in reaction just above may itself have disposed the object, in which case its
        // listeners must not be called.
        if (!r) break;
        o->CallOwn(e);
        if (e.propagationStopped()) break;
    }
    return e.defaultPrevented();
}

// ---- tweens ----

namespace {
template <typename V, typename Get, typename Set>
Tween ObjectTween(GuiObject* self, V to, float duration, Get get, Set set) {
    Ref<GuiObject> r = self->ref();
    // The tween can be stepped after the object is gone, so both functions test the handle: the
    // getter then gives a default value and the setter does nothing.
    Tween t = Tweens::Instance().To(std::function<V()>([r, get] { return r ? get(*r) : V{}; }),
                                    std::function<void(V)>([r, set](V v) {
                                        if (r) set(*r, v);
                                    }),
                                    to, duration);
    // The object's address is the target that KillTweens later passes to Kill, and the life flag
    // ties the tween to the object's lifetime.
    return t.SetTarget(self, self->life());
}
}  // namespace

Tween GuiObject::TweenMove(Vec2 to, float duration) {
    return ObjectTween(
        this, to, duration, [](GuiObject& o) { return o.xy(); },
        [](GuiObject& o, Vec2 v) { o.SetXY(v.x, v.y); });
}
// SetX keeps the current y, so this can run alongside TweenMoveY on the same object; TweenMove
// writes both coordinates.
Tween GuiObject::TweenMoveX(float to, float duration) {
    return ObjectTween(
        this, to, duration, [](GuiObject& o) { return o.x(); }, [](GuiObject& o, float v) { o.SetX(v); });
}
Tween GuiObject::TweenMoveY(float to, float duration) {
    return ObjectTween(
        this, to, duration, [](GuiObject& o) { return o.y(); }, [](GuiObject& o, float v) { o.SetY(v); });
}
Tween GuiObject::TweenScale(Vec2 to, float duration) {
    return ObjectTween(
        this, to, duration, [](GuiObject& o) { return o.scale(); },
        [](GuiObject& o, Vec2 v) { o.SetScale(v.x, v.y); });
}
// Goes through SetSize, so OnSizeChanged runs at each step that changes the size.
Tween GuiObject::TweenResize(Vec2 to, float duration) {
    return ObjectTween(
        this, to, duration, [](GuiObject& o) { return o.size(); },
        [](GuiObject& o, Vec2 v) { o.SetSize(v.x, v.y); });
}
Tween GuiObject::TweenFade(float alpha, float duration) {
    return ObjectTween(
        this, alpha, duration, [](GuiObject& o) { return o.alpha(); },
        [](GuiObject& o, float v) { o.SetAlpha(v); });
}
Tween GuiObject::TweenRotate(float degrees, float duration) {
    return ObjectTween(
        this, degrees, duration, [](GuiObject& o) { return o.rotation(); },
        [](GuiObject& o, float v) { o.SetRotation(v); });
}

void GuiObject::KillTweens(bool complete) {
    // Find can give null, and then there is nothing to kill.
    if (Tweens* t = Tweens::Find()) t->Kill(this, complete);
}

bool GuiObject::HitTestLocal(Vec2 p) const {
    // The right and bottom edges are excluded, so two objects side by side do not both cover their
    // common edge, and one of zero width or height covers nothing.
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
}

// ---- components ----

GuiComponent::GuiComponent() = default;
// Defined here because the header only forward-declares GuiController and GuiTransition, and
// destroying the unique_ptr vectors needs the complete types.
GuiComponent::~GuiComponent() = default;

GuiObject* GuiComponent::AddChild(GuiObject* child) {
    return AddChildAt(child, numChildren());
}

// The checks come before any change of owner, so a refused child stays where it was and the caller
// gets null.
GuiObject* GuiComponent::AddChildAt(GuiObject* child, int index) {
    if (!child || !child->alive()) {
        EngineLog::Error("[GuiComponent]AddChild: no object, or a disposed one, given to " + Describe(*this));
        return nullptr;
    }
    // A component placed inside its own descendant would own itself in a circle and leave the
    // upward walks without an end.
    if (child == this ||
        (dynamic_cast<GuiComponent*>(child) && static_cast<GuiComponent*>(child)->IsAncestorOf(this))) {
        EngineLog::Error("[GuiComponent]AddChild: " + Describe(*child) + " cannot go inside itself");
        return nullptr;
    }
    if (child->parent_ == this) {
        // A child already here is only reordered. Taking it out with Release would also wipe its
        // page gear and group.
        SetChildIndex(child, index);
        return child;
    }
    if (!stage_ || child->stage_ != stage_) {
        EngineLog::Error("[GuiComponent]AddChild: " + Describe(*child) + " was not made by this stage");
        return nullptr;
    }
    std::unique_ptr<GuiObject> owned =
        child->parent_ ? child->parent_->Release(child) : stage_->TakeUnplaced(child);
    if (!owned) {
        EngineLog::Error("[GuiComponent]AddChild: " + Describe(*child) +
                         " is held by a loader or a list pool");
        return nullptr;
    }
    Insert(std::move(owned), index);
    return child;
}

std::unique_ptr<GuiObject> GuiComponent::Release(GuiObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child) continue;
        std::unique_ptr<GuiObject> owned = std::move(*it);
        children_.erase(it);
        owned->parent_ = nullptr;
        // The page gear and the group belong to the old parent's layout, so they are reset here;
        // otherwise an object hidden by a gear would stay hidden wherever it is added next.
        owned->gearController_ = nullptr;
        owned->gearPages_.clear();
        owned->gearVisible_ = true;
        owned->group_.reset();
        return owned;
    }
    return nullptr;
}

// Expects children_ to be sorted by order and not to contain the child. low counts the smaller
// orders, high also the equal ones, and the wanted index is held between them. With orders 0, 0, 5
// and a new child of order 0 wanted at 3, low is 0, high is 2 and the child goes to 2.
int GuiComponent::InsertIndexFor(const GuiObject* child, int wanted) const {
    int low = 0, high = 0;
    for (const auto& c : children_) {
        if (c->sortingOrder_ < child->sortingOrder_) ++low;
        if (c->sortingOrder_ <= child->sortingOrder_) ++high;
    }
    return std::clamp(wanted, low, high);
}

void GuiComponent::Insert(std::unique_ptr<GuiObject> child, int index) {
    const int at = InsertIndexFor(child.get(), std::clamp(index, 0, numChildren()));
    // Must precede the insert, which moves the pointer out of child.
    child->parent_ = this;
    children_.insert(children_.begin() + at, std::move(child));
}

void GuiComponent::Resort(GuiObject* child) {
    const int old = GetChildIndex(child);
    if (old < 0) return;
    std::unique_ptr<GuiObject> owned = std::move(children_[static_cast<size_t>(old)]);
    children_.erase(children_.begin() + old);
    // The child has been taken out by now, so it does not count itself. Asking for the end places
    // it above the siblings of equal order: with orders 0, 1, 2, changing the middle one to 0 puts
    // it at index 1.
    const int at = InsertIndexFor(owned.get(), numChildren());
    children_.insert(children_.begin() + at, std::move(owned));
}

void GuiComponent::RemoveChild(GuiObject* child, bool dispose) {
    if (!child || child->parent_ != this) return;
    if (dispose) {
        child->Dispose();
        return;
    }
    if (auto owned = Release(child)) {
        // The stage becomes the owner and the caller's pointer stays usable. Without a stage, the
        // child is destroyed when owned goes out of scope.
        if (stage_) stage_->ReturnUnplaced(std::move(owned));
    }
}

void GuiComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        EngineLog::Error("[GuiComponent]RemoveChildAt(" + std::to_string(index) + "): " + Describe(*this) +
                         " has " + std::to_string(numChildren()) + " children");
        return;
    }
    RemoveChild(children_[static_cast<size_t>(index)].get(), dispose);
}

void GuiComponent::RemoveChildren(int beginIndex, int endIndex, bool dispose) {
    if (endIndex < 0 || endIndex > numChildren()) endIndex = numChildren();
    // endIndex is exclusive, and a negative or too large one means the end. Going backwards keeps
    // the remaining indexes valid: for 1 to 3, child 2 goes first and then child 1.
    for (int i = endIndex - 1; i >= std::max(0, beginIndex); --i) RemoveChildAt(i, dispose);
}

GuiObject* GuiComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        EngineLog::Error("[GuiComponent]GetChildAt(" + std::to_string(index) + "): " + Describe(*this) +
                         " has " + std::to_string(numChildren()) + " children");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

GuiObject* GuiComponent::GetChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

GuiObject* GuiComponent::GetChildByPath(std::string_view path) const {
    const GuiComponent* at = this;
    GuiObject* found = nullptr;
    while (true) {
        const size_t dot = path.find('.');
        // Without a dot, substr takes the whole rest, which is the last name. "panel.btn_ok" first
        // finds "panel", which must be a component to go on, and then looks for "btn_ok" in it;
        // the last object may be of another kind.
        found = at->GetChild(path.substr(0, dot));
        if (!found || dot == std::string_view::npos) return found;
        at = dynamic_cast<GuiComponent*>(found);
        if (!at) return nullptr;
        path.remove_prefix(dot + 1);
    }
}

int GuiComponent::GetChildIndex(const GuiObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void GuiComponent::SetChildIndex(GuiObject* child, int index) {
    const int old = GetChildIndex(child);
    if (old < 0) return;
    std::unique_ptr<GuiObject> owned = std::move(children_[static_cast<size_t>(old)]);
    children_.erase(children_.begin() + old);
    // The index counts the children without the moved one. Moving A to 2 in A, B, C gives B, C, A,
    // provided the orders are equal; a different order limits how far it can go.
    const int at = InsertIndexFor(owned.get(), std::clamp(index, 0, numChildren()));
    children_.insert(children_.begin() + at, std::move(owned));
}

// A copy of the pointers, so callers can add or remove children while looping over it.
std::vector<GuiObject*> GuiComponent::children() const {
    std::vector<GuiObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

bool GuiComponent::IsAncestorOf(const GuiObject* object) const {
    // Starts at the object's parent: a component is not its own ancestor, and null gives false.
    for (const GuiObject* o = object ? object->parent_ : nullptr; o; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

GuiController* GuiComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= numControllers()) {
        EngineLog::Error("[GuiComponent]GetControllerAt(" + std::to_string(index) + "): " + Describe(*this) +
                         " has " + std::to_string(numControllers()) + " controllers");
        return nullptr;
    }
    return controllers_[static_cast<size_t>(index)].get();
}

GuiController* GuiComponent::GetController(std::string_view name) const {
    for (const auto& c : controllers_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

GuiController* GuiComponent::AddController(std::string name, std::vector<std::string> pages) {
    // Names are not checked for duplicates, and GetController finds the earliest. The pointer
    // returned stays good when the vector grows, since the controller is held through a
    // unique_ptr.
    controllers_.push_back(std::make_unique<GuiController>(this, std::move(name), std::move(pages)));
    return controllers_.back().get();
}

GuiTransition* GuiComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= numTransitions()) {
        EngineLog::Error("[GuiComponent]GetTransitionAt(" + std::to_string(index) + "): " + Describe(*this) +
                         " has " + std::to_string(numTransitions()) + " transitions");
        return nullptr;
    }
    return transitions_[static_cast<size_t>(index)].get();
}

GuiTransition* GuiComponent::GetTransition(std::string_view name) const {
    for (const auto& t : transitions_) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

GuiTransition* GuiComponent::AddTransition(std::string name) {
    transitions_.push_back(std::make_unique<GuiTransition>(this, std::move(name)));
    return transitions_.back().get();
}

void GuiComponent::BindChildren(const GuiPackageItem&) {}

bool GuiComponent::HitTestLocal(Vec2 local) const {
    // Without the opaque flag the component covers no point by itself, whatever its size; touches
    // then depend on its children.
    return opaque_ && GuiObject::HitTestLocal(local);
}

void GuiComponent::ApplyGears(const GuiController* controller) {
    if (!controller) return;
    for (auto& c : children_) {
        // Direct children geared to another controller, or to none, keep their state.
        if (c->gearController_ != controller) continue;
        c->gearVisible_ = std::find(c->gearPages_.begin(), c->gearPages_.end(),
                                    controller->selectedIndex()) != c->gearPages_.end();
    }
}

void GuiComponent::OnDispose() {
    for (auto& t : transitions_) t->Stop(false, false);
    // MarkDisposed is used because Dispose would call Release and erase from children_ during this
    // loop. The children stay owned by the component and their memory goes with it.
    for (auto& c : children_) c->MarkDisposed();
}

}  // namespace engine
