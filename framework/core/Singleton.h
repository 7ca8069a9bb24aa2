#pragma once
// The singleton bases of every long-lived service.
//
// Plain objects derive from Singleton or BaseMgr; scene components derive from
// SingletonMono, SingletonMonoSimple or BaseMonoMgr. A disposed plain instance
// is kept alive to the end of the frame, since Dispose is often called from
// inside one of its own operations; the next Instance() makes a fresh one.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/InstanceSlot.h"

namespace ZendricCore {

namespace detail {
// The class name without namespaces or template arguments' namespaces.
std::string PlainClassName(const std::type_info& type);
// The group object under "[EngineSingleton]" for a component singleton, or null.
void PlaceSingletonObject(engine::SceneObject* object, const char* rootName);
}  // namespace detail

// Resets every singleton slot and quit flag of the process; test cases start from it.
void ResetAllSingletons();

// The manager interface of every manager in the manager list.
class IMgr {
public:
    virtual ~IMgr() = default;
    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;
};

template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    // Created on first use with T's default constructor.
    static T& Instance() { return *InstancePtr(); }
    static std::shared_ptr<T> InstancePtr() { return InstanceSlot<T>::GetOrCreate(); }
    static bool HasInstance() { return InstanceSlot<T>::Has(); }

    // Clears the instance slot.
    virtual void Dispose() { InstanceSlot<T>::Release(static_cast<const T*>(this)); }
};

template <typename T>
class BaseMgr : public IMgr {
public:
    // Created on first use, then Construct runs once.
    static T& Instance() { return *InstancePtr(); }
    static std::shared_ptr<T> InstancePtr() {
        auto& slot = InstanceSlot<T>::Get();
        if (!slot) {
            slot = std::make_shared<T>();
            auto keep = slot;  // Construct may dispose it again
            keep->Construct();
            return keep;
        }
        return slot;
    }
    static bool HasInstance() { return InstanceSlot<T>::Has(); }

    virtual void Construct() {}
    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    // Clears the instance slot; overrides call the base.
    void Dispose() override { InstanceSlot<T>::Release(static_cast<const T*>(this)); }
};

// A component singleton, created on first use as a scene object named after
// the class and hung under its group below "[EngineSingleton]".
template <typename T>
class SingletonMono : public engine::Component {
public:
    // Null once the application quits (nothing is created again), else created on first use.
    static T* Instance() {
        if (State().quit) return nullptr;
        if (T* t = State().slot.get()) return t;
        // Scene objects are made on the main thread only; other threads see the existing instance.
        if (!engine::EngineLog::IsMainThread()) return nullptr;
        return Create();
    }
    // The live instance without creating one.
    static T* Existing() { return State().slot.get(); }
    static bool IsQuit() { return State().quit; }

    // The group object the instance hangs under; null: directly under "[EngineSingleton]".
    virtual const char* RootName() const { return nullptr; }
    virtual void Construct() {}
    virtual void Dispose() {}

    void OnDestroy() override {
        if (State().slot.raw() == this) State().slot.reset();
    }
    void OnApplicationQuit() override {
        State().quit = true;
        if (owner()) owner()->host().Destroy(owner());
    }

private:
    struct SlotState {
        engine::Ref<T> slot;
        bool quit = false;
    };
    static SlotState& State() {
        static SlotState state;
        static const bool registered = (detail::RegisterSlotReset([] { State() = SlotState{}; }), true);
        (void)registered;
        return state;
    }
    static T* Create() {
        engine::Host* host = engine::Host::TryCurrent();
        if (!host || host->closing()) return nullptr;
        engine::SceneObject* obj = host->CreateObject(detail::PlainClassName(typeid(T)));
        auto owned = std::make_unique<T>();
        T* t = owned.get();
        obj->AddComponent(std::move(owned), false);
        State().slot = t->template refAs<T>();
        detail::PlaceSingletonObject(obj, t->RootName());
        obj->AwakeTree();
        if (State().slot.get() == t) t->Construct();
        return State().slot.get();
    }
};

// A component singleton that never creates itself: the instance exists only while
// such a component lives in the scene.
template <typename T>
class SingletonMonoSimple : public engine::Component {
public:
    static T* Instance() { return Slot().get(); }

    void Awake() override {
        if (auto* t = dynamic_cast<T*>(this)) {
            Slot() = t->template refAs<T>();
        } else {
            Slot().reset();
        }
    }
    void OnDestroy() override {
        if (Slot().raw() == this) Slot().reset();
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        static const bool registered = (detail::RegisterSlotReset([] { Slot().reset(); }), true);
        (void)registered;
        return slot;
    }
};

// A manager that is a component singleton under "[MonoManager]".
template <typename T>
class BaseMonoMgr : public SingletonMono<T>, public IMgr {
public:
    const char* RootName() const override { return "[MonoManager]"; }
    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override {}
};

}  // namespace ZendricCore
