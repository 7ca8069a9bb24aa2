/*
 * Keeps a table of listeners per event name and runs them when an event is raised. Attach and
 * detach calls only append request records; Update applies these in order, then delivers the
 * queued events, then calls OnTick. Each raised event ends in Dispatch, which walks a snapshot of
 * the name's list, so the list may change under a running listener. Records are owned by smart
 * pointers whose deleters reset them and return them to shared free lists.
 */
#include "framework/events/EventNode.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace ZendricCore {

namespace {

// A delegate has no text of its own, so a callback is written as its type's name.
constexpr const char* kCallbackText = "EventNodeCallback";

// The one lock of every thread-safe node's table and dispatches; re-entrant so
// that a listener may raise further events.
std::recursive_mutex& SharedEventLock() {
    // Built on first use, which C++ guarantees to happen once even when several threads arrive
    // together.
    static std::recursive_mutex lock;
    return lock;
}

// Takes the shared event lock only for a thread-safe node.
class EventLockIf {
public:
    // The mutex is bound but not taken. The destructor unlocks only what was really locked, so
    // changing threadSafe during the scope cannot unbalance it.
    explicit EventLockIf(bool threadSafe) : lock_(SharedEventLock(), std::defer_lock) {
        if (threadSafe) lock_.lock();
    }

private:
    std::unique_lock<std::recursive_mutex> lock_;
};

// Records waiting for reuse, shared by all nodes.
template <typename T>
class FreeList {
public:
    // The caller owns the returned record and must wrap it in a pointer with the recycling
    // deleter. A new record is allocated after the mutex is released.
    T* Take() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (!free_.empty()) {
                // Ownership must be released before pop_back, which would otherwise delete the
                // record being handed out.
                T* record = free_.back().release();
                free_.pop_back();
                return record;
            }
        }
        return new T();
    }
    // Takes ownership of a record its deleter has already reset; Take does not reset anything. The
    // list never shrinks.
    void Give(T* record) {
        std::lock_guard<std::mutex> guard(mutex_);
        free_.emplace_back(record);
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<T>> free_;
};

}  // namespace

// Stands outside the unnamed namespace because EventNode befriends ZendricCore::RecordFreeLists,
// and only that friend may name the private record types.
struct RecordFreeLists {
    static FreeList<EventNode::ListenerEntry>& Entries() {
        static FreeList<EventNode::ListenerEntry> list;
        return list;
    }
    static FreeList<EventNode::ListenerChange>& Changes() {
        static FreeList<EventNode::ListenerChange> list;
        return list;
    }
};

void EventNode::RecycleEntry::operator()(ListenerEntry* entry) const {
    entry->once = false;
    entry->eventName.clear();
    // Drops whatever the callback holds now, not when the record is next reused.
    entry->callback = {};
    entry->priority = 0;
    entry->listed = false;
    RecordFreeLists::Entries().Give(entry);
}

// After a successful attach the entry has moved into the table, so reset finds nothing; a detach
// or refused attach still carries its entry here.
void EventNode::RecycleChange::operator()(ListenerChange* change) const {
    change->attach = false;
    change->eventName.clear();
    change->entry.reset();  // the carried entry goes back to its own list
    RecordFreeLists::Changes().Give(change);
}

EventNode::EventNode(const EventNode& other)
    : Cloneable<EventNode>(other), threadSafe(other.threadSafe.load()) {}

EventNode::~EventNode() = default;

bool EventNode::IsValid() const {
    return owner() && isActiveAndEnabled();
}

// Only name and callback are compared: a listener attached with priority 5 is found whatever
// priority or mode the caller has in mind.
bool EventNode::HasListener(const std::string& eventName, const EventNodeCallback& callback) const {
    EventLockIf lock(threadSafe);
    auto it = listeners_.find(eventName);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&callback](const EntryPtr& e) { return e->callback == callback; });
}

// ---- requests ----

EventNode::ChangePtr EventNode::MakeRequest(const std::string& eventName, EventNodeCallback callback,
                                            int priority, ListenMode mode) {
    // Owned from the start, so an exception while the name is copied still returns the record to
    // its list.
    EntryPtr entry(RecordFreeLists::Entries().Take());
    entry->once = mode == ListenMode::Once;
    entry->eventName = eventName;
    entry->callback = std::move(callback);
    entry->priority = priority;
    ChangePtr change(RecordFreeLists::Changes().Take());
    change->eventName = eventName;
    change->entry = std::move(entry);
    return change;
}

