/*
 * Finds packaged files by name and turns them into templates, text or typed assets, which stay in
 * caches keyed by file. A template goes from depth-limited JSON through NodeParser into a tree of
 * nodes, and Build later makes scene objects from that tree before their hooks run. Find decides
 * which file a name means, and needs a running host for it. Background loads and the sweep of
 * unheld assets are routines on that host, resumed in a later frame. The caches and the hold state
 * are shared by the whole process without a lock, so calls must not overlap across threads.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/AssetTypes.h"
#include "engine/io/BundleObjects.h"
#include "engine/io/DataAsset.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/LimitedJson.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- templates ----

struct ObjectTemplate::Node {
    struct ComponentEntry {
        // Not checked while parsing: Build looks it up, so a template naming an unregistered type
        // still loads.
        std::string type;
        bool enabled = true;
        // Stays default-constructed when the component has no "fields" key.
        FieldReader fields;
    };
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    // From 0 to 31; the parser refuses anything else.
    int layer = 0;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    std::vector<ComponentEntry> components;
    // A vector may hold the type still being defined, so the tree needs no pointers; each node
    // owns its children.
    std::vector<Node> children;
};

namespace {

// The deepest JSON a template within the limits can be: an object at level L
// is at JSON level 2L - 1 (each child is an object in a "children" array), and
// its component fields at level F are at 2L + 1 + F ("components", the
// component, then the fields object as F = 1).
constexpr int kMaxTemplateJsonDepth = 2 * ObjectTemplate::kMaxDepth + 1 + FieldReader::kMaxDepth;

// The nesting of arrays and objects in `value`: 0 for a number or a string.
int NestingDepth(const json& value) {
    int deepest = 0;
    // Uses its own list instead of recursion, so deep input costs heap, not stack. The outermost
    // value is level 1: {"a": [1]} puts the object at 1 and the array at 2, giving 2, while the
    // number inside adds nothing.
    std::vector<std::pair<const json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const auto [v, level] = pending.back();
        pending.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, level);
        for (const auto& child : *v) pending.emplace_back(&child, level + 1);
    }
    return deepest;
}

std::string Levels(int n) {
    return std::to_string(n) + " levels";
}

// Reads one object description; on failure `error` says what is wrong and where.
class NodeParser {
public:
    explicit NodeParser(std::string& error) : error_(error) {}

    // `depth` is the level of the object, the root's being 1.
    bool Parse(const json& in, ObjectTemplate::Node& out, int depth = 1) {
        if (!in.is_object()) return Fail("an object description must be a JSON object");
        // Read before the other keys, whose error messages and warnings quote it.
        auto name = in.find("name");
        if (name == in.end() || !name->is_string()) return Fail("an object needs a \"name\" string");
        out.name = name->get<std::string>();

        for (const auto& [key, value] : in.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (!value.is_boolean()) return Fail(out, key, "a boolean");
                out.active = value.get<bool>();
            } else if (key == "tag") {
                if (!value.is_string()) return Fail(out, key, "a string");
                out.tag = value.get<std::string>();
            } else if (key == "layer") {
                // The range is tested on 64 bits before narrowing to int, so 4294967296 is refused
                // rather than becoming 0. An unsigned number too large for 64 signed bits turns
                // negative and is refused too.
                if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                    value.get<std::int64_t>() > 31) {
                    return Fail(out, key, "an integer from 0 to 31");
                }
                out.layer = value.get<int>();
            } else if (key == "position" || key == "rotation" || key == "scale") {
                if (!value.is_array() || value.size() != 3 || !value[0].is_number() ||
                    !value[1].is_number() || !value[2].is_number()) {
                    return Fail(out, key, "an array [x, y, z]");
                }
                const Vec3 v{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
                if (key == "position") out.position = v;
                // The file gives a rotation as three Euler angles; the node keeps the quaternion.
                if (key == "rotation") out.rotation = Quat::FromEuler(v);
                if (key == "scale") out.scale = v;
            } else if (key == "components") {
                if (!value.is_array()) return Fail(out, key, "an array");
                for (const auto& c : value) {
                    if (!ParseComponent(c, out)) return false;
                }
            } else if (key == "children") {
                if (!value.is_array()) return Fail(out, key, "an array");
                // An empty "children" array is accepted even at the deepest level, since it adds
                // no object. This limit also bounds the recursion here and in SetContexts and
                // Build.
                if (!value.empty() && depth >= ObjectTemplate::kMaxDepth) {
                    return Fail("the children of '" + out.name + "' are nested deeper than " +
                                Levels(ObjectTemplate::kMaxDepth));
                }
                for (const auto& c : value) {
                    // The child is parsed in place. The reference from back() stays valid because
                    // the nested call grows only the child's own list, never this one.
                    out.children.emplace_back();
                    if (!Parse(c, out.children.back(), depth + 1)) return false;
                }
            } else {
                // Only keys of the object itself are collected here; an unknown key inside a
                // component is passed over without a warning.
                unknownKeys.push_back("'" + key + "' on '" + out.name + "'");
            }
        }
        return true;
    }

    std::vector<std::string> unknownKeys;  // reported as a warning; the template still loads

private:
    bool ParseComponent(const json& in, ObjectTemplate::Node& owner) {
        // The contains test must come before the lookup: operator[] on a const JSON object
        // requires the key to exist.
        if (!in.is_object() || !in.contains("type") || !in["type"].is_string()) {
            return Fail("each component of '" + owner.name + "' needs a \"type\" string");
        }
        // Filled as a local and added at the end, so a refused component never reaches the owner's
        // list.
        ObjectTemplate::Node::ComponentEntry entry;
        entry.type = in["type"].get<std::string>();
        if (auto e = in.find("enabled"); e != in.end()) {
            if (!e->is_boolean())
                return Fail("'enabled' of component '" + entry.type + "' should be a boolean");
            entry.enabled = e->get<bool>();
        }
        if (auto f = in.find("fields"); f != in.end()) {
            if (!f->is_object())
                return Fail("'fields' of component '" + entry.type + "' should be an object");
            // The limit on the whole document does not cover this: it leaves room for the deepest
            // object, so fields on a shallow one could nest further than a FieldReader may.
            // Checked before dump, which recurses.
            if (NestingDepth(*f) > FieldReader::kMaxDepth) {
                return Fail("the fields of component '" + entry.type + "' on '" + owner.name +
                            "' are nested deeper than " + Levels(FieldReader::kMaxDepth));
            }
            entry.fields = FieldReader::FromJson(f->dump());
        }
        owner.components.push_back(std::move(entry));
        return true;
    }

    bool Fail(const ObjectTemplate::Node& node, const std::string& key, const char* expected) {
        return Fail("'" + key + "' of '" + node.name + "' should be " + expected);
    }
    // Returns false so that callers can record the message and leave in one statement. Parsing
    // stops at the first failure, so the message is about that one.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Belongs to the caller and must outlive the parser.
    std::string& error_;
};

// Labels every component's fields with their place, such as "component 'X' on 'Y' in template
// 'Z'", going down the whole tree. Run once after parsing, when the names are final.
void SetContexts(ObjectTemplate::Node& node, const std::string& source) {
    for (auto& entry : node.components) {
        entry.fields.SetContext("component '" + entry.type + "' on '" + node.name + "' in template '" +
                                source + "'");
    }
    for (auto& child : node.children) SetContexts(child, source);
}

// Creates the object for one node, then its components, then its children, so a parent exists
// before they attach to it. No hooks run here; Instantiate wakes the finished tree in one go.
SceneObject* Build(Host& host, const ObjectTemplate::Node& node, SceneObject* parent,
                   const std::string& source) {
    SceneObject* obj = host.CreateObject(node.name, parent);
    obj->SetTag(node.tag);
    obj->SetLayer(node.layer);
    obj->SetLocalPosition(node.position);
    obj->SetLocalRotation(node.rotation);
    obj->SetLocalScale(node.scale);
    if (!node.active) obj->SetActive(false);
    for (const auto& entry : node.components) {
        // An unknown type costs only that component: the object, its other components and its
        // children are still built.
        if (!ComponentRegistry::Has(entry.type)) {
            EngineLog::Error("[Resources] template '" + source + "': unknown component type '" + entry.type +
                             "' on '" + node.name + "' is left out");
            continue;
        }
        auto component = ComponentRegistry::Create(entry.type, entry.fields);
        if (!component) continue;  // logged by the registry
        // Set before the component is attached, so the object receives it in its final state.
        component->SetEnabled(entry.enabled);
        obj->AddComponent(std::move(component), /*runHooks=*/false);
    }
    for (const auto& child : node.children) Build(host, child, obj, source);
    return obj;
}

}  // namespace

ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

