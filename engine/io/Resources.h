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

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A parsed object template; parse once, instantiate many times.
class ObjectTemplate {
public:
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    // The deepest nesting of objects a template may have; the root is level 1.
    static constexpr int kMaxDepth = 128;

    // Parses template text; `source` names it in log lines. Nothing, with a
    // logged error, when the text is not a valid template.
    static std::shared_ptr<const ObjectTemplate> Parse(std::string_view json, std::string source);

    const std::string& source() const { return source_; }
    const std::string& name() const;  // of the root object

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
};

}  // namespace engine
