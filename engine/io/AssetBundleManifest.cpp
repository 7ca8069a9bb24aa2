#include "engine/io/AssetBundleManifest.h"

namespace engine {

struct AssetBundleManifest::MakeToken {};

AssetBundleManifest::AssetBundleManifest(const MakeToken&, std::string name, DirectDependencies direct,
                                         std::map<std::string, std::vector<std::string>, std::less<>> all)
    : name_(std::move(name)), direct_(std::move(direct)), all_(std::move(all)) {}
AssetBundleManifest::~AssetBundleManifest() = default;

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Make(std::string, DirectDependencies,
                                                                     std::string_view) {
    return nullptr;
}
std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Parse(std::string_view, std::string,
                                                                      std::string_view) {
    return nullptr;
}
std::string AssetBundleManifest::ToJson() const { return "{}"; }
std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const { return {}; }
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view) const { return {}; }
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view) const { return {}; }

}  // namespace engine
