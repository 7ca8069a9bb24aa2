#include "engine/io/AssetBundle.h"

#include "engine/io/BundleFile.h"

namespace engine {

struct AssetBundle::OpenToken {};

AssetBundle::AssetBundle(const OpenToken&, std::unique_ptr<BundleFile> file) : file_(std::move(file)) {}
AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path&, std::uint64_t) { return nullptr; }
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file,
                                                                         std::uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>(file, offset);
    request->Complete(nullptr);
    return request;
}
const std::string& AssetBundle::name() const { return file_->name(); }
const std::filesystem::path& AssetBundle::file() const { return file_->file(); }
std::uint64_t AssetBundle::offset() const { return file_->offset(); }
std::vector<std::string> AssetBundle::GetAllAssetNames() const { return {}; }
bool AssetBundle::Contains(std::string_view) const { return false; }
AssetPtr AssetBundle::LoadAnyAsset(std::string_view) { return nullptr; }
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName,
                                                                std::function<AssetPtr(const AssetPtr&)>) {
    auto request = std::make_shared<AssetBundleRequest>(name(), std::string(assetName));
    request->Complete(nullptr);
    return request;
}
void AssetBundle::Unload(bool) { unloaded_ = true; }
bool AssetBundle::unloaded() const { return unloaded_; }
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return {}; }
void AssetBundle::SetImageDecoder(ImageDecoder) {}
void AssetBundle::SetHoldBackgroundLoads(bool) {}
std::vector<std::string> AssetBundle::HeldBackgroundLoads() { return {}; }
bool AssetBundle::ReleaseBackgroundLoad(std::string_view) { return false; }
std::shared_ptr<const Asset> AssetBundle::ReadAsset(std::size_t) { return nullptr; }

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path file, std::uint64_t offset)
    : file_(std::move(file)), offset_(offset) {}
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;
void AssetBundleCreateRequest::OnCompleted(Callback callback) {
    if (isDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}
void AssetBundleCreateRequest::Complete(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    Finish();
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback(*this);
}

AssetBundleRequest::AssetBundleRequest(std::string bundleName, std::string assetName)
    : bundleName_(std::move(bundleName)), assetName_(std::move(assetName)) {}
AssetBundleRequest::~AssetBundleRequest() = default;
void AssetBundleRequest::OnCompleted(Callback callback) {
    if (isDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}
void AssetBundleRequest::Complete(AssetPtr asset) {
    asset_ = std::move(asset);
    Finish();
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine
