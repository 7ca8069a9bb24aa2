#pragma once
// Ties a DynamicAssetLoader to a scene object: when the object is destroyed,
// the loader forgets its loaded paths. At application quit it lets go of the
// loader first, so the destruction at quit does nothing.

#include <memory>

#include "engine/scene/SceneObject.h"
#include "framework/assets/DynamicAssetLoader.h"

namespace ZendricCore {

class DynamicAssetLoaderComponent : public engine::Component {
public:
    // Shared: whoever made the loader may keep using it after the object is gone.
    void Set(std::shared_ptr<DynamicAssetLoader> loader) { loader_ = std::move(loader); }
    const std::shared_ptr<DynamicAssetLoader>& loader() const { return loader_; }

    void OnDestroy() override {
        if (loader_) loader_->ClearLoadedPaths();
    }
    void OnApplicationQuit() override { loader_.reset(); }

private:
    std::shared_ptr<DynamicAssetLoader> loader_;
};

}  // namespace ZendricCore
