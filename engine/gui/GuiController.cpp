/*
 * Switches the pages of controllers and runs a transition's timeline on a single tween. Play
 * starts that tween, its updates reach Seek, Seek collects the item starts and ends passed since
 * lastTime_ and hands their values to Apply, and Finish closes the play. playId_ ties these
 * together: Play, Stop, Finish and the destructor raise it, so a callback or a Seek holding an
 * older id knows that its play is over. A Controller item leads from Apply back into
 * SetSelectedIndex, whose listeners can in turn stop or restart the transition.
 */
#include "engine/gui/GuiController.h"

#include <algorithm>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
// GetPageName returns a reference, so its empty answer must be an object that outlives the call.
const std::string kEmpty;

std::string OwnerName(const GuiComponent* c) {
    return c ? "\"" + c->name() + "\"" : std::string("no component");
}
}  // namespace

// ---- controllers ----

GuiController::GuiController(GuiComponent* parent, std::string name, std::vector<std::string> pages)
    : parent_(parent),
      name_(std::move(name)),
      pages_(std::move(pages)),
      selectedIndex_(pages_.empty() ? -1 : 0) {}

void GuiController::SetSelectedIndex(int index, bool notify) {
    // -1 is accepted only while there are no pages. With 3 pages, 0 to 2 pass and both -1 and 3
    // are refused.
    if (index < -1 || index >= pageCount() || (index == -1 && pageCount() > 0)) {
        EngineLog::Error("[GuiController]SetSelectedIndex(" + std::to_string(index) + "): controller \"" +
                         name_ + "\" of " + OwnerName(parent_) + " has " + std::to_string(pageCount()) +
                         " pages");
        return;
    }
    if (index == selectedIndex_) return;
    previousIndex_ = selectedIndex_;
    selectedIndex_ = index;
    // The gears run after the index is set and before the event, so listeners find the children
    // already switched. They run even when notify is off.
    if (parent_) parent_->ApplyGears(this);
    if (!notify) return;
    GuiEvent e;
    e.type = GuiEventType::Changed;
    e.sender = parent_;
    e.initiator = parent_;
    e.data = this;
    onChanged_.Call(e);
}

const std::string& GuiController::selectedPage() const {
    return GetPageName(selectedIndex_);
}

void GuiController::SetSelectedPage(std::string_view page, bool notify) {
    const int index = GetPageIndex(page);
    // Without this check the -1 of an unknown name would go on to SetSelectedIndex, which accepts
    // it silently when there are no pages.
    if (index < 0) {
        EngineLog::Error("[GuiController]SetSelectedPage: controller \"" + name_ + "\" of " +
                         OwnerName(parent_) + " has no page \"" + std::string(page) + "\"");
        return;
    }
    SetSelectedIndex(index, notify);
}

// Any index outside the pages, -1 included, gives the empty name. The reference points into
// pages_, so AddPage may invalidate it.
const std::string& GuiController::GetPageName(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)] : kEmpty;
}

// Page names are not checked for duplicates; the first match wins.
int GuiController::GetPageIndex(std::string_view page) const {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] == page) return static_cast<int>(i);
    }
    return -1;
}

void GuiController::AddPage(std::string page) {
    pages_.push_back(std::move(page));
    // The first page of an empty controller becomes the selected one without gears or a Changed
    // event.
    if (selectedIndex_ < 0) selectedIndex_ = 0;
}

// ---- transitions ----

namespace {
struct ActionName {
    GuiTransitionAction action;
    const char* name;
};
// Read in both directions, by name and by action, so a new action needs a row here: without one
// its name does not parse and it is reported as "None".
constexpr ActionName kActions[] = {
    {GuiTransitionAction::None, "None"},
    {GuiTransitionAction::XY, "XY"},
    {GuiTransitionAction::Size, "Size"},
    {GuiTransitionAction::Scale, "Scale"},
    {GuiTransitionAction::Pivot, "Pivot"},
    {GuiTransitionAction::Alpha, "Alpha"},
    {GuiTransitionAction::Rotation, "Rotation"},
    {GuiTransitionAction::Visible, "Visible"},
    {GuiTransitionAction::Controller, "Controller"},
};
}  // namespace

// The match is case-sensitive, and `out` keeps its value when the name is unknown.
bool ParseTransitionAction(std::string_view name, GuiTransitionAction& out) {
    for (const auto& a : kActions) {
        if (name == a.name) {
            out = a.action;
            return true;
        }
    }
    return false;
}

const char* TransitionActionName(GuiTransitionAction action) {
    for (const auto& a : kActions) {
        if (a.action == action) return a.name;
    }
    return "None";
}

