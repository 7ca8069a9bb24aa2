#include "game/ui/UISequence.h"

#include <algorithm>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"

namespace ProjectApp {

using namespace ZendricCore;

int32_t UISequence::nextId_ = 0;

UISequence::UISequence() : id_(nextId_++) {}

// queue_ is the last member, so it stops before the state its steps use goes.
UISequence::~UISequence() { RemoveListeners(); }

UISequence& UISequence::Add(std::string uiName, int32_t priority, uint32_t msgId, Payload payload, float delay) {
    tasks_.push_back(UISequenceTask{std::move(uiName), priority, msgId, std::move(payload), delay});
    return *this;
}

void UISequence::Run(Action<> onFinished, float startDelay) {
    if (tasks_.empty()) return;
    currentIndex_ = 0;
    waitingStep_.reset();
    std::stable_sort(tasks_.begin(), tasks_.end(), [](const UISequenceTask& a, const UISequenceTask& b) {
        return a.priority > b.priority;
    });
    AddListeners();
    LogUtil::LogFormat("UISequence Run {0}", id_);

    onFinished_ = std::move(onFinished);
    // A new queue replaces (and so stops) the one of an earlier run.
    queue_ = std::make_unique<DelayActionQueue>(Action<>(this, &UISequence::Finish));
    const DelayActionQueue::StepCallback runTask(this, &UISequence::RunTask);
    for (const UISequenceTask& task : tasks_) {
        if (task.delay > 0) {
            queue_->Add(task.delay, runTask);
        } else {
            queue_->Add(runTask);
        }
    }
    if (startDelay > 0) {
        queue_->Run(startDelay);
    } else {
        queue_->Run();
    }
}

const UISequenceTask* UISequence::CurrentTask() const {
    if (currentIndex_ < 0 || static_cast<size_t>(currentIndex_) >= tasks_.size()) return nullptr;
    return &tasks_[static_cast<size_t>(currentIndex_)];
}

void UISequence::RunTask(DelayAction& step) {
    const UISequenceTask* task = CurrentTask();
    if (!task) {
        LogUtil::LogErrorFormat("UISequence {0} has no task at index {1}, moving on", id_, currentIndex_);
        step.Next();
        return;
    }
    const int32_t index = currentIndex_;
    // A copy: the post may run further tasks before it returns.
    const UISequenceTask posted = *task;
    // Held before the post, so that a screen closing while it opens still moves the queue on.
    waitingStep_ = step.shared_from_this();
    currentOpened_ = false;
    UICtrlDispatcher::Instance().Dispatch(posted.msgId, posted.payload);
    if (currentIndex_ != index || currentOpened_) return;
    LogUtil::LogErrorFormat("UISequence {0} did not open {1} (msg {2}), moving on", id_, posted.uiName,
                            posted.msgId);
    Next();
}

void UISequence::OnUIOpened(const Payload& payload) {
    const auto ui = PayloadOr<std::shared_ptr<BaseUI>>(payload, nullptr, "UISequence");
    const UISequenceTask* task = CurrentTask();
    if (ui && task && waitingStep_ && ui->uiName == task->uiName) currentOpened_ = true;
}

void UISequence::OnUIClosed(const Payload& payload) {
    const auto ui = PayloadOr<std::shared_ptr<BaseUI>>(payload, nullptr, "UISequence");
    const UISequenceTask* task = CurrentTask();
    // While a task waits before its step nothing is held, and a close then belongs to no task.
    if (ui && task && waitingStep_ && ui->uiName == task->uiName) Next();
}

void UISequence::Next() {
    const auto step = std::exchange(waitingStep_, nullptr);
    ++currentIndex_;
    if (step) step->Next();
}

void UISequence::Finish() {
    RemoveListeners();
    LogUtil::LogFormat("UISequence Finished {0}", id_);
    // A copy: the callback may destroy this queue.
    const Action<> onFinished = onFinished_;
    if (onFinished) onFinished();
}

void UISequence::AddListeners() {
    if (listening_) return;
    auto& dispatcher = AppDispatcher::Instance();
    dispatcher.AddListener(AppMsg::UIOpened, AppDispatcher::Callback(this, &UISequence::OnUIOpened));
    dispatcher.AddListener(AppMsg::UIClosed, AppDispatcher::Callback(this, &UISequence::OnUIClosed));
    listening_ = true;
}

void UISequence::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    // The dispatcher may already be gone at shutdown; do not make a new one for this.
    if (!AppDispatcher::HasInstance()) return;
    auto& dispatcher = AppDispatcher::Instance();
    dispatcher.RemoveListener(AppMsg::UIOpened, AppDispatcher::Callback(this, &UISequence::OnUIOpened));
    dispatcher.RemoveListener(AppMsg::UIClosed, AppDispatcher::Callback(this, &UISequence::OnUIClosed));
}

}  // namespace ProjectApp
