/*
 * Checks that an EventNodeBinding remembers the listeners it attached to several nodes and can
 * take them all back, by DetachAll or when it goes out of scope. The binding's own list changes at
 * once, but the nodes apply attach and detach requests on the next frame, so a Frame has to come
 * between a request and the events that test its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventNodeBinding.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

class EventNodeBindingTest : public qxtest::HostTest {
protected:
    EventNodeBindingTest() {
        first = host->CreateObject("first")->AddComponent<EventNode>();
        second = host->CreateObject("second")->AddComponent<EventNode>();
    }
    EventNodeCallback Note(const std::string& tag) {
        return [this, tag](EventArgs&) { calls.push_back(tag); };
    }
    // Raises by text; the listener attached with the number 5 answers to "5".
    void RaiseAll() {
        first->QueueEventNow("a");
        first->QueueEventNow("5");
        second->QueueEventNow("a");
    }

    EventNode* first = nullptr;
    EventNode* second = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EventNodeBindingTest, DetachAllUndoesEveryAttachmentInOneCall) {
    EventNodeBinding binding;
    const EventNodeCallback a = Note("first a"), five = Note("first 5"), other = Note("second a");
    binding.AddListener(first, a, "a");
    // Once-only, so the node has already dropped this one after RaiseAll; DetachAll has to cope
    // with an entry that is gone.
    binding.AddListener(first, five, 5, 1, ListenMode::Once);
    binding.AddListener(second, other, "a");
    Frame();
    RaiseAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "first 5", "second a"}));

    // Attached and detached within one frame: the detach must also cover a request that the node
    // has not applied yet.
    binding.AddListener(second, Note("never applied"), "b");
    binding.DetachAll();
    EXPECT_EQ(binding.size(), 0u);
    Frame();
    calls.clear();
    RaiseAll();
    second->QueueEventNow("b");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(first->HasListener("a", a));
    EXPECT_FALSE(second->HasListener("a", other));
}

TEST_F(EventNodeBindingTest, AnAppliedListenerIsNotAddedTwice) {
    EventNodeBinding binding;
    const EventNodeCallback a = Note("a");
    binding.AddListener(first, a, "a");
    binding.AddListener(first, a, "a");  // same frame: both recorded, the node refuses the second
    EXPECT_EQ(binding.size(), 2u);
    Frame();
    EXPECT_EQ(log.Count(LogType::Info, "is already in list for event: a"), 1);
    // The node lists the callback by now, so the binding refuses it at once, with a warning and
    // without recording it; the size stays 2.
    binding.AddListener(first, a, "a");
    EXPECT_EQ(log.Count(LogType::Warning, "添加消息失败重复添加消息id=a"), 1);
    EXPECT_EQ(binding.size(), 2u);
}

TEST_F(EventNodeBindingTest, DetachListenerActsOnlyOnAppliedListeners) {
    EventNodeBinding binding;
    const EventNodeCallback a = Note("a");
    binding.AddListener(first, a, "a");
    binding.DetachListener(first, a, "a");  // not applied yet: nothing to detach, the entry stays
    EXPECT_EQ(binding.size(), 1u);
    Frame();
    binding.DetachListener(first, a, "a");
    // The entry leaves the binding at once; the node itself lets go in the next Frame.
    EXPECT_EQ(binding.size(), 0u);
    Frame();
    first->QueueEventNow("a");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventNodeBindingTest, ABindingLetGoDetachesItsListenersAndSkipsDestroyedNodes) {
    {
        EventNodeBinding binding;
        binding.AddListener(first, Note("a"), "a");
        binding.AddListener(second, Note("second"), "a");
        binding.AddListener(nullptr, Note("nowhere"), "a");
        Frame();
        // The binding still holds an entry for this node when the scope ends, and its cleanup must
        // pass over it.
        host->Destroy(second->owner());
    }
    // Lets the first node apply the detach requested at the end of the scope.
    Frame();
    first->QueueEventNow("a");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(LogType::Warning, "[EventNodeBinding]AddListener: no event node"), 1);
}

}  // namespace
