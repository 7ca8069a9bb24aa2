#pragma once
// Buses whose messages may be posted from any thread and reach their listeners
// on the main thread, once per frame, in posting order (priority, normal, once).
// Scene-object singletons under "[Dispatcher]".
//
// A post is accepted only while some tier holds its key; the test takes the
// same lock as listener registration and removal, so it is safe against the
// main thread changing the tables.
//
// A frame delivers what was queued when its delivery began, and what its own
// listeners post on the main thread meanwhile; a post from another thread made
// during the delivery, and every post after it, waits for the next frame. The
// delivery also stops once the frame's DeliveryBudget is spent (after at least
// one message); the rest stays queued, in order, for the following frames. So
// neither a backlog nor threads that post steadily can hold a frame, nothing
// is lost and order is kept.

#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "framework/core/Singleton.h"
#include "framework/dispatch/DeliveryBudget.h"
#include "framework/dispatch/ListenerTables.h"
#include "framework/dispatch/Payload.h"

namespace ZendricCore {

template <typename TSelf, typename TKey, typename TValue>
class BaseMainThreadDispatcher : public SingletonMono<TSelf> {
public:
    using Callback = Action<const TValue&>;

    const char* RootName() const override { return "[Dispatcher]"; }

    void AddPriorityListener(const TKey& key, Callback cb) { Locked([&] { tables_.Add(kPriority, key, std::move(cb)); }); }
    void AddListener(const TKey& key, Callback cb) { Locked([&] { tables_.Add(kNormal, key, std::move(cb)); }); }
    void AddOnceListener(const TKey& key, Callback cb) { Locked([&] { tables_.Add(kOnce, key, std::move(cb)); }); }
    void RemovePriorityListener(const TKey& key, const Callback& cb) { Locked([&] { tables_.Remove(kPriority, key, cb); }); }
    void RemoveListener(const TKey& key, const Callback& cb) { Locked([&] { tables_.Remove(kNormal, key, cb); }); }
    void RemoveOnceListener(const TKey& key, const Callback& cb) { Locked([&] { tables_.Remove(kOnce, key, cb); }); }
    bool HasPriorityListener(const TKey& key, const Callback& cb) const { return LockedHas(kPriority, key, cb); }
    bool HasListener(const TKey& key, const Callback& cb) const { return LockedHas(kNormal, key, cb); }
    bool HasOnceListener(const TKey& key, const Callback& cb) const { return LockedHas(kOnce, key, cb); }

    // Posts the message for the next delivery; from any thread. Dropped when no tier holds the key.
    void Dispatch(const TKey& key, TValue payload) {
        std::lock_guard lock(mutex_);
        if (!tables_.HasAnyKey(key)) return;
        queue_.push_back({key, std::move(payload)});
        if (delivering_) {
            // A listener's post joins this frame's delivery unless a post from
            // another thread already waits ahead of it.
            if (!foreignPostWaiting_ && std::this_thread::get_id() == deliveryThread_) {
                ++deliverable_;
            } else {
                foreignPostWaiting_ = true;
            }
        }
    }

    // Drops queued messages, then empties the tables.
    void Clear() {
        std::lock_guard lock(mutex_);
        queue_.clear();
        deliverable_ = 0;
        tables_.Clear();
    }

    size_t QueuedCount() const {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

    // The per-frame delivery: the messages queued when it begins, and the ones
    // its listeners post on the main thread while it runs, until the budget is spent.
    void Update() override {
        const DeliveryBudget budget;
        bool delivered = false;
        {
            std::lock_guard lock(mutex_);
            delivering_ = true;
            foreignPostWaiting_ = false;
            deliveryThread_ = std::this_thread::get_id();
            deliverable_ = queue_.size();
        }
        while (true) {
            QueuedMessage message;
            {
                std::lock_guard lock(mutex_);
                if (deliverable_ == 0 || queue_.empty() || (delivered && budget.Spent())) {
                    delivering_ = false;
                    deliverable_ = 0;
                    return;
                }
                --deliverable_;
                message = std::move(queue_.front());
                queue_.pop_front();
            }
            delivered = true;
            Deliver(message.key, message.payload);
        }
    }

    void OnDestroy() override {
        SingletonMono<TSelf>::OnDestroy();
        Clear();
    }

protected:
    static constexpr size_t kPriority = 0, kNormal = 1, kOnce = 2;

private:
    struct QueuedMessage {
        TKey key{};
        TValue payload{};
    };

    void Deliver(const TKey& key, const TValue& payload) {
        // Posting threads read the tables' shape, so the dispatch reshapes them under the lock.
        tables_.Dispatch(
            key, &Name, [&payload](const Callback& cb) { cb(payload); },
            [this](auto&& change) { Locked(change); });
    }

    template <typename F>
    void Locked(F&& f) {
        std::lock_guard lock(mutex_);
        f();
    }
    bool LockedHas(size_t tier, const TKey& key, const Callback& cb) const {
        std::lock_guard lock(mutex_);
        return tables_.Has(tier, key, cb);
    }
    static const std::string& Name() {
        static const std::string name = detail::DispatcherName(typeid(TSelf));
        return name;
    }

    mutable std::mutex mutex_;
    std::deque<QueuedMessage> queue_;
    // The delivery in progress: how many queued messages it may still take,
    // on which thread it runs, and whether a post from another thread arrived.
    bool delivering_ = false;
    bool foreignPostWaiting_ = false;
    size_t deliverable_ = 0;
    std::thread::id deliveryThread_;
    ListenerTables<TKey, Callback, 3, OnceTier::Last> tables_;
};

// MainThreadMsg ids.
class MainThreadDispatcher : public BaseMainThreadDispatcher<MainThreadDispatcher, uint32_t, Payload> {};
// ChannelRawMsg ids (1 to 21) and the game's ChannelMsg ids (10001 upwards).
class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, uint32_t, Payload> {};

}  // namespace ZendricCore