// Appending keeps the order of calls, so an attach followed by a detach of the same callback in
// one frame leaves nothing listed.
void EventNode::Request(ChangePtr change) {
    if (threadSafe) {
        std::lock_guard<std::mutex> guard(requestsLock_);
        requests_.push_back(std::move(change));
    } else {
        requests_.push_back(std::move(change));
    }
}

void EventNode::AttachListener(const std::string& eventName, EventNodeCallback callback, int priority,
                               ListenMode mode) {
    ChangePtr change = MakeRequest(eventName, std::move(callback), priority, mode);
    change->attach = true;
    Request(std::move(change));
}

void EventNode::AttachListener(int eventId, EventNodeCallback callback, int priority, ListenMode mode) {
    AttachListener(std::to_string(eventId), std::move(callback), priority, mode);
}

void EventNode::DetachListener(const std::string& eventName, EventNodeCallback callback) {
    // The attach mark stays false, as recycled and new records both have it. Priority and mode are
    // fillers, since DetachNow reads only the name and callback.
    Request(MakeRequest(eventName, std::move(callback), 0, ListenMode::EveryTime));
}

void EventNode::DetachListener(int eventId, EventNodeCallback callback) {
    DetachListener(std::to_string(eventId), std::move(callback));
}

// Requests made from now on (by other threads, or by log listeners of the lines
// written below) wait for the next step.
void EventNode::ApplyRequests() {
    // Read once, so that both locks below follow the same mode even if the flag changes midway.
    const bool locked = threadSafe;
    {
        std::unique_lock<std::mutex> guard(requestsLock_, std::defer_lock);
        if (locked) guard.lock();
        applying_.clear();  // what an interrupted step left is not applied twice
        // Swapping keeps the lock brief and lets both vectors reuse their storage.
        applying_.swap(requests_);
    }
    if (applying_.empty()) return;
    {
        // The table is read by dispatches on other threads, which hold the shared lock.
        EventLockIf lock(locked);
        for (ChangePtr& change : applying_) {
            if (change->attach) {
                AttachNow(*change);
            } else {
                DetachNow(change->eventName, change->entry->callback);
            }
        }
    }
    applying_.clear();
}

void EventNode::AttachNow(ListenerChange& change) {
    // A reference, so that the insert below can take the entry out of the change. An empty
    // callback or name is dropped without a log line, unlike in DetachNow.
    EntryPtr& entry = change.entry;
    if (!entry->callback || change.eventName.empty()) return;
    std::vector<EntryPtr>& list = listeners_[change.eventName];
    // Priority and mode do not count, so attaching a listed callback again cannot alter them; it
    // has to be detached first.
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&entry](const EntryPtr& e) { return e->callback == entry->callback; });
    if (listed) {
        engine::EngineLog::Info(std::string("LogicNode, AttachListenerNow: ") + kCallbackText +
                                " is already in list for event: " + change.eventName);
        return;
    }
    // The strict comparison puts a newcomer behind its equals: with priorities 10, 5, 5, 1 a new 5
    // goes in just before the 1.
    const auto place = std::find_if(list.begin(), list.end(),
                                    [&entry](const EntryPtr& e) { return e->priority < entry->priority; });
    // Must precede the move, which leaves entry null.
    entry->listed = true;
    list.insert(place, std::move(entry));
}

void EventNode::DetachNow(const std::string& eventName, const EventNodeCallback& callback) {
    if (!callback || eventName.empty()) {
        engine::EngineLog::Error("回调函数或者 事件类型不能为空");
        return;
    }
    auto it = listeners_.find(eventName);
    if (it == listeners_.end()) return;
    std::vector<EntryPtr>& list = it->second;
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [&callback](const EntryPtr& e) { return e->callback == callback; });
    if (last != list.rend()) Unlist(list, last->get());
}

