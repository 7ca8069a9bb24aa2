/*
 * Builds the client's base folder paths from the current host's settings and passes folder work to
 * the engine's file layer. PlatformDataPath joins the local data root, chosen by switch and
 * platform, with the platform's own folder.
 */
#include "framework/util/engineutil/PathUtil.h"

#include "engine/io/Files.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"
#include "framework/core/PlatformInfo.h"

namespace ZendricCore {

namespace {
// Adds a slash only when missing: "data" and "data/" both give "data/", and an empty text gives
// "/".
std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}
}  // namespace

std::string PathUtil::PackagedDataPath() {
    const engine::Host* host = engine::Host::TryCurrent();
    // Without a running host the relative folder "packaged/" is used.
    return WithSlash(host ? host->app().packagedDataPath.generic_string() : std::string("packaged"));
}

std::string PathUtil::PersistentDataPath() {
    const engine::Host* host = engine::Host::TryCurrent();
    return WithSlash(host ? host->app().persistentDataPath.generic_string() : std::string("persistent"));
}

std::optional<std::string> PathUtil::LocalDataRoot() {
    // Tested before the host is looked up, so with the switch on a root is returned even without a
    // host.
    if (AppSetting::UsePackagedData) return PackagedDataPath();
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return std::nullopt;
    switch (host->app().platform) {
        case engine::Platform::Android:
        case engine::Platform::IPhone:
        case engine::Platform::WindowsPlayer:
        case engine::Platform::LinuxEditor:
            return PersistentDataPath();
        default:
            break;
    }
    if (host->app().isEditor) return PersistentDataPath();  // every editor, the macOS one among them
    return std::nullopt;
}

std::string PathUtil::PlatformFolder() {
    return "www/" + PlatformInfo::GetPlatformName().value_or("") + "/";
}

std::string PathUtil::PlatformDataPath() {
    // Without a root the result is the relative "www/" path alone.
    return LocalDataRoot().value_or("") + PlatformFolder();
}

bool PathUtil::EnsureDirectory(const std::string& path) {
    return engine::Files::CreateFolders(path);
}

bool PathUtil::RecreateDirectory(const std::string& path) {
    // If removal fails, creation is not tried and the result is false.
    return engine::Files::RemoveTree(path) && engine::Files::CreateFolders(path);
}

bool DirectoryUtil::Clear(const std::string& path) {
    return engine::Files::ClearFolder(path);
}

}  // namespace ZendricCore
