#pragma once
// The texture map shipped beside the packed bundles, read from JSON:
//   {"nameMap": {text: text, ...}, "textureMap": {resource path: asset name, ...}}
// "textureMap" gives, for a resource path, the name of the asset inside the
// packed bundle (ResourcesLoader::DecryptSyncLoad reads it); "nameMap" is kept
// as the packer writes it and read by nobody here. A missing member is an empty map.

#include <map>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ZendricCore {

struct TextureMapData {
    std::map<std::string, std::string> nameMap;
    std::map<std::string, std::string> textureMap;

    bool operator==(const TextureMapData&) const = default;
    ZC_JSON_RECORD(TextureMapData, nameMap, textureMap);
};

}  // namespace ZendricCore
