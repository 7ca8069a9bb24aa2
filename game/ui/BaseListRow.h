#pragma once
// The base of the views that fill list rows: the row component as its
// generated binding class T (a weak handle, empty when the component is not a
// T or has been disposed), the two dispatchers rows talk through, and the
// row's current data.
//
// Rows are made with New<Row>(component, ...), which constructs the row and
// then runs OnCreate and OnBind (which calls AddListener): a constructor could
// only reach the base's hooks, not the derived row's. SetData stores the data
// and runs OnRefresh. A row adds its own listeners in AddListener and calls
// RemoveListener itself when it is thrown away; the base never calls it.
//
// A row made over a component of another type logs the mismatch and keeps an
// empty view; the base tests nothing further, so such a row fails on first use.
// Main thread only.

#include <any>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Ref.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/ViewBases.h"

namespace ProjectApp {

template <typename T>
class BaseListRow {
public:
    virtual ~BaseListRow() = default;
    BaseListRow(const BaseListRow&) = delete;
    BaseListRow& operator=(const BaseListRow&) = delete;

    // Constructs the row with the arguments, then runs OnCreate and OnBind.
    template <typename Row, typename... Args>
    static std::unique_ptr<Row> New(Args&&... args) {
        auto row = std::make_unique<Row>(std::forward<Args>(args)...);
        BaseListRow& base = *row;
        base.OnCreate();
        base.OnBind();
        return row;
    }

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    // Stores the data, then OnRefresh.
    virtual void SetData(std::any value) {
        data = std::move(value);
        OnRefresh();
    }

    engine::Ref<T> view;
    ZendricCore::UICtrlDispatcher* uiCtrlDispatcher = &ZendricCore::UICtrlDispatcher::Instance();
    ZendricCore::CtrlDispatcher* ctrlDispatcher = &ZendricCore::CtrlDispatcher::Instance();
    std::any data;

protected:
    explicit BaseListRow(engine::GuiObject* component) {
        if (!component) return;
        if (auto* typed = dynamic_cast<T*>(component)) {
            view = typed->template refAs<T>();
        } else {
            ZendricCore::detail::LogViewTypeMismatch("BaseListRow", *component, typeid(T));
        }
    }

    virtual void OnCreate() {}
    virtual void OnBind() { AddListener(); }
    virtual void OnRefresh() {}
};

}  // namespace ProjectApp