GuiTransition::GuiTransition(GuiComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

GuiTransition::~GuiTransition() {
    // The tween's callbacks capture this, so the tween must not outlive it. Raising the id first
    // makes a callback that ran during the kill do nothing.
    ++playId_;
    tween_.Kill();
}

void GuiTransition::AddItem(GuiTransitionItem item) {
    // upper_bound puts the item behind those with the same time, so items that start together keep
    // the order in which they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                               [](float t, const GuiTransitionItem& i) { return t < i.time; });
    items_.insert(at, std::move(item));
}

float GuiTransition::totalDuration() const {
    float total = 0;
    // The item that starts last need not end last: one at 0 lasting 2 s outlasts one at 1 lasting
    // 0.5 s, giving 2. Without items the total is 0.
    for (const auto& i : items_) total = std::max(total, i.time + i.duration);
    return total;
}

std::vector<std::string> GuiTransition::labels() const {
    std::vector<std::pair<float, std::string>> marks;
    for (const auto& i : items_) {
        if (!i.label.empty()) marks.emplace_back(i.time, i.label);
        // An instant item has no end in Seek, so its end label would never be reached and is left
        // out.
        if (!i.endLabel.empty() && i.duration > 0) marks.emplace_back(i.time + i.duration, i.endLabel);
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& m : marks) out.push_back(std::move(m.second));
    return out;
}

float GuiTransition::GetLabelTime(std::string_view label) const {
    for (const auto& i : items_) {
        if (i.label == label) return i.time;
        if (i.duration > 0 && i.endLabel == label) return i.time + i.duration;
    }
    return -1;
}

void GuiTransition::Play(std::function<void()> onComplete) {
    Play(1, 0, std::move(onComplete));
}

void GuiTransition::Play(int times, float delay, std::function<void()> onComplete) {
    if (playing_) {
        // A restart: the earlier play ends without its callback.
        playing_ = false;
        ++playId_;
        tween_.Kill();
        onComplete_ = nullptr;
    }
    // With a dead owner nothing plays and the new completion callback is dropped uncalled.
    if (!owner_ || !owner_->alive()) return;
    if (times == 0) times = 1;
    onComplete_ = std::move(onComplete);
    playing_ = true;
    paused_ = false;
    // Below every time from 0 up, so that the first Seek counts items at time 0 as newly passed.
    lastTime_ = -1;
    const int id = ++playId_;
    const float total = totalDuration();
    // The value runs from 0 to total over total seconds, so what Seek receives is a position on
    // the timeline rather than a fraction.
    tween_ = Tweens::Instance()
                 .To(0.0f, total, total,
                     [this, id](float t) {
                         if (playId_ == id) Seek(t);
                     })
                 .SetLoops(times < 0 ? -1 : times)
                 .SetDelay(std::max(0.0f, delay))
                 .SetUnscaled(ignoreTimeScale_)
                 .SetTarget(this, owner_->life())
                 .OnComplete([this, id] {
                     if (playId_ == id) Finish();
                 });
    // Hooks at time 0 therefore run inside Play. The tween is already stored by then, so such a
    // hook can stop or restart the play.
    if (delay <= 0) Seek(0);
}

void GuiTransition::Finish() {
    playing_ = false;
    ++playId_;
    // The state is cleared and the callback moved out before the call, so a callback may call Play
    // again without its new completion being lost.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) Host::Guard("[GuiTransition] completion of \"" + name_ + "\"", callback);
}

void GuiTransition::Stop(bool setToComplete, bool processCallbacks) {
    // A transition that is not playing ignores the call, so setToComplete does not move its items
    // to their end values either.
    if (!playing_) return;
    playing_ = false;
    ++playId_;
    tween_.Kill();
    if (setToComplete) {
        // Items are applied in start order, so when two set the same property the later one wins.
        // An instant item holds its value in `from`.
        for (const auto& item : items_) Apply(item, item.duration > 0 ? item.to : item.from);
    }
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallbacks && callback)
        Host::Guard("[GuiTransition] completion of \"" + name_ + "\"", callback);
}

void GuiTransition::SetPaused(bool paused) {
    if (!playing_) return;
    paused_ = paused;
    if (paused) {
        tween_.Pause();
    } else {
        tween_.Play();
    }
}

void GuiTransition::SetHook(std::string_view label, std::function<void()> callback) {
    if (!callback) {
        if (auto it = hooks_.find(label); it != hooks_.end()) hooks_.erase(it);
        return;
    }
    // Replaces an earlier hook of the label. The label is not checked against the items.
    hooks_[std::string(label)] = std::move(callback);
}

bool GuiTransition::SetValue(std::string_view label, std::vector<float> values) {
    bool found = false;
    for (auto& item : items_) {
        // Every item with the label is changed, not just the first. When an item uses the same
        // text for both labels, only its start values change. Seek reads the items on each update,
        // so a running play picks up the new values.
        if (item.label == label) {
            item.from = values;
            found = true;
        } else if (item.endLabel == label) {
            item.to = values;
            found = true;
        }
    }
    if (!found) {
        EngineLog::Error("[GuiTransition]SetValue: transition \"" + name_ + "\" of " + OwnerName(owner_) +
                         " has no label \"" + std::string(label) + "\"");
    }
    return found;
}

