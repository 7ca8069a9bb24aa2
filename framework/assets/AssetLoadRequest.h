#pragma once
// One pending asset load from a bundle: the bundle name (as checked by the
// bundle manager), the asset name, the sync flag, the kind, the engine type to
// load and the caller's callback. Complete hands the loaded object to the
// callback in the kind's form, as ResourceLoadRequest does; requests are made
// only for the kinds Generic..ScriptableObject. A kind reads the type the kind
// table gives it (CommonTypes); a generic load reads the caller's type.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/AssetBundle.h"
#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/CommonTypes.h"
#include "framework/assets/EngineAssetType.h"

namespace ZendricCore {

class AssetLoadRequest {
public:
    template <AssetType K>
    static AssetLoadRequest OfKind(KindCallback<K> callback, bool sync) {
        static_assert(CallbackReadType(K).Is<typename AssetKindTraits<K>::Engine>(),
                      "the kind table and the kind's completion read the same type");
        return AssetLoadRequest(sync, K, CallbackReadType(K), CompletionOfKind<K>(std::move(callback)));
    }
    template <typename T>
    static AssetLoadRequest OfType(AssetCallback<T> callback, bool sync) {
        return AssetLoadRequest(sync, AssetType::Generic, EngineAssetType::Of<T>(),
                                CompletionOfType<T>(std::move(callback)));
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
    EngineAssetType engineType() const { return engineType_; }

    // The asset of the request's name and engine type from an open bundle, at once.
    engine::AssetPtr LoadFrom(engine::AssetBundle& bundle) const {
        return engineType_(bundle.LoadAnyAsset(assetName_));
    }
    // The same in the background.
    std::shared_ptr<engine::AssetBundleRequest> LoadFromAsync(engine::AssetBundle& bundle) const {
        return bundle.LoadAssetAsync(assetName_, engineType_.narrow());
    }

    void Complete(const engine::AssetPtr& loaded) const {
        if (callback_) callback_(loaded);
    }

private:
    AssetLoadRequest(bool sync, AssetType kind, EngineAssetType engineType, LoadedObjectCallback callback)
        : sync_(sync), kind_(kind), engineType_(engineType), callback_(std::move(callback)) {}

    std::string path_;
    std::string bundleName_;
    std::string assetName_;
    bool sync_ = false;
    AssetType kind_ = AssetType::Generic;
    EngineAssetType engineType_ = CommonTypes.front();
    LoadedObjectCallback callback_;
};

}  // namespace ZendricCore
