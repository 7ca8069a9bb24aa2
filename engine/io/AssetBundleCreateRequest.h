#pragma once
// A background open of an asset bundle (AssetBundle::LoadFromFileAsync). It
// never finishes in the frame it was asked in; the file is read when it
// finishes, and the bundle is null when the file is missing or holds no bundle
// at the offset. The completion callbacks run once, in the frame it finishes
// (at once for a callback added after that).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AsyncOperation.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    using Callback = std::function<void(const AssetBundleCreateRequest&)>;

    AssetBundleCreateRequest(std::filesystem::path file, std::uint64_t offset);
    ~AssetBundleCreateRequest() override;

    const std::filesystem::path& file() const { return file_; }
    std::uint64_t offset() const { return offset_; }
    // The name the held-load test controls know this request by: the file path as given.
    std::string label() const { return file_.string(); }

    // The opened bundle once done; null before and when the open failed.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    void OnCompleted(Callback callback);
    // Stores the result, marks the request done and runs the callbacks; the bundles call it.
    void Complete(std::shared_ptr<AssetBundle> bundle);

    // While the bundles hold background loads back, a request finishes only once released.
    bool released() const { return released_; }
    void Release() { released_ = true; }

private:
    std::filesystem::path file_;
    std::uint64_t offset_;
    std::shared_ptr<AssetBundle> bundle_;
    std::vector<Callback> callbacks_;
    bool released_ = false;
};

}  // namespace engine
