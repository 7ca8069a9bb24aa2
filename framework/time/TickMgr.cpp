/*
 * Keeps lists of actions and runs them in the host's frame phases. Add and Remove find a list by
 * phase and clamped priority, borrowing it from the pool and returning it when empty. RunSlots
 * walks a phase's slots and RunList their actions, while runList_ and runNext_ record the position
 * so that RemoveFrom can correct it. Lists emptied while they are being walked wait in heldLists_
 * until no run is left.
 */
#include "framework/time/TickMgr.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "framework/core/LogUtil.h"
#include "framework/core/LoggedCall.h"

namespace ZendricCore {

namespace {
void LogUnknownType(const char* operation, TickType type) {
    LogUtil::LogError(std::string("[TickMgr]") + operation + ": unknown tick type " +
                      std::to_string(static_cast<int32_t>(type)));
}
}  // namespace

size_t TickMgr::SlotIndex(int priority) {
    // Add, Remove and SlotList share this clamp, so an action added with priority 12 can be
    // removed with 9.
    return static_cast<size_t>(std::clamp(priority, 0, TICK_SLOT_COUNT - 1));
}

// One lookup serves const and mutable callers; the casts give every return the same pointer type,
// which the deduced return type requires.
template <typename Self>
auto* TickMgr::SlotsOf(Self& self, TickType type) {
    using Array = std::conditional_t<std::is_const_v<Self>, const SlotArray, SlotArray>;
    switch (type) {
        case TickType::TickUpdate: return static_cast<Array*>(&self.tickSlots_);
        case TickType::TickLateUpdate: return static_cast<Array*>(&self.lateSlots_);
        case TickType::TickFixedUpdate: return static_cast<Array*>(&self.fixedSlots_);
    }
    return static_cast<Array*>(nullptr);
}

void TickMgr::Add(TickAction action) {
    if (closed_) return;
    updateList_.push_back(std::move(action));
}

void TickMgr::Remove(const TickAction& action) { RemoveFrom(updateList_, action); }

void TickMgr::Add(TickAction action, TickType type, int priority) {
    if (closed_) return;
    SlotArray* slots = SlotsOf(*this, type);
    if (!slots) return LogUnknownType("Add", type);
    ListPtr& slot = (*slots)[SlotIndex(priority)];
    if (!slot) slot = ListPool<TickAction>::Get();
    slot->push_back(std::move(action));
}

void TickMgr::Remove(const TickAction& action, TickType type, int priority) {
    SlotArray* slots = SlotsOf(*this, type);
    if (!slots) return LogUnknownType("Remove", type);
    ListPtr& slot = (*slots)[SlotIndex(priority)];
    if (!slot) return;
    RemoveFrom(*slot, action);
    // Moving the pointer out leaves the slot null, which SlotList reports and the next Add takes
    // as the sign to fetch a list.
    if (slot->empty()) GiveBack(std::move(slot));
}

const TickMgr::ActionList* TickMgr::SlotList(TickType type, int priority) const {
    const SlotArray* slots = SlotsOf(*this, type);
    return slots ? (*slots)[SlotIndex(priority)].get() : nullptr;
}

void TickMgr::RemoveFrom(ActionList& list, const TickAction& action) {
    const auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return;
    const auto index = static_cast<size_t>(it - list.begin());
    list.erase(it);
    // The later actions have moved down by one: with runNext_ at 3, erasing index 1 makes 2 the
    // next index. Without this step an action would be skipped.
    if (&list == runList_ && index < runNext_) --runNext_;
}

void TickMgr::GiveBack(ListPtr list) {
    if (!list) return;
    // The run holds the list it walks; handing it out again meanwhile would let
    // another slot's actions run in its place.
    if (list.get() == runList_) {
        heldLists_.push_back(std::move(list));
    } else {
        ListPool<TickAction>::Release(std::move(list));
    }
}

void TickMgr::GiveBackHeldLists() {
    for (auto& list : heldLists_) ListPool<TickAction>::Release(std::move(list));
    heldLists_.clear();
}

void TickMgr::RunList(const ActionList& list) {
    // Saved and put back at the end, so a run started from inside an action does not lose the
    // outer run's position.
    const ActionList* outerList = runList_;
    const size_t outerNext = runNext_;
    runList_ = &list;
    runNext_ = 0;
    // The length is read afresh at each step, so actions appended meanwhile run too.
    while (runNext_ < list.size()) {
        // A copy: the action may remove itself while it runs.
        const TickAction action = list[runNext_++];
        CallLogged("[TickMgr]tick action", action);
    }
    runList_ = outerList;
    runNext_ = outerNext;
}

void TickMgr::RunSlots(SlotArray& slots) {
    for (const ListPtr& slot : slots) {
        // Tested when the walk gets here, so a slot first filled by an earlier slot's action still
        // runs in this phase.
        if (!slot) continue;
        const ListPtr list = slot;  // keeps the list while its slot may let go of it
        RunList(*list);
    }
    // A nested run skips this, because the outer run may still be walking a held list.
    if (!runList_) GiveBackHeldLists();
}

void TickMgr::Update() {
    RunList(updateList_);
    RunSlots(tickSlots_);
}

void TickMgr::LateUpdate() { RunSlots(lateSlots_); }

void TickMgr::FixedUpdate() { RunSlots(fixedSlots_); }

void TickMgr::OnDestroy() {
    BaseMonoMgr<TickMgr>::OnDestroy();
    closed_ = true;
    updateList_.clear();
    for (SlotArray* slots : {&tickSlots_, &lateSlots_, &fixedSlots_}) {
        for (ListPtr& slot : *slots) {
            if (!slot) continue;
            // Emptying the list also ends a run that is walking it, since RunList compares its
            // index with the current size.
            slot->clear();
            GiveBack(std::move(slot));
            slot.reset();
        }
    }
    if (!runList_) GiveBackHeldLists();
}

}  // namespace ZendricCore
