#pragma once
// How the assets under one top folder are packed into bundles: all into one
// shared bundle, all into one bundle of the folder, one bundle per sub-folder,
// or one bundle per asset path (the last two give the same name).

#include <cstdint>

namespace ZendricCore {

enum class BundlePackRule : std::int32_t {
    OneShared = 0,            // the shared bundle named for the top folder
    Single_Group = 1,         // "Top/" + "Top": every path of the folder in one bundle
    Multi_Group = 2,          // the path up to its second '/': one bundle per sub-folder
    Alone_ObjPath = 3,        // the path itself
    Alone_SecFolderPath = 4,  // the path itself
};

}  // namespace ZendricCore
