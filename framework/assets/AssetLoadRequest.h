#pragma once
// One pending asset load from a bundle: the bundle name (as checked by the
// bundle manager), the asset name, the sync flag, the kind, the engine type to
// load and the caller's callback. Complete hands the loaded object to the
// callback in the kind's form, as ResourceLoadRequest does; requests are made
// only for the kinds Generic..ScriptableObject.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/AssetBundle.h"
#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/AssetType.h"

namespace ZendricCore {

class AssetLoadRequest {
public:
    // The loaded object as the request's engine type; null when it is of another one.
    using AsEngineType = std::function<engine::AssetPtr(const engine::AssetPtr&)>;

    template <AssetType K>
    static AssetLoadRequest OfKind(KindCallback<K> callback, bool sync) {
        return AssetLoadRequest(sync, K, AsType<typename AssetKindTraits<K>::Engine>(),
                                CompletionOfKind<K>(std::move(callback)));
    }
    template <typename T>
    static AssetLoadRequest OfType(AssetCallback<T> callback, bool sync) {
        return AssetLoadRequest(sync, AssetType::Generic, AsType<T>(), CompletionOfType<T>(std::move(callback)));
    }

    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    const std::string& bundleName() const { return bundleName_; }
    const std::string& assetName() const { return assetName_; }
    void SetNames(std::string bundleName, std::string assetName) {
        bundleName_ = std::move(bundleName);
        assetName_ = std::move(assetName);
    }
    bool sync() const { return sync_; }
    AssetType kind() const { return kind_; }
    const AsEngineType& asEngineType() const { return asEngineType_; }

    // The asset of the request's name and engine type from an open bundle, at once.
    engine::AssetPtr LoadFrom(engine::AssetBundle& bundle) const {
        return asEngineType_(bundle.LoadAnyAsset(assetName_));
    }
    // The same in the background.
    std::shared_ptr<engine::AssetBundleRequest> LoadFromAsync(engine::AssetBundle& bundle) const {
        return bundle.LoadAssetAsync(assetName_, asEngineType_);
    }

    void Complete(const engine::AssetPtr& loaded) const {
        if (callback_) callback_(loaded);
    }

private:
    template <typename T>
    static AsEngineType AsType() {
        return [](const engine::AssetPtr& loaded) -> engine::AssetPtr { return std::dynamic_pointer_cast<const T>(loaded); };
    }
    AssetLoadRequest(bool sync, AssetType kind, AsEngineType asEngineType, LoadedObjectCallback callback)
        : sync_(sync), kind_(kind), asEngineType_(std::move(asEngineType)), callback_(std::move(callback)) {}

    std::string path_;
    std::string bundleName_;
    std::string assetName_;
    bool sync_ = false;
    AssetType kind_ = AssetType::Generic;
    AsEngineType asEngineType_;
    LoadedObjectCallback callback_;
};

}  // namespace ZendricCore
