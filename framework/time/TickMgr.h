#pragma once
// The host's three frame phases for plain objects that are not scene
// components: the per-frame phase, the late phase (after every component's
// per-frame step) and the fixed-step phase (zero or more times a frame, at the
// host's fixed rate). Subscribers register parameterless actions, either in the
// one plain per-frame list or in one of ten priority slots of a phase.
//
// The per-frame phase runs the plain list first, then its slots; the late and
// fixed phases run only their slots. Slots run from priority 0 up to 9, so
// lower numbers go first; within a slot (and in the plain list) actions run in
// order of addition. A priority above 9 shares slot 9, one below 0 slot 0.
//
// Every action runs guarded: a failure is logged and the next action still
// runs. An action appended to a list while that list runs (or to a later slot)
// still runs in that phase; removing an action during a run never makes another
// one miss its turn. A slot list comes from ListPool when the slot gets its
// first action and goes back once the slot is empty, so the runs allocate nothing.
//
// A manager under "[MonoManager]". Once its object is destroyed it drops every
// action and takes no more. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/util/containers/ObjectPool.h"

namespace ZendricCore {

enum class TickType : int32_t {
    TickUpdate = 1,       // the per-frame phase
    TickLateUpdate = 2,   // the late phase
    TickFixedUpdate = 3,  // the fixed-step phase
};

class TickMgr : public BaseMonoMgr<TickMgr> {
public:
    static constexpr int TICK_SLOT_COUNT = 10;
    static constexpr int LATE_SLOT_COUNT = 10;
    static constexpr int FIXED_SLOT_COUNT = 10;

    using TickAction = Action<>;
    using ActionList = ListPool<TickAction>::List;

    // Appends to the plain per-frame list (an action added twice runs twice).
    void Add(TickAction action);
    // Removes the action's first occurrence from the plain list, if there.
    void Remove(const TickAction& action);
    // Appends to the phase's slot of that priority. An unknown type is logged and ignored.
    void Add(TickAction action, TickType type, int priority);
    // Removes the action's first occurrence from that slot; an emptied slot gives its list back.
    void Remove(const TickAction& action, TickType type, int priority);

    const ActionList& updateList() const { return updateList_; }
    // The slot's list, or null while the slot is empty (or the type unknown).
    const ActionList* SlotList(TickType type, int priority) const;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    using ListPtr = std::shared_ptr<ActionList>;
    using SlotArray = std::array<ListPtr, TICK_SLOT_COUNT>;
    static_assert(LATE_SLOT_COUNT == TICK_SLOT_COUNT && FIXED_SLOT_COUNT == TICK_SLOT_COUNT,
                  "the three phases share one slot array shape");

    static size_t SlotIndex(int priority);
    // The phase's slot array, or null for an unknown type.
    template <typename Self>
    static auto* SlotsOf(Self& self, TickType type);
    void RunSlots(SlotArray& slots);
    void RunList(const ActionList& list);
    void RemoveFrom(ActionList& list, const TickAction& action);
    // Gives a list back to the pool, or after the run when the run is walking it.
    void GiveBack(ListPtr list);
    void GiveBackHeldLists();

    ActionList updateList_;
    SlotArray tickSlots_;
    SlotArray lateSlots_;
    SlotArray fixedSlots_;
    // The list being run and the index of its next action, so that removals
    // during the run keep every remaining action's turn.
    const ActionList* runList_ = nullptr;
    size_t runNext_ = 0;
    // Lists emptied while being run; they go back to the pool once the run ends.
    std::vector<ListPtr> heldLists_;
    bool closed_ = false;
};

}  // namespace ZendricCore
