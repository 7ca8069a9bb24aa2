#pragma once
// Controllers and transitions of UI components.
//
// A controller is a named list of pages with one selected page; switching the
// page shows and hides the children whose page gear names the controller and
// tells the controller's Changed listeners (the event's data is the
// controller). A transition is a timeline of items (property changes of the
// component or its children, instant or tweened, each at a time, optionally
// labelled); playing it runs the timeline on the tween service, calls the hook
// of each label as the timeline passes it, in time order, and its completion
// callback once at the end.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiEvents.h"
#include "engine/anim/Tween.h"

namespace engine {

class GuiComponent;
class GuiObject;

class GuiController {
public:
    GuiController(GuiComponent* parent, std::string name, std::vector<std::string> pages);

    const std::string& name() const { return name_; }
    GuiComponent* parent() const { return parent_; }

    int selectedIndex() const { return selectedIndex_; }
    // Switches the page; the Changed listeners hear of a real change only, and
    // only when `notify` is set. An index outside the pages is logged and ignored.
    void SetSelectedIndex(int index, bool notify = true);
    // The name of the selected page (empty when there are no pages).
    const std::string& selectedPage() const;
    void SetSelectedPage(std::string_view page, bool notify = true);
    int previousIndex() const { return previousIndex_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& GetPageName(int index) const;
    int GetPageIndex(std::string_view page) const;  // -1 when absent
    bool HasPage(std::string_view page) const { return GetPageIndex(page) >= 0; }
    void AddPage(std::string page);

    GuiEventListener& onChanged() { return onChanged_; }

private:
    GuiComponent* parent_;
    std::string name_;
    std::vector<std::string> pages_;
    int selectedIndex_ = 0;
    int previousIndex_ = -1;
    GuiEventListener onChanged_;
};

enum class GuiTransitionAction {
    None,        // a label only
    XY,          // values: x, y
    Size,        // width, height
    Scale,       // scale x, scale y
    Pivot,       // pivot x, pivot y
    Alpha,       // alpha
    Rotation,    // degrees
    Visible,     // 0 hidden, otherwise shown
    Controller,  // page index of the target component's controller `controller`
};

bool ParseTransitionAction(std::string_view name, GuiTransitionAction& out);
const char* TransitionActionName(GuiTransitionAction action);

struct GuiTransitionItem {
    float time = 0;        // seconds from the start of the timeline
    std::string label;     // its hook runs when the item starts
    std::string endLabel;  // its hook runs when a tweened item ends
    GuiTransitionAction action = GuiTransitionAction::None;
    std::string target;       // child name; empty for the component itself
    std::string controller;   // for Controller items
    float duration = 0;       // 0: an instant change to `from`
    std::vector<float> from;  // the value of an instant item; the start of a tween
    std::vector<float> to;    // the end of a tween
    Ease ease = Ease::Linear;
};

class GuiTransition {
public:
    GuiTransition(GuiComponent* owner, std::string name);
    ~GuiTransition();

    const std::string& name() const { return name_; }
    GuiComponent* owner() const { return owner_; }

    void AddItem(GuiTransitionItem item);
    const std::vector<GuiTransitionItem>& items() const { return items_; }
    // The end of the last item.
    float totalDuration() const;
    // The labels of the items, in time order (start labels and end labels).
    std::vector<std::string> labels() const;
    // When the label's hook runs, or -1.
    float GetLabelTime(std::string_view label) const;

    // Plays the timeline `times` times (-1 without end) after `delay` seconds.
    // Playing again while playing restarts it without calling the earlier
    // completion callback. Items at time 0 apply at once when there is no delay.
    void Play(std::function<void()> onComplete = {});
    void Play(int times, float delay, std::function<void()> onComplete = {});
    // With setToComplete every item takes its end value (hooks do not run);
    // with processCallbacks the completion callback runs.
    void Stop(bool setToComplete = true, bool processCallbacks = false);
    bool playing() const { return playing_; }
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // The callback of a label (null removes it).
    void SetHook(std::string_view label, std::function<void()> callback);
    void ClearHooks() { hooks_.clear(); }
    // Sets the start values of the item labelled `label`, or the end values
    // of the item whose end label it is. False, logged, for an unknown label.
    bool SetValue(std::string_view label, std::vector<float> values);

    bool ignoreEngineTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreEngineTimeScale(bool on) { ignoreTimeScale_ = on; }
    // Asks the toolkit to rebuild batching on every frame while playing.
    bool batchingEveryFrame() const { return batchingEveryFrame_; }
    void SetBatchingEveryFrame(bool on) { batchingEveryFrame_ = on; }
    bool autoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool on, int times = 1, float delay = 0);
    int autoPlayTimes() const { return autoPlayTimes_; }
    float autoPlayDelay() const { return autoPlayDelay_; }

private:
    void Seek(double t);
    void Apply(const GuiTransitionItem& item, const std::vector<float>& values);
    GuiObject* Target(const GuiTransitionItem& item) const;
    void Finish();

    GuiComponent* owner_;
    std::string name_;
    std::vector<GuiTransitionItem> items_;
    std::map<std::string, std::function<void()>, std::less<>> hooks_;
    std::function<void()> onComplete_;
    Tween tween_;
    double lastTime_ = -1;
    int playId_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool ignoreTimeScale_ = false;
    bool batchingEveryFrame_ = false;
    bool autoPlay_ = false;
    int autoPlayTimes_ = 1;
    float autoPlayDelay_ = 0;
};

}  // namespace engine
