#pragma once
// A batch of popups shown one after another. Each task names a screen, the
// UICtrlMsg id that opens it and the data to open it with. Run sorts the tasks
// by descending priority (equal priorities keep their adding order), posts the
// first id on UICtrlDispatcher and waits for AppMsg::UIClosed of a screen with
// the task's name before it opens the next; the final callback runs after the
// last one has closed.
//
// Screen controllers open their screens while the id is being posted, so a
// task whose screen has not opened once the post returns (no controller, the
// controller ignored the id, or it opened a screen of another name) would wait
// for ever: it is logged as an error and the queue moves on to the next task.
// Closes of other screens, and closes while no task is waiting, are ignored.
//
// Running again restarts from the first task with one listener per message,
// never a second one. The owner keeps the object while it runs; destroying it
// stops the queue and removes its listeners. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/tasks/DelayActionQueue.h"

namespace ProjectApp {

// One queued popup.
struct UISequenceTask {
    std::string uiName;          // the screen the task opens and waits for
    int32_t priority = 0;        // higher runs earlier
    uint32_t msgId = 0;          // UICtrlMsg id that opens the screen
    ZendricCore::Payload payload;  // the screen controller's open data
    float delay = 0;             // seconds of scaled time before the task; 0 or less: none
};

class UISequence {
public:
    UISequence();
    ~UISequence();
    UISequence(const UISequence&) = delete;
    UISequence& operator=(const UISequence&) = delete;

    // Appends a task; returns this queue so that adds can be chained.
    UISequence& Add(std::string uiName, int32_t priority, uint32_t msgId, ZendricCore::Payload payload = {},
                    float delay = 0);
    // Sorts the tasks and starts after startDelay seconds of scaled time (0 or
    // less: at once). Without tasks nothing happens and onFinished is not called.
    void Run(ZendricCore::Action<> onFinished = {}, float startDelay = 0);

    int32_t id() const { return id_; }
    const std::vector<UISequenceTask>& tasks() const { return tasks_; }
    // The index of the task whose screen is awaited.
    int32_t currentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int32_t index) { currentIndex_ = index; }

private:
    void RunTask(ZendricCore::DelayAction& step);
    void OnUIOpened(const ZendricCore::Payload& payload);
    void OnUIClosed(const ZendricCore::Payload& payload);
    void Next();
    void Finish();
    void AddListeners();
    void RemoveListeners();
    // The task at currentIndex, or null when the index is outside the list.
    const UISequenceTask* CurrentTask() const;

    static int32_t nextId_;

    int32_t id_;
    std::vector<UISequenceTask> tasks_;
    int32_t currentIndex_ = 0;
    // The step held until the awaited screen closes; the queue owns it.
    std::shared_ptr<ZendricCore::DelayAction> waitingStep_;
    // Set when the current task's screen opens while its id is posted.
    bool currentOpened_ = false;
    bool listening_ = false;
    ZendricCore::Action<> onFinished_;
    std::unique_ptr<ZendricCore::DelayActionQueue> queue_;
};

}  // namespace ProjectApp
