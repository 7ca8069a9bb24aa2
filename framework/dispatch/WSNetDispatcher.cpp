#include "framework/dispatch/WSNetDispatcher.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/DeliveryBudget.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore {

void WSNetDispatcher::Init(int limit, std::vector<std::string> noLogList) {
    limit_ = limit > 0 ? limit : 1;
    batch_.assign(static_cast<size_t>(limit_), nullptr);
    noLog_ = std::move(noLogList);
}

bool WSNetDispatcher::Dispatch(Message message) {
    if (!message) return true;
    const size_t cost = CostOf(message);
    if (queue_.size() >= kMaxQueuedMessages || queuedBytes_ + cost > kMaxQueuedBytes) return false;
    queuedBytes_ += cost;
    queue_.push_back(std::move(message));
    return true;
}

size_t WSNetDispatcher::CostOf(const Message& message) { return message->GetJson().size() + kMessageOverheadBytes; }

WSNetDispatcher::Message WSNetDispatcher::TakeFront() {
    Message message = std::move(queue_.front());
    queue_.pop_front();
    queuedBytes_ -= std::min(queuedBytes_, CostOf(message));
    return message;
}

void WSNetDispatcher::PutBack(Message message) {
    queuedBytes_ += CostOf(message);
    queue_.push_front(std::move(message));
}

void WSNetDispatcher::ClearProtoMsg() {
    queue_.clear();
    queuedBytes_ = 0;
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

void WSNetDispatcher::Clear() {
    queue_.clear();
    queuedBytes_ = 0;
    tables_.Clear();
}

void WSNetDispatcher::Update() {
    if (queue_.empty()) return;
    const DeliveryBudget budget;
    batchCount_ = 0;
    while (batchCount_ < limit_ && !queue_.empty()) batch_[static_cast<size_t>(batchCount_++)] = TakeFront();
    // The rest of the batch goes back to the queue's front, in order, when the
    // frame's time is spent or the only listener of a message threw.
    auto putBackFrom = [this](int first) {
        for (int j = batchCount_ - 1; j >= first; --j) {
            PutBack(std::move(batch_[static_cast<size_t>(j)]));
            batch_[static_cast<size_t>(j)] = nullptr;
        }
        batchCount_ = 0;
    };
    for (int i = 0; i < batchCount_; ++i) {
        if (i > 0 && budget.Spent()) {
            putBackFrom(i);
            return;
        }
        Message message = std::move(batch_[static_cast<size_t>(i)]);
        batch_[static_cast<size_t>(i)] = nullptr;
        try {
            Deliver(message);
        } catch (...) {
            putBackFrom(i + 1);
            throw;
        }
    }
    batchCount_ = 0;
}

void WSNetDispatcher::Deliver(const Message& message) {
    const bool netLog = !NetLogEnabledQuery || NetLogEnabledQuery();
    if (netLog && message->err.empty() &&
        std::find(noLog_.begin(), noLog_.end(), message->type) == noLog_.end()) {
        LogUtil::LogFormat("{0}\n{1}", StringFormat("[WSNetDispatcher]Response: {0}", message->type),
                           PrefsUtil::LogText(message->type, message->GetJson()));
    } else if (netLog && !message->err.empty()) {
        LogUtil::LogFormat("[WSNetDispatcher]Response: {0} Error: {1}", message->type, message->err);
    }
    tables_.Dispatch(message->type, "WSNetDispatcher", [&message](const Callback& cb) { cb(message); });
}

void WSNetDispatcher::OnDestroy() {
    SingletonMono<WSNetDispatcher>::OnDestroy();
    Clear();
}

}  // namespace ZendricCore
