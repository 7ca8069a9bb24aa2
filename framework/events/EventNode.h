#pragma once
// A component that receives named events: listeners attach to an event name
// with a priority and a once-only mark; events are raised at once or through a
// queue that the node empties in its per-frame step.
//
// Attach and detach requests take effect at the node's next per-frame step, in
// every mode; until then dispatches and HasListener see the old table. A
// node's listeners run from the highest priority to the lowest, equal
// priorities in attach order; a listener that calls MarkHandled stops the
// walk; a once-only listener is detached after the first dispatch that reaches
// it. Adding a callback equal to one already listed under the name is refused
// with an info line. Nothing is caught: a listener's exception ends the
// dispatch and reaches whoever raised the event (once-only listeners it did
// not finish stay; in the per-frame step the events behind it stay queued).
//
// Modes, chosen by `threadSafe` (read at every operation; set it before other
// threads use the node):
// - off (the default): main thread only, no locks; QueueEvent dispatches at
//   once, like QueueEventNow.
// - on: AttachListener, DetachListener, HasListener, QueueEvent and
//   QueueEventNow may be called from any thread. Queued events wait in an
//   incoming queue; each per-frame step, on the main thread, dispatches the
//   events of the processing queue and then swaps the two, so an event queued
//   before a step is dispatched in the step after it. QueueEventNow runs the
//   listeners on the caller's thread. The listener table and every dispatch
//   are guarded by one re-entrant lock shared by all nodes (a listener may
//   raise further events); the pending requests by the node's own lock.
// While the node is disabled or its object inactive its step does not run:
// requests and queued events wait. Attach and detach records are recycled
// through free lists that all nodes share (locked, since nodes of both modes
// use them), so steady use allocates nothing; events raised by name are new
// records per call. Log lines go straight to the engine log.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

using EventNodeCallback = Action<EventArgs&>;

// Whether a listener stays after it was called.
enum class ListenMode { EveryTime, Once };

class EventNode : public engine::Cloneable<EventNode> {
public:
    std::atomic<bool> threadSafe{false};

    EventNode() = default;
    // A copy, for object cloning, takes the mode only: no listeners, requests or events.
    EventNode(const EventNode& other);
    ~EventNode() override;

    // The node's object exists, the node is enabled and the object is active in the hierarchy.
    virtual bool IsValid() const;

    // Whether the table holds an equal callback under the name (requests not yet applied do not count).
    bool HasListener(const std::string& eventName, const EventNodeCallback& callback) const;

    // An integer id names the event of its decimal text: 7 and "7" are one event.
    void AttachListener(const std::string& eventName, EventNodeCallback callback, int priority = 0,
                        ListenMode mode = ListenMode::EveryTime);
    void AttachListener(int eventId, EventNodeCallback callback, int priority = 0,
                        ListenMode mode = ListenMode::EveryTime);
    void DetachListener(const std::string& eventName, EventNodeCallback callback);
    void DetachListener(int eventId, EventNodeCallback callback);

    // Raises the event through the queue (at once without `threadSafe`). An empty event is skipped.
    void QueueEvent(std::unique_ptr<EventArgs> event);
    void QueueEvent(const std::string& eventName);
    void QueueEvent(int eventId);
    template <typename T>
    void QueueEvent(const std::string& eventName, T value) {
        QueueEvent(std::make_unique<EventArgsOf<T>>(eventName, std::move(value)));
    }
    template <typename T>
    void QueueEvent(int eventId, T value) {
        QueueEvent(std::to_string(eventId), std::move(value));
    }

    // Dispatches the event at once, on the caller's thread.
    void QueueEventNow(EventArgs& event);
    void QueueEventNow(const std::string& eventName);
    void QueueEventNow(int eventId);
    template <typename T>
    void QueueEventNow(const std::string& eventName, T value) {
        EventArgsOf<T> event(eventName, std::move(value));
        QueueEventNow(event);
    }

    // The per-frame step: apply the requests, dispatch the queued events, then OnTick.
    void Update() override;

protected:
    // Runs at the end of every per-frame step.
    virtual void OnTick() {}

private:
    struct ListenerEntry {
        bool once = false;
        std::string eventName;
        EventNodeCallback callback;
        int priority = 0;
        bool listed = false;  // in the table; cleared when detached
    };
    // Gives a record back to the shared free list.
    struct RecycleEntry {
        void operator()(ListenerEntry* entry) const;
    };
    using EntryPtr = std::unique_ptr<ListenerEntry, RecycleEntry>;
    struct ListenerChange {
        bool attach = false;
        std::string eventName;
        EntryPtr entry;
    };
    struct RecycleChange {
        void operator()(ListenerChange* change) const;
    };
    using ChangePtr = std::unique_ptr<ListenerChange, RecycleChange>;
    friend struct RecordFreeLists;

    ChangePtr MakeRequest(const std::string& eventName, EventNodeCallback callback, int priority,
                          ListenMode mode);
    void Request(ChangePtr change);
    void ApplyRequests();
    void AttachNow(ListenerChange& change);
    void DetachNow(const std::string& eventName, const EventNodeCallback& callback);
    void Unlist(std::vector<EntryPtr>& list, const ListenerEntry* entry);
    void DeliverQueued();
    void Dispatch(EventArgs& event);

    std::unordered_map<std::string, std::vector<EntryPtr>> listeners_;
    std::mutex requestsLock_;
    std::vector<ChangePtr> requests_;
    std::vector<ChangePtr> applying_;
    std::deque<std::unique_ptr<EventArgs>> incoming_;
    std::deque<std::unique_ptr<EventArgs>> processing_;

    // Dispatches running on this node, nested ones included. Entries detached meanwhile
    // wait in retired_ until the outermost ends, since the walks still point at them.
    int dispatchDepth_ = 0;
    std::vector<EntryPtr> retired_;
    std::deque<std::vector<ListenerEntry*>> walkScratch_;  // one per depth; a deque keeps them in place
    std::deque<std::vector<ListenerEntry*>> onceScratch_;
};

}  // namespace ZendricCore
