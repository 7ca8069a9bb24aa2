#pragma once
// The queue of received server messages: listeners by message type name,
// delivered on the main thread in arrival order, at most the per-frame limit
// (10) a frame and no longer than the frame's DeliveryBudget (at least one
// message a frame), the rest on the following frames.
//
// The queue is bounded: at most kMaxQueuedMessages messages and
// kMaxQueuedBytes bytes (each message counts its raw text and
// kMessageOverheadBytes). Dispatch refuses a message that would pass either
// bound and says so; the server connection then treats the sender as a
// flood. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/dispatch/JsonProto.h"
#include "framework/dispatch/ListenerTables.h"

namespace ZendricCore {

class WSNetDispatcher : public SingletonMono<WSNetDispatcher> {
public:
    using Message = std::shared_ptr<BaseS2CJsonProto>;
    using Callback = Action<const Message&>;

    const char* RootName() const override { return "[Dispatcher]"; }

    // Whether arrivals are logged; the server connection decides (always but on a release channel).
    static inline std::function<bool()> NetLogEnabledQuery;

    // Far above any burst of replies the game asks for, and far below what a
    // server sending without pause would pile up.
    static constexpr size_t kMaxQueuedMessages = 1000;
    static constexpr size_t kMaxQueuedBytes = 4u << 20;
    static constexpr size_t kMessageOverheadBytes = 256;  // a parsed message's record, roughly

    void Init(int limit, std::vector<std::string> noLogList);
    // Queues the message; false, dropping it, when the queue would pass a bound.
    bool Dispatch(Message message);

    void AddPriorityListener(const std::string& type, Callback cb) { tables_.Add(kPriority, type, std::move(cb)); }
    void AddListener(const std::string& type, Callback cb) { tables_.Add(kNormal, type, std::move(cb)); }
    void AddOnceListener(const std::string& type, Callback cb) { tables_.Add(kOnce, type, std::move(cb)); }
    void RemovePriorityListener(const std::string& type, const Callback& cb) { tables_.Remove(kPriority, type, cb); }
    void RemoveListener(const std::string& type, const Callback& cb) { tables_.Remove(kNormal, type, cb); }
    void RemoveOnceListener(const std::string& type, const Callback& cb) { tables_.Remove(kOnce, type, cb); }
    bool HasListener(const std::string& type, const Callback& cb) const { return tables_.Has(kNormal, type, cb); }

    void ClearProtoMsg();
    void Clear();

    int limit() const { return limit_; }
    size_t QueuedCount() const { return queue_.size(); }
    // The bytes counted against kMaxQueuedBytes.
    size_t QueuedBytes() const { return queuedBytes_; }

    void Update() override;
    void OnDestroy() override;

private:
    static constexpr size_t kPriority = 0, kNormal = 1, kOnce = 2;
    void Deliver(const Message& message);
    static size_t CostOf(const Message& message);
    Message TakeFront();
    void PutBack(Message message);

    int limit_ = 10;
    std::deque<Message> queue_;
    size_t queuedBytes_ = 0;
    std::vector<Message> batch_ = std::vector<Message>(10);
    int batchCount_ = 0;
    std::vector<std::string> noLog_;
    ListenerTables<std::string, Callback, 3, OnceTier::Last> tables_;
};

}  // namespace ZendricCore
