#pragma once
// The one list of all managers. StartUp runs every manager's Init, then every
// manager's StartUp, then the modules' start-up phase, and announces
// AppMsg.GlobalStartUpEnd; DisposeAll tears the list down on quit and restart.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class GlobalMgr : public Singleton<GlobalMgr> {
public:
    // A plain manager (a BaseMgr), shared with its instance slot.
    void AddMgr(const std::shared_ptr<IMgr>& mgr);
    // A component manager (a BaseMonoMgr), held by a weak handle: its object may go first.
    void AddMgr(engine::Component* monoMgr);
    // The manager T's instance, of either kind.
    template <typename T>
    void AddMgr() {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            AddMgr(static_cast<engine::Component*>(T::Instance()));
        } else {
            AddMgr(std::static_pointer_cast<IMgr>(T::InstancePtr()));
        }
    }

    void StartUp();
    void DisposeAll();
    void Dispose() override;

    size_t Count() const { return entries_.size(); }
    // The live managers, in registration order.
    std::vector<IMgr*> Managers() const;

private:
    struct Entry {
        std::shared_ptr<IMgr> plain;
        engine::Ref<engine::Component> component;
        IMgr* mgr = nullptr;
        IMgr* Get() const { return plain ? plain.get() : (component ? mgr : nullptr); }
    };
    std::vector<Entry> entries_;
};

}  // namespace ZendricCore
