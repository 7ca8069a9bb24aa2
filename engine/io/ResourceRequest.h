#pragma once
// A background load of one resource (Resources::LoadAsync). It never finishes
// in the frame it was asked in; the asset is read when it finishes, and is
// null when nothing of the asked type is at the path.

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/AsyncOperation.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The loaded asset once done; null before and when nothing was found.
    const AssetPtr& asset() const { return asset_; }

    void Complete(AssetPtr asset) {
        asset_ = std::move(asset);
        Finish();
    }

    // While the resources hold background loads back, a request finishes only once released.
    bool released() const { return released_; }
    void Release() { released_ = true; }

private:
    std::string path_;
    AssetPtr asset_;
    bool released_ = false;
};

}  // namespace engine
