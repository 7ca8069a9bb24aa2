#pragma once
// Small view bases for UI elements that live inside a screen:
//  - BaseUIComponent: a UI-side element with its own framework references and
//    asset loader; its owner calls Init and Dispose.
//  - BaseUIWidget<TView>: a typed sub-view of a screen.
//  - BaseUIListItem<TView, TData>: a typed list row with an index.
//
// Widgets and list items are live from Init to Dispose. They are made with
// New<T>(...), which constructs the object and then runs Init, so that Init
// reaches the derived class's AddListener (a constructor could only reach the
// base's).

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/gui/GuiObject.h"
#include "framework/module/ModuleRefs.h"

namespace ZendricCore {

class BaseUI;
class DynamicAssetLoader;

class BaseUIComponent {
public:
    BaseUIComponent();
    virtual ~BaseUIComponent();
    BaseUIComponent(const BaseUIComponent&) = delete;
    BaseUIComponent& operator=(const BaseUIComponent&) = delete;

    // A fresh loader, the references, then AddListener.
    virtual void Init();
    // RemoveListener, the loader forgets its paths and is dropped, then the references.
    virtual void Dispose();

    DynamicAssetLoader* loader() const { return loader_.get(); }
    const ModuleRefs& refs() const { return refs_; }

protected:
    virtual void BindRefs() { refs_.Bind(); }
    virtual void UnbindRefs() { refs_.Unbind(); }
    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

    ModuleRefs refs_;

private:
    std::unique_ptr<DynamicAssetLoader> loader_;
};

namespace detail {
void LogViewTypeMismatch(const char* base, const engine::GuiObject& component, const std::type_info& wanted);
void LogDataTypeMismatch(const char* base, const std::type_info& stored, const std::type_info& wanted);
}  // namespace detail

// What widgets and list items share: the owner screen, the component and its typed view.
template <typename TView>
class BaseUIView {
public:
    virtual ~BaseUIView() = default;
    BaseUIView(const BaseUIView&) = delete;
    BaseUIView& operator=(const BaseUIView&) = delete;

    // Constructs T with the arguments, then runs Init.
    template <typename T, typename... Args>
    static std::unique_ptr<T> New(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        object->Init();
        return object;
    }

    virtual void Init() { AddListener(); }
    virtual void Dispose() { RemoveListener(); }
    virtual void Refresh() {}

    std::weak_ptr<BaseUI> ownerUI;
    engine::Ref<engine::GuiComponent> component;
    engine::Ref<TView> view;

protected:
    BaseUIView() = default;
    BaseUIView(std::weak_ptr<BaseUI> owner, engine::GuiComponent* comp, const char* base) : ownerUI(std::move(owner)) {
        if (!comp) return;
        component = comp->refAs<engine::GuiComponent>();
        if (auto* typed = dynamic_cast<TView*>(comp)) {
            view = typed->template refAs<TView>();
        } else {
            detail::LogViewTypeMismatch(base, *comp, typeid(TView));
        }
    }

    virtual void AddListener() {}
    virtual void RemoveListener() {}
};

template <typename TView>
class BaseUIWidget : public BaseUIView<TView> {
public:
    BaseUIWidget() = default;
    explicit BaseUIWidget(engine::GuiComponent* comp) : BaseUIView<TView>({}, comp, "BaseUIWidget") {}
    BaseUIWidget(std::weak_ptr<BaseUI> owner, engine::GuiComponent* comp)
        : BaseUIView<TView>(std::move(owner), comp, "BaseUIWidget") {}

    virtual void SetData(std::any value) {
        data = std::move(value);
        this->Refresh();
    }

    std::any data;
};

template <typename TView, typename TData>
class BaseUIListItem : public BaseUIView<TView> {
public:
    BaseUIListItem() = default;
    explicit BaseUIListItem(engine::GuiComponent* comp) : BaseUIView<TView>({}, comp, "BaseUIListItem") {}
    BaseUIListItem(std::weak_ptr<BaseUI> owner, engine::GuiComponent* comp)
        : BaseUIView<TView>(std::move(owner), comp, "BaseUIListItem") {}

    // Stores a TData (nothing clears the data) and refreshes; another type is
    // refused with a logged error and the previous data kept.
    virtual void SetData(const std::any& value) {
        if (!value.has_value()) {
            data.reset();
        } else if (const TData* typed = std::any_cast<TData>(&value)) {
            data = *typed;
        } else {
            detail::LogDataTypeMismatch("BaseUIListItem", value.type(), typeid(TData));
            return;
        }
        this->Refresh();
    }

    std::optional<TData> data;
    int itemIndex = -1;  // set by the owner of the list
};

}  // namespace ZendricCore