void GuiTransition::SetAutoPlay(bool on, int times, float delay) {
    autoPlay_ = on;
    autoPlayTimes_ = times;
    autoPlayDelay_ = delay;
}

GuiObject* GuiTransition::Target(const GuiTransitionItem& item) const {
    if (!owner_) return nullptr;
    if (item.target.empty()) return owner_;
    // Looked up by name on every call, so a child replaced during the play is found under the same
    // name.
    return owner_->GetChild(item.target);
}

void GuiTransition::Apply(const GuiTransitionItem& item, const std::vector<float>& v) {
    GuiObject* target = Target(item);
    if (!target || !target->alive()) return;
    // An item with too few values leaves its property alone; extra values are ignored.
    const auto has = [&v](size_t n) { return v.size() >= n; };
    switch (item.action) {
        case GuiTransitionAction::None:
            break;
        case GuiTransitionAction::XY:
            if (has(2)) target->SetXY(v[0], v[1]);
            break;
        case GuiTransitionAction::Size:
            if (has(2)) target->SetSize(v[0], v[1]);
            break;
        case GuiTransitionAction::Scale:
            if (has(2)) target->SetScale(v[0], v[1]);
            break;
        case GuiTransitionAction::Pivot:
            if (has(2)) target->SetPivot(v[0], v[1], target->pivotAsAnchor());
            break;
        case GuiTransitionAction::Alpha:
            if (has(1)) target->SetAlpha(v[0]);
            break;
        case GuiTransitionAction::Rotation:
            if (has(1)) target->SetRotation(v[0]);
            break;
        case GuiTransitionAction::Visible:
            if (has(1)) target->SetVisible(v[0] != 0);
            break;
        case GuiTransitionAction::Controller:
            // A tweened page index is cut to a whole number: halfway from 0 to 3 is 1.5, which
            // selects page 1. SetSelectedIndex ignores repeats, so listeners hear only the
            // changes.
            if (auto* c = dynamic_cast<GuiComponent*>(target); c && has(1)) {
                if (auto* ctrl = c->GetController(item.controller))
                    ctrl->SetSelectedIndex(static_cast<int>(v[0]));
            }
            break;
    }
}

void GuiTransition::Seek(double t) {
    if (!owner_ || !owner_->alive() || !playing_) return;
    if (t + kTimeEpsilon < lastTime_) lastTime_ = -1;  // the next loop began
    struct Mark {
        double time;
        size_t item;
        bool end;
    };
    // One update can pass several marks. With lastTime_ at 0.5 and t at 1.0, an item at 0.4
    // lasting 0.5 s adds only its end at 0.9, since its start was passed before.
    std::vector<Mark> marks;
    for (size_t i = 0; i < items_.size(); ++i) {
        const auto& it = items_[i];
        if (it.time > lastTime_ && it.time <= t + kTimeEpsilon) marks.push_back({it.time, i, false});
        if (it.duration > 0) {
            const double end = static_cast<double>(it.time) + it.duration;
            if (end > lastTime_ && end <= t + kTimeEpsilon) marks.push_back({end, i, true});
        }
    }
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        if (a.time != b.time) return a.time < b.time;
        return a.end && !b.end;  // a tween that ends gives way to what starts then
    });
    const int id = playId_;
    // Stored before any hook runs, because a hook that restarts the play resets lastTime_ and a
    // later write would undo that.
    lastTime_ = t;
    for (const auto& m : marks) {
        const GuiTransitionItem item = items_[m.item];  // a hook may change the items
        // The value goes in before the hook, so the hook finds the property already changed.
        Apply(item, m.end ? item.to : item.from);
        const std::string& label = m.end ? item.endLabel : item.label;
        if (!label.empty()) {
            if (auto h = hooks_.find(label); h != hooks_.end()) {
                // A copy, since the hook may replace or clear its own entry in hooks_ while it
                // runs.
                auto hook = h->second;
                Host::Guard("[GuiTransition] hook \"" + label + "\"", hook);
            }
        }
        if (playId_ != id || !playing_) return;  // stopped or restarted by a hook
    }
    for (const auto& it : items_) {
        // Only tweens strictly between start and end are blended; the marks above set the exact
        // values at both ends.
        if (it.duration <= 0 || !(it.time < t) || !(t < it.time + it.duration)) continue;
        const float f = EaseEvaluate(it.ease, static_cast<float>(t - it.time), it.duration);
        std::vector<float> v(std::min(it.from.size(), it.to.size()));
        // From 100 to 300 with f at 0.25 gives 100 + 200 * 0.25 = 150. Values without a partner in
        // the other list are dropped.
        for (size_t k = 0; k < v.size(); ++k) v[k] = it.from[k] + (it.to[k] - it.from[k]) * f;
        Apply(it, v);
    }
}

}  // namespace engine
