#pragma once
// A background load of one asset from an open bundle
// (AssetBundle::LoadAssetAsync). It never finishes in the frame it was asked
// in; the asset is read when it finishes, and is null when the bundle has no
// asset of that name and type, or was unloaded in between. The completion
// callbacks run once, in the frame it finishes (at once for a callback added
// after that).

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/io/AsyncOperation.h"

namespace engine {

class AssetBundleRequest : public AsyncOperation {
public:
    using Callback = std::function<void(const AssetBundleRequest&)>;

    AssetBundleRequest(std::string bundleName, std::string assetName);
    ~AssetBundleRequest() override;

    const std::string& bundleName() const { return bundleName_; }
    const std::string& assetName() const { return assetName_; }
    // The name the held-load test controls know this request by: "<bundle name>:<asset name>".
    std::string label() const { return bundleName_ + ":" + assetName_; }

    // The loaded asset once done; null before and when nothing was found.
    const AssetPtr& asset() const { return asset_; }

    void OnCompleted(Callback callback);
    // Stores the result, marks the request done and runs the callbacks; the bundles call it.
    void Complete(AssetPtr asset);

    // While the bundles hold background loads back, a request finishes only once released.
    bool released() const { return released_; }
    void Release() { released_ = true; }

private:
    std::string bundleName_;
    std::string assetName_;
    AssetPtr asset_;
    std::vector<Callback> callbacks_;
    bool released_ = false;
};

}  // namespace engine