// Relies on root_, which Parse sets before it hands the template out.
const std::string& ObjectTemplate::name() const {
    return root_->name;
}

// Looks at the root object only, not its children, and gives the first component of that type, or
// null. The pointer leads into the template and is valid only while the template lives.
const FieldReader* ObjectTemplate::RootComponentFields(std::string_view type) const {
    for (const auto& entry : root_->components) {
        if (entry.type == type) return &entry.fields;
    }
    return nullptr;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string source) {
    // Bounding the depth here keeps the recursive steps that follow, such as dumping component
    // fields, within a known stack use.
    LimitedJson doc = ParseLimitedJson(text, kMaxTemplateJsonDepth);
    if (doc.tooDeep) {
        EngineLog::Error("[Resources] template '" + source + "' is nested deeper than any template may be (" +
                         Levels(kMaxTemplateJsonDepth) + " of JSON; objects may nest " +
                         Levels(ObjectTemplate::kMaxDepth) + ", component fields " +
                         Levels(FieldReader::kMaxDepth) + ")");
        return nullptr;
    }
    if (!doc.value) {
        EngineLog::Error("[Resources] template '" + source + "' is not valid JSON: " + doc.syntaxError);
        return nullptr;
    }
    // Parsed into a separate tree, so a failure halfway discards everything and no partly filled
    // template gets out.
    auto root = std::make_unique<Node>();
    std::string error;
    NodeParser parser(error);
    if (!parser.Parse(*doc.value, *root)) {
        EngineLog::Error("[Resources] template '" + source + "': " + error);
        return nullptr;
    }
    for (const auto& key : parser.unknownKeys) {
        EngineLog::Warning("[Resources] template '" + source + "': unknown key " + key + " is ignored");
    }
    // Must come before source is moved into the template below.
    SetContexts(*root, source);
    std::shared_ptr<ObjectTemplate> out(new ObjectTemplate());
    out->source_ = std::move(source);
    out->root_ = std::move(root);
    return out;
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
    // A parent's own host wins over the current one, so the new objects join the host their parent
    // lives in.
    Host* host = parent ? &parent->host() : Host::TryCurrent();
    if (!host) {
        EngineLog::Error("[Resources] no host is running; cannot instantiate template '" + source_ + "'");
        return nullptr;
    }
    SceneObject* root = Build(*host, *root_, parent, source_);
    // Only now do hooks run, so they find the complete tree, children included, whatever order it
    // was built in.
    root->AwakeTree();
    return root;
}

