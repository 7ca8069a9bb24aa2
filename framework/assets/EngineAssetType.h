#pragma once
// A handle of one engine asset type that a load asks for. It narrows a loaded
// asset to its type (null when the asset is of another type), and two handles
// are equal when they stand for the same type. Handles are constants: they
// fill the kind table (CommonTypes) at compile time.

#include <memory>

#include "engine/io/Asset.h"

namespace ZendricCore {

class EngineAssetType {
public:
    using Narrow = engine::AssetPtr (*)(const engine::AssetPtr&);

    template <typename T>
    static constexpr EngineAssetType Of() {
        return EngineAssetType(&NarrowTo<T>);
    }

    // The loaded asset as this type; null when it is of another one (or null).
    engine::AssetPtr operator()(const engine::AssetPtr& loaded) const { return narrow_(loaded); }
    Narrow narrow() const { return narrow_; }

    template <typename T>
    constexpr bool Is() const {
        return narrow_ == &NarrowTo<T>;
    }
    constexpr bool operator==(const EngineAssetType& other) const { return narrow_ == other.narrow_; }

private:
    template <typename T>
    static engine::AssetPtr NarrowTo(const engine::AssetPtr& loaded) {
        return std::dynamic_pointer_cast<const T>(loaded);
    }
    constexpr explicit EngineAssetType(Narrow narrow) : narrow_(narrow) {}

    Narrow narrow_;
};

}  // namespace ZendricCore