void EventNode::Unlist(std::vector<EntryPtr>& list, const ListenerEntry* entry) {
    const auto it =
        std::find_if(list.begin(), list.end(), [entry](const EntryPtr& e) { return e.get() == entry; });
    if (it == list.end()) return;
    // Taken out before the erase, which would otherwise recycle a record that a running walk may
    // still point at. Outside a dispatch it is recycled when this function returns.
    EntryPtr removed = std::move(*it);
    list.erase(it);
    removed->listed = false;
    if (dispatchDepth_ > 0) retired_.push_back(std::move(removed));
}

// ---- events ----

void EventNode::QueueEvent(std::unique_ptr<EventArgs> event) {
    if (!event) return;
    if (!threadSafe) {
        // No IsValid check here, so in this mode a disabled node still dispatches.
        Dispatch(*event);
        return;
    }
    // The incoming queue is guarded by the shared lock, so this call waits while another thread
    // dispatches on a threadSafe node.
    EventLockIf lock(true);
    incoming_.push_back(std::move(event));
}

void EventNode::QueueEvent(const std::string& eventName) {
    QueueEvent(std::make_unique<EventArgs>(eventName));
}
void EventNode::QueueEvent(int eventId) {
    QueueEvent(std::to_string(eventId));
}

// The event stays the caller's, who can read isHandled afterwards.
void EventNode::QueueEventNow(EventArgs& event) {
    EventLockIf lock(threadSafe);
    Dispatch(event);
}

void EventNode::QueueEventNow(const std::string& eventName) {
    EventArgs event(eventName);
    QueueEventNow(event);
}

void EventNode::QueueEventNow(int eventId) {
    QueueEventNow(std::to_string(eventId));
}

void EventNode::Dispatch(EventArgs& event) {
    auto it = listeners_.find(event.eventName());
    if (it == listeners_.end()) return;
    std::vector<EntryPtr>& list = it->second;  // lists stay in the map once made

    // Ends the dispatch, also when a listener throws.
    struct Depth {
        // Retired entries are freed only when the count returns to 0; the end of a nested dispatch
        // leaves them, as the outer walk may still reach them.
        EventNode& node;
        explicit Depth(EventNode& n) : node(n) { ++node.dispatchDepth_; }
        ~Depth() {
            if (--node.dispatchDepth_ == 0) node.retired_.clear();
        }
    } depth(*this);
    // The outermost dispatch uses level 0 and one raised by its listener level 1, so a nested walk
    // does not overwrite the outer snapshot.
    const size_t level = static_cast<size_t>(dispatchDepth_ - 1);
    if (walkScratch_.size() <= level) {
        walkScratch_.emplace_back();
        onceScratch_.emplace_back();
    }
    std::vector<ListenerEntry*>& walk = walkScratch_[level];
    std::vector<ListenerEntry*>& noted = onceScratch_[level];
    walk.clear();
    noted.clear();
    for (const EntryPtr& e : list) walk.push_back(e.get());

    for (ListenerEntry* entry : walk) {
        if (!entry->listed) continue;  // detached by a dispatch inside this one
        // Noted before the call, so a once-only listener that marks the event handled is still
        // detached.
        if (entry->once) noted.push_back(entry);
        // A copy: the entry may be detached while its callback runs.
        const EventNodeCallback callback = entry->callback;
        if (callback) callback(event);
        if (event.isHandled()) break;
    }
    // Runs after a completed or handled walk. An entry that a nested dispatch has already unlisted
    // is skipped.
    for (auto once = noted.rbegin(); once != noted.rend(); ++once) {
        if ((*once)->listed) Unlist(list, *once);
    }
}

void EventNode::DeliverQueued() {
    if (!IsValid()) return;
    const bool locked = threadSafe;
    {
        EventLockIf lock(locked);
        for (size_t count = processing_.size(); count > 0; --count) {
            std::unique_ptr<EventArgs> event = std::move(processing_.front());
            // Removed before its dispatch: with A and B waiting, an exception from A loses only A,
            // and the next step starts with B.
            processing_.pop_front();
            if (event) Dispatch(*event);
        }
    }
    EventLockIf lock(locked);
    // The processing queue is normally empty by now, so incoming starts afresh. An event queued
    // before step 1 is moved here in step 1 and dispatched in step 2.
    incoming_.swap(processing_);
}

void EventNode::Update() {
    // Comes first so that a listener requested before this step already hears the events delivered
    // in it.
    ApplyRequests();
    DeliverQueued();
    OnTick();
}

}  // namespace ZendricCore