// ---- resources ----

namespace {

// The first existing file of `path` with one of the extensions; empty (logged) when none.
fs::path Find(std::string_view path, std::initializer_list<const char*> extensions) {
    Host* host = Host::TryCurrent();
    if (!host) {
        EngineLog::Error("[Resources] no host is running; cannot load '" + std::string(path) + "'");
        return {};
    }
    // The bare name is checked first, so a refused path is logged once instead of once for each
    // extension.
    const fs::path base = Files::Resolve(host->app().packagedDataPath, path, "[Resources]");
    if (base.empty()) return {};
    std::string tried;
    for (const char* ext : extensions) {
        fs::path candidate = base;
        // Appended, not replaced: "a.b" with ".json" becomes "a.b.json".
        candidate += ext;
        // With the extension it is another name, which may be a link of its own.
        if (Files::IsFile(candidate))
            return Files::Resolve(host->app().packagedDataPath, std::string(path) + ext, "[Resources]");
        tried += tried.empty() ? "" : ", ";
        // Builds the list for the log line: extensions ".bytes" and "" give ".bytes, no
        // extension".
        tried += *ext ? ext : "no extension";
    }
    EngineLog::Error("[Resources] resource not found: '" + std::string(path) + "' (tried " + tried + " in '" +
                     host->app().packagedDataPath.string() + "')");
    return {};
}

std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& TemplateCache() {
    // A local static is created at first use, so it does not depend on the order in which globals
    // are initialised.
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
    return cache;
}

// Kept text and typed assets by file, like the templates.
std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>>& TextCache() {
    static std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> cache;
    return cache;
}
std::map<std::string, AssetPtr, std::less<>>& AssetFileCache() {
    static std::map<std::string, AssetPtr, std::less<>> cache;
    return cache;
}

struct BackgroundLoads {
    // While set, FinishLater keeps unreleased requests waiting.
    bool hold = false;
    // Weak, so this list does not keep a request alive; readers must lock each entry and skip
    // those that have gone.
    std::vector<std::weak_ptr<ResourceRequest>> held;  // the requests own themselves through their routines
    // Changed only by NoteLoad.
    int loads = 0;
};
BackgroundLoads& Background() {
    static BackgroundLoads state;
    return state;
}

// Whether any of the candidate files exists, without logging a miss.
bool AnyExists(std::string_view path, std::initializer_list<const char*> extensions) {
    Host* host = Host::TryCurrent();
    if (!host) return false;
    // Each name is resolved with its extension, since that full name is the one that may be a
    // link. A missing file is silent, but a path that Resolve refuses is still logged.
    for (const char* ext : extensions) {
        const fs::path file =
            Files::Resolve(host->app().packagedDataPath, std::string(path) + ext, "[Resources]");
        if (!file.empty() && Files::IsFile(file)) return true;
    }
    return false;
}

// "a/b" gives "b", and a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Both parameters are taken by value: the coroutine runs on after LoadAsync has returned, when
// references to its locals would dangle.
Routine FinishLater(std::shared_ptr<ResourceRequest> request, std::function<AssetPtr(std::string_view)> load) {
    co_yield kNextFrame;  // never in the frame it was asked
    while (Background().hold && !request->released()) co_yield kNextFrame;
    // The file is read only here, so a held load sees the content as it is when released, not when
    // asked.
    request->Complete(load(request->path()));
}

Routine UnloadLater(std::shared_ptr<AsyncOperation> operation) {
    co_yield kNextFrame;
    // A use count of 1 means the cache is the only owner; a copy held elsewhere keeps the entry.
    // Weak pointers do not count. Erase returns the next iterator, so the loop must not advance
    // past it again.
    auto dropUnheld = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
        }
    };
    dropUnheld(TemplateCache());
    dropUnheld(TextCache());
    dropUnheld(AssetFileCache());
    bundle_objects::DropUnheld();
    // Last, so that whoever waits on the operation finds the unheld assets already dropped.
    operation->Finish();
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order decides between files of one name: with a.json and a.txt both present, "a" gives
    // a.json. The empty extension comes last and lets a full name such as "a.txt" work. The text
    // is not cached, so each call reads the file.
    const fs::path file = Find(path, {".json", ".txt", ".bytes", ""});
    if (file.empty()) return std::nullopt;
    return Files::ReadText(file);
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
    const fs::path file = Find(path, {".bytes", ""});
    if (file.empty()) return std::nullopt;
    return Files::ReadBytes(file);
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    const fs::path file = Find(path, {".json"});
    if (file.empty()) return nullptr;
    // Keyed by the file, so that hosts with other packaged-data folders do not share entries.
    auto& cache = TemplateCache();
    // A hit is returned without reading the file again, so later edits show only after the entry
    // is dropped. Find has already run, so the file must still exist.
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;
    auto text = Files::ReadText(file);
    if (!text) return nullptr;
    auto parsed = ObjectTemplate::Parse(*text, std::string(path));
    // Failures are not kept, so the next call reads and logs again.
    if (parsed) cache.emplace(file.string(), parsed);
    return parsed;
}

SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) {
    // This local pointer keeps the template alive until the objects are built, even if its cache
    // entry is dropped meanwhile.
    auto tmpl = LoadTemplate(path);
    return tmpl ? tmpl->Instantiate(parent) : nullptr;
}

void Resources::UnloadTemplates() {
    // Templates that callers still hold live on; the next load parses a new one, so two copies may
    // exist for a time.
    TemplateCache().clear();
}

std::shared_ptr<const TextAsset> Resources::LoadTextAsset(std::string_view path) {
    const fs::path file = Find(path, {".json", ".txt", ".bytes", ""});
    if (file.empty()) return nullptr;
    auto& cache = TextCache();
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;
    auto text = Files::ReadText(file);
    if (!text) return nullptr;
    // The asset is named after the path that first loaded it. "a/b" and "a/b.json" can lead to the
    // same file, and the second then gets the asset already named "b".
    auto asset = std::make_shared<const TextAsset>(LastPart(path), std::move(*text));
    cache.emplace(file.string(), asset);
    return asset;
}

AssetPtr Resources::LoadAssetFile(std::string_view path) {
    const fs::path file = Find(path, {".asset"});
    if (file.empty()) return nullptr;
    auto& cache = AssetFileCache();
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;
    auto text = Files::ReadText(file);
    if (!text) return nullptr;
    const std::string source = std::string(path) + ".asset";
    const FieldReader fields = FieldReader::FromJson(*text, "asset '" + source + "'");
    const std::string type = fields.GetString("type");
    // Checked before Create, which returns null for an unknown type without saying why.
    if (!AssetTypes::Has(type)) {
        EngineLog::Error("[Resources] asset '" + source + "' has an unknown type '" + type + "'");
        return nullptr;
    }
    // Without a "name" in the file, the last part of the path serves: "a/b" gives "b".
    AssetPtr asset = AssetTypes::Create(type, fields.GetString("name", LastPart(path)), fields);
    if (asset) cache.emplace(file.string(), asset);
    return asset;
}

