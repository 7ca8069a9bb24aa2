#pragma once
// The base of every asset the built-in resources hand out: object templates,
// text and data assets, audio clips and the renderer's assets. An asset is
// immutable once loaded and shared by everyone who loaded it; the resources
// keep it until it is unloaded (Resources::UnloadAsset) or nothing else holds
// it any more when unused assets are unloaded.
//
// Typed asset files are "<path>.asset", a JSON object naming the type and the
// type's own fields, e.g. {"type": "Texture", "width": 64, "height": 64}. The
// optional "name" field names the asset; without it the asset is named after
// the last part of its path. Each type registers a factory under its type
// name (AssetTypes).

#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset();
    virtual const std::string& name() const = 0;
};

using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace engine
