#pragma once
// Built-in resources: data shipped in the packaged-data folder, addressed by
// a path without extension, e.g. "Preset/VersionMgr/AppInfo".
//
// Text resources are looked up as <path>.json, <path>.txt, <path>.bytes and
// then <path> itself; byte resources as <path>.bytes and then <path>. Object
// templates are <path>.json. A missing resource gives nothing and a logged
// error naming its path. Resource paths are checked like any outside name:
// one that would leave the packaged-data folder is refused.
//
// An object template describes an object tree in JSON:
//
//     {
//       "name": "Panel", "active": true, "tag": "Untagged", "layer": 5,
//       "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//       "components": [ {"type": "Label", "enabled": true, "fields": {"text": "hi"}} ],
//       "children": [ {"name": "Icon"} ]
//     }
//
// Only "name" is required. The pose is local to the parent, the rotation in
// Euler degrees. Component types are looked up in the ComponentRegistry; an
// unknown type is logged and left out, the rest of the tree still loads.
// Objects nest at most ObjectTemplate::kMaxDepth levels (the root is the
// first) and component fields at most FieldReader::kMaxDepth; a template
// nested deeper is refused whole, with a logged error naming it.
//
// Typed loads (Load<T>) read an object template from the template file, a
// text asset from the text file and every other type from the asset file
// "<path>.asset" (Asset.h). A loaded asset is kept, so a second load of the
// same file hands out the same object, until it is unloaded. Background loads
// (LoadAsync) finish on a later frame; tests can hold them back and release
// them one by one, in any order, to play completions in the order they like.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/io/AsyncOperation.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceRequest.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A parsed object template; parse once, instantiate many times.
class ObjectTemplate : public Asset {
public:
    ~ObjectTemplate() override;
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    // The deepest nesting of objects a template may have; the root is level 1.
    static constexpr int kMaxDepth = 128;

    // Parses template text; `source` names it in log lines. Nothing, with a
    // logged error, when the text is not a valid template.
    static std::shared_ptr<const ObjectTemplate> Parse(std::string_view json, std::string source);

    const std::string& source() const { return source_; }
    const std::string& name() const override;  // of the root object

    // The fields of the root object's first component of the type, or null
    // when the root has none (a template read as a sprite looks for its
    // sprite renderer this way).
    const FieldReader* RootComponentFields(std::string_view type) const;

    // Builds the tree under `parent` (the scene root when null) with the names
    // the template gives, then runs Awake and OnEnable across the whole tree,
    // so that every hook sees the complete tree. Returns the root object.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    struct Node;  // one object of the tree; opaque outside Resources.cpp

private:
    ObjectTemplate();

    std::string source_;
    std::unique_ptr<Node> root_;
};

class Resources {
public:
    Resources() = delete;

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<Bytes> LoadBytes(std::string_view path);
    // A template is read and parsed on first use and kept for later calls.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);
    // LoadTemplate, then ObjectTemplate::Instantiate; null when it cannot be loaded.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    // Forgets the kept templates (instantiated objects are not affected).
    static void UnloadTemplates();

    // The asset of type T at the path, or null: nothing of that type is there
    // (an engine error line when there is no file at all).
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        NoteLoad();
        if constexpr (std::is_same_v<T, ObjectTemplate>) {
            return LoadTemplate(path);
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return LoadTextAsset(path);
        } else if constexpr (std::is_same_v<T, Asset>) {
            return LoadAnyAsset(path);
        } else {
            return std::dynamic_pointer_cast<const T>(LoadAssetFile(path));
        }
    }
    // The same in the background: the request finishes on a later frame.
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, [](std::string_view p) -> AssetPtr { return Load<T>(p); });
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path,
                                                      std::function<AssetPtr(std::string_view)> load);

    // The text resource at the path as a kept text asset.
    static std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path);
    // The typed asset of the asset file at the path, whatever its type.
    static AssetPtr LoadAssetFile(std::string_view path);
    // Any asset at the path: the asset file, else the template, else the text resource.
    static AssetPtr LoadAnyAsset(std::string_view path);

    // Forgets one kept asset, also one loaded from an asset bundle; whoever still holds it keeps it.
    static void UnloadAsset(const Asset& asset);
    // Forgets, on the next frame, every kept asset that nobody else holds (of
    // asset bundles: those of bundles unloaded without their objects); the
    // returned operation is done once that has happened.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Every kept asset of any type, those loaded from asset bundles included (AssetBundle.h).
    static std::vector<AssetPtr> FindAllObjects();

    // Test setting: while on, background loads stay unfinished until released.
    // Turning it off lets every held load finish.
    static void SetHoldBackgroundLoads(bool hold);
    // The paths of the held loads not yet released, in the order they were asked.
    static std::vector<std::string> HeldBackgroundLoads();
    // Releases the first held load of the path; it finishes in the next frame.
    // False when no held load has that path.
    static bool ReleaseBackgroundLoad(std::string_view path);
    // Typed loads asked so far (direct or in the background), to check what reached the engine.
    static int loadCount();

private:
    static void NoteLoad();
};

}  // namespace engine
