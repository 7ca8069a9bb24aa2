#pragma once
// Keeps the permanent materials, shaders and fonts by path once the permanent
// list is loaded, and warms up the shaders.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/Font.h"
#include "engine/media/Material.h"
#include "engine/media/Shader.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class PermanentAssetMgr : public BaseMgr<PermanentAssetMgr> {
public:
    // For each entry of the permanent list of kind Material, Shader or Font:
    // keeps the shared loader's cached asset under the path (a later entry for
    // a path replaces the earlier one). Then, also for an empty list, warms up
    // every loaded shader.
    void BuildPermanentAssets();

    // The kept object for the path; null for a path without one.
    std::shared_ptr<const engine::Shader> GetShader(std::string_view path) const { return Find(shaders_, path); }
    std::shared_ptr<const engine::Material> GetMaterial(std::string_view path) const {
        return Find(materials_, path);
    }
    std::shared_ptr<const engine::Font> GetFont(std::string_view path) const { return Find(fonts_, path); }

    void Dispose() override;

private:
    template <typename T>
    using ByPath = std::map<std::string, std::shared_ptr<const T>, std::less<>>;
    template <typename T>
    static std::shared_ptr<const T> Find(const ByPath<T>& map, std::string_view path) {
        auto it = map.find(path);
        return it == map.end() ? nullptr : it->second;
    }

    ByPath<engine::Shader> shaders_;
    ByPath<engine::Material> materials_;
    ByPath<engine::Font> fonts_;
};

}  // namespace ZendricCore
