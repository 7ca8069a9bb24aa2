#pragma once
// One bundle the bundle manager has loaded: its name, the engine's open bundle
// (empty when the engine could not open the file: loads from it give nothing),
// its reference count and whether it is resident. A resident bundle is never
// unloaded by reference counting, only by the manager's unload-all.

#include <memory>
#include <string>
#include <utility>

#include "engine/io/AssetBundle.h"

namespace ZendricCore {

// Whether unloading a bundle also drops the assets loaded from it.
enum class BundleObjects { Keep, Unload };

class LoadedAssetBundle {
public:
    LoadedAssetBundle(std::string name, std::shared_ptr<engine::AssetBundle> bundle)
        : name_(std::move(name)), bundle_(std::move(bundle)) {}

    const std::string& name() const { return name_; }
    // The open bundle; null when the file could not be opened or after Unload.
    engine::AssetBundle* GetBundle() const { return bundle_.get(); }
    int RefCount() const { return refCount_; }
    bool resident() const { return resident_; }

    // Set by the manager when it records the bundle; never unset.
    void MarkResident() { resident_ = true; }
    void AddRef() { ++refCount_; }
    void ReleaseRef() { --refCount_; }
    // Not resident and no reference left.
    bool CanUnload() const { return !resident_ && refCount_ <= 0; }
    // Closes the engine's bundle, with or without the objects loaded from it, and drops it.
    void Unload(BundleObjects objects) {
        if (bundle_) bundle_->Unload(objects == BundleObjects::Unload);
        bundle_.reset();
    }

private:
    std::string name_;
    std::shared_ptr<engine::AssetBundle> bundle_;
    int refCount_ = 0;
    bool resident_ = false;
};

}  // namespace ZendricCore