AssetPtr Resources::LoadAnyAsset(std::string_view path) {
    // Probing first avoids the error Find would log for a kind that is merely absent. An .asset
    // file settles the matter: if it fails to load, the result is null and no other kind is tried.
    if (AnyExists(path, {".asset"})) return LoadAssetFile(path);
    if (AnyExists(path, {".json"})) {
        // JSON that is not a valid template falls through to LoadTextAsset, which tries .json
        // first and so returns the same file as text.
        if (auto tmpl = LoadTemplate(path)) return tmpl;
    }
    return LoadTextAsset(path);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path,
                                                      std::function<AssetPtr(std::string_view)> load) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    Host* host = Host::TryCurrent();
    if (!host) {
        EngineLog::Error("[Resources] no host is running; cannot load '" + std::string(path) + "'");
        // With no host there is no routine to finish the request later, so it completes at once
        // with null and nobody waits for ever.
        request->Complete(nullptr);
        return request;
    }
    // Recorded so that HeldBackgroundLoads can list the request and ReleaseBackgroundLoad can find
    // it by path.
    if (Background().hold) Background().held.push_back(request);
    host->StartRoutine(FinishLater(request, std::move(load)));
    return request;
}

void Resources::UnloadAsset(const Asset& asset) {
    // Generic because the caches hold different pointer types. Entries match by address, not by
    // content; other holders keep their copy, and the next load makes a new asset.
    auto dropIt = [&asset](auto& cache) {
        std::erase_if(cache, [&asset](const auto& entry) { return entry.second.get() == &asset; });
    };
    dropIt(TemplateCache());
    dropIt(TextCache());
    dropIt(AssetFileCache());
    bundle_objects::Drop(asset);
}

