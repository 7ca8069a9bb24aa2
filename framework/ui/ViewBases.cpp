/*
 * Runs the live span of a UI-side element and words the type errors of the view templates. Init
 * and Dispose mirror each other: the loader and the bound references are there before AddListener
 * runs and outlast RemoveListener, so overrides of both can use them.
 */
#include "framework/ui/ViewBases.h"

#include "framework/assets/DynamicAssetLoader.h"
#include "framework/core/LogUtil.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

BaseUIComponent::BaseUIComponent() = default;
BaseUIComponent::~BaseUIComponent() = default;

void BaseUIComponent::Init() {
    loader_ = std::make_unique<DynamicAssetLoader>();
    BindRefs();
    AddListener();
}

void BaseUIComponent::Dispose() {
    RemoveListener();
    // Null when Init never ran or Dispose already did; the two hooks around it run regardless.
    if (loader_) {
        loader_->ClearLoadedPaths();
        loader_->Dispose();
        loader_.reset();
    }
    UnbindRefs();
}

namespace detail {

void LogViewTypeMismatch(const char* base, const engine::GuiObject& component, const std::type_info& wanted) {
    LogUtil::LogErrorFormat("[{0}]component \"{1}\" ({2}) is not a {3}", base, component.name(),
                            PlainClassName(typeid(component)), PlainClassName(wanted));
}

void LogDataTypeMismatch(const char* base, const std::type_info& stored, const std::type_info& wanted) {
    LogUtil::LogErrorFormat("[{0}]SetData: {1} is not a {2}", base, PlainClassName(stored), PlainClassName(wanted));
}

}  // namespace detail

}  // namespace ZendricCore
