#pragma once
// One callback load from the engine's built-in resources: the resource path,
// the sync flag, the kind and the caller's callback. Complete hands the loaded
// object to the callback in the kind's form (AssetKindTraits): a template kind
// gets the template, a new scene object or the template's sprite; every other
// kind the object as its type, nothing when it is of another type. Requests
// are made only for the kinds Generic..ScriptableObject, each with its callback.

#include <string>
#include <string_view>
#include <utility>

#include "framework/assets/AssetKindTraits.h"
#include "framework/assets/AssetType.h"

namespace ZendricCore {

class ResourceLoadRequest {
public:
    template <AssetType K>
    static ResourceLoadRequest OfKind(std::string_view path, KindCallback<K> callback, bool sync) {
        return ResourceLoadRequest(path, sync, K, CompletionOfKind<K>(std::move(callback)));
    }
    // A generic load (kind Generic) of engine type T.
    template <typename T>
    static ResourceLoadRequest OfType(std::string_view path, AssetCallback<T> callback, bool sync) {
        return ResourceLoadRequest(path, sync, AssetType::Generic, CompletionOfType<T>(std::move(callback)));
    }

    const std::string& path() const { return path_; }
    bool sync() const { return sync_; }
    AssetType kind() const { return kind_; }

    void Complete(const engine::AssetPtr& loaded) const {
        if (callback_) callback_(loaded);
    }

private:
    ResourceLoadRequest(std::string_view path, bool sync, AssetType kind, LoadedObjectCallback callback)
        : path_(path), sync_(sync), kind_(kind), callback_(std::move(callback)) {}

    std::string path_;
    bool sync_ = false;
    AssetType kind_ = AssetType::Generic;
    LoadedObjectCallback callback_;
};

}  // namespace ZendricCore