// The sweep runs in a later frame, so references let go in the meantime count as gone. Without a
// host nothing is swept, and the operation is finished on return.
std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    if (Host* host = Host::TryCurrent()) {
        host->StartRoutine(UnloadLater(operation));
    } else {
        operation->Finish();
    }
    return operation;
}

// The result shares ownership, so while the caller keeps it, the sweep in UnloadLater finds none
// of the file-cached assets in it unheld. A file loaded both as template and as text appears
// twice.
std::vector<AssetPtr> Resources::FindAllObjects() {
    std::vector<AssetPtr> all;
    for (const auto& [file, asset] : TemplateCache()) all.push_back(asset);
    for (const auto& [file, asset] : TextCache()) all.push_back(asset);
    for (const auto& [file, asset] : AssetFileCache()) all.push_back(asset);
    for (auto& asset : bundle_objects::All()) all.push_back(std::move(asset));
    return all;
}

void Resources::SetHoldBackgroundLoads(bool hold) {
    Background().hold = hold;
    // Only the list is emptied; the waiting routines see the flag cleared when they next resume,
    // and then finish.
    if (!hold) Background().held.clear();
}

std::vector<std::string> Resources::HeldBackgroundLoads() {
    std::vector<std::string> paths;
    for (const auto& weak : Background().held) {
        // Requests that are gone, released or done are skipped. Two waiting requests for one path
        // are listed twice.
        if (auto request = weak.lock(); request && !request->released() && !request->isDone())
            paths.push_back(request->path());
    }
    return paths;
}

// Releases the oldest waiting request with exactly this path, so two requests for one path take
// two calls. The load itself happens when its routine next resumes, not inside this call. False
// when none matches.
bool Resources::ReleaseBackgroundLoad(std::string_view path) {
    for (const auto& weak : Background().held) {
        auto request = weak.lock();
        if (request && !request->released() && !request->isDone() && request->path() == path) {
            request->Release();
            return true;
        }
    }
    return false;
}

int Resources::loadCount() { return Background().loads; }

// The loaders above do not call this themselves.
void Resources::NoteLoad() { ++Background().loads; }

// ---- asset types ----

Asset::~Asset() = default;
TextAsset::~TextAsset() = default;
// Defined here rather than in the class, which gives the class's virtual table a single home under
// the usual key function rule.
DataAsset::~DataAsset() = default;

namespace {
std::map<std::string, AssetTypes::Factory, std::less<>>& Factories() {
    // DataAsset is there from the first use and needs no Register call. The transparent comparison
    // lets Has and Create search by string_view without building a string.
    static std::map<std::string, AssetTypes::Factory, std::less<>> factories{
        {DataAsset::TypeName, [](std::string name, const FieldReader& fields) -> AssetPtr {
             return std::make_shared<const DataAsset>(std::move(name), fields);
         }}};
    return factories;
}
}  // namespace

void AssetTypes::Register(std::string typeName, Factory factory) {
    // emplace leaves an existing entry alone, so the first factory for a name stays and a second
    // registration has no effect, for "DataAsset" too.
    Factories().emplace(std::move(typeName), std::move(factory));
}

bool AssetTypes::Has(std::string_view typeName) { return Factories().contains(typeName); }

AssetPtr AssetTypes::Create(std::string_view typeName, std::string name, const FieldReader& fields) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second(std::move(name), fields);
}

}  // namespace engine
