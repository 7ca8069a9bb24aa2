#include "framework/assets/ResourcesLoader.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore {

void ResourcesLoader::CheckLoaded(const void* object, std::string_view path) {
    if (!object) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", std::string(path));
}

}  // namespace ZendricCore
