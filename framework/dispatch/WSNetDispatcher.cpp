#include "framework/dispatch/WSNetDispatcher.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore {

void WSNetDispatcher::Init(int limit, std::vector<std::string> noLogList) {
    limit_ = limit > 0 ? limit : 1;
    batch_.assign(static_cast<size_t>(limit_), nullptr);
    noLog_ = std::move(noLogList);
}

void WSNetDispatcher::Dispatch(Message message) {
    if (message) queue_.push_back(std::move(message));
}

void WSNetDispatcher::ClearProtoMsg() {
    queue_.clear();
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

void WSNetDispatcher::Clear() {
    queue_.clear();
    tables_.Clear();
}

void WSNetDispatcher::Update() {
    if (queue_.empty()) return;
    batchCount_ = 0;
    while (batchCount_ < limit_ && !queue_.empty()) {
        batch_[static_cast<size_t>(batchCount_++)] = std::move(queue_.front());
        queue_.pop_front();
    }
    for (int i = 0; i < batchCount_; ++i) {
        Message message = std::move(batch_[static_cast<size_t>(i)]);
        batch_[static_cast<size_t>(i)] = nullptr;
        try {
            Deliver(message);
        } catch (...) {
            // The only listener of this message threw: the rest of the batch waits
            // for the next frame, in order, instead of being lost.
            for (int j = batchCount_ - 1; j > i; --j) {
                queue_.push_front(std::move(batch_[static_cast<size_t>(j)]));
                batch_[static_cast<size_t>(j)] = nullptr;
            }
            batchCount_ = 0;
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
