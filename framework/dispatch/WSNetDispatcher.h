#pragma once
// The queue of received server messages: listeners by message type name,
// delivered on the main thread, at most the per-frame limit (10) a frame.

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

    void Init(int limit, std::vector<std::string> noLogList);
    void Dispatch(Message message);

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

    void Update() override;
    void OnDestroy() override;

private:
    static constexpr size_t kPriority = 0, kNormal = 1, kOnce = 2;
    void Deliver(const Message& message);

    int limit_ = 10;
    std::deque<Message> queue_;
    std::vector<Message> batch_ = std::vector<Message>(10);
    int batchCount_ = 0;
    std::vector<std::string> noLog_;
    ListenerTables<std::string, Callback, 3, OnceTier::Last> tables_;
};

}  // namespace ZendricCore
