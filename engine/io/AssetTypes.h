#pragma once
// Factories of typed assets by the type name of their asset files, so that a
// load that does not know the type (an untyped load) can make the asset.
// Each asset type registers itself from its own source file; main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Asset.h"
#include "engine/io/ComponentRegistry.h"

namespace engine {

class AssetTypes {
public:
    AssetTypes() = delete;

    using Factory = std::function<AssetPtr(std::string name, const FieldReader& fields)>;

    // A type name registered again keeps its first factory.
    static void Register(std::string typeName, Factory factory);
    static bool Has(std::string_view typeName);
    // Null when the type name is unknown.
    static AssetPtr Create(std::string_view typeName, std::string name, const FieldReader& fields);
};

}  // namespace engine
