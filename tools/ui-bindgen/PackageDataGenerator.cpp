/*
 * Turns a parsed UI package source into one JSON text per package, keyed by output path and left
 * for the caller to write. Within a component, an entry's position in the controller, child or
 * transition array is its index, so gaps in the source are filled with neutral entries. That
 * filling walks each list once and needs it in ascending order without duplicate indices. Children
 * and rows are resolved to ids inside their own package, dependencies across the whole source.
 */
#include "tools/ui-bindgen/PackageDataGenerator.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ui-bindgen/ToolkitKind.h"

namespace ProjectTools::UIBindgen::PackageDataGenerator {
namespace {

using Source = UIPackageSource;
// Keys in the order written, so that the files read like the format's description.
using Json = nlohmann::ordered_json;

const Source::Component* FindComponent(const Source::Package& package, const std::string& name) {
    for (const auto& component : package.components)
        if (component.name == name) return &component;
    return nullptr;
}

// The id-form URL of a component of the package (the parser checked it exists).
std::string RowURL(const Source::Package& package, const std::string& name) {
    for (const auto& c : package.components)
        if (c.name == name) return "ui://" + package.id + c.itemId;
    for (const auto& item : package.items)
        if (item.name == name) return "ui://" + package.id + item.itemId;
    return {};
}

Json ChildEntry(const Source::Package& package, const Source::Child& child) {
    Json entry;
    // A component of this package takes precedence over a toolkit kind of the same name. Otherwise
    // the kind must be one FindChildKind knows, as its result is used directly.
    const Source::Component* nested = FindComponent(package, child.kind);
    if (nested)
        entry["src"] = nested->itemId;
    else
        entry["type"] = ToolkitKind::FindChildKind(child.kind)->packageName;
    entry["name"] = child.name;
    if (child.size) {
        entry["width"] = child.size->width;
        entry["height"] = child.size->height;
    }
    if (child.text) {
        // The caption goes under "title" both for a plain button and for a nested component whose
        // base is button; other children carry it as "text".
        const bool titled = child.kind == "button" || (nested && nested->base == "button");
        entry[titled ? "title" : "text"] = *child.text;
    }
    if (child.rowItem) entry["defaultItem"] = RowURL(package, *child.rowItem);
    if (!child.rows.empty()) {
        Json rows = Json::array();
        for (const auto& row : child.rows) rows.push_back({{"url", RowURL(package, row)}});
        entry["items"] = std::move(rows);
    }
    if (child.visibleOn)
        entry["visibleOn"] = {{"controller", child.visibleOn->controllerName},
                              {"pages", child.visibleOn->pageIndices}};
    return entry;
}

Json TransitionEntry(const Source::Transition& transition) {
    auto labels = transition.labels;
    // Works on a copy, as the source is const. Labels sharing a time keep their source order. With
    // labels at 2 and 1 and a duration of 3, the items come out at 1, 2 and 3.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    Json items = Json::array();
    for (const auto& label : labels) items.push_back({{"time", label.time}, {"label", label.name}});
    // The transition lasts until its last item: this one gives it its duration.
    items.push_back({{"time", transition.duration}});
    return {{"name", transition.name}, {"items", std::move(items)}};
}

Json ComponentItem(const Source::Package& package, const Source::Component& component) {
    Json item;
    item["id"] = component.itemId;
    item["name"] = component.name;
    item["type"] = "component";
    item["extension"] = ToolkitKind::FindBase(component.base)->packageName;
    item["width"] = component.size.width;
    item["height"] = component.size.height;
    // Controllers and transitions are taken by index as well: the indices the
    // source leaves out hold neutral ones of the default name.
    if (!component.controllers.empty()) {
        Json controllers = Json::array();
        auto listed = component.controllers.begin();
        // Controllers at 0 and 2 give three entries, the middle one a neutral "c1". The iterator
        // moves only on a match, and the last index is the last controller's, so it is not read
        // past the end.
        for (int index = 0; index <= component.controllers.back().index; ++index) {
            Source::Controller neutral{0, index, {}, "c" + std::to_string(index), {"0", "1"}, 0};
            const auto& c = listed->index == index ? *listed++ : neutral;
            controllers.push_back({{"name", c.name}, {"pages", c.pages}, {"selected", c.selected}});
        }
        item["controllers"] = std::move(controllers);
    }
    // The larger of the two bounds wins: with minChildren 5 and a last child at index 2, indices 3
    // and 4 become the placeholders "n3" and "n4".
    int count = component.minChildren;
    if (!component.children.empty()) count = std::max(count, component.children.back().index + 1);
    Json children = Json::array();
    auto listed = component.children.begin();
    for (int index = 0; index < count; ++index) {
        // The end check is needed here because minChildren can carry the loop beyond the last
        // listed child.
        if (listed != component.children.end() && listed->index == index) {
            children.push_back(ChildEntry(package, *listed++));
        } else {
            children.push_back({{"type", "graph"}, {"name", "n" + std::to_string(index)}});
        }
    }
    item["children"] = std::move(children);
    if (!component.transitions.empty()) {
        Json transitions = Json::array();
        auto listed = component.transitions.begin();
        for (int index = 0; index <= component.transitions.back().index; ++index) {
            // Having no labels, a neutral transition is written with a single item, the one at the
            // default duration.
            const Source::Transition neutral{
                0, index, {}, "t" + std::to_string(index), Source::kDefaultTransitionDuration, {}};
            transitions.push_back(TransitionEntry(listed->index == index ? *listed++ : neutral));
        }
        item["transitions"] = std::move(transitions);
    }
    return item;
}

Json PackageFile(const Source& source, const Source::Package& package) {
    Json file;
    file["id"] = package.id;
    file["name"] = package.name;
    if (!package.dependencies.empty()) {
        Json dependencies = Json::array();
        for (const auto& name : package.dependencies) {
            const auto* other = source.FindPackage(name);
            // A dependency the source does not contain keeps its name and gets an empty id.
            dependencies.push_back({{"id", other ? other->id : std::string()}, {"name", name}});
        }
        file["dependencies"] = std::move(dependencies);
    }
    Json items = Json::array();
    for (const auto& component : package.components) items.push_back(ComponentItem(package, component));
    for (const auto& item : package.items)
        items.push_back({{"id", item.itemId}, {"name", item.name}, {"type", item.type}});
    file["items"] = std::move(items);
    return file;
}

}  // namespace

GeneratedFiles::FileSet Generate(const UIPackageSource& source) {
    GeneratedFiles::FileSet files;
    // The package name is the key, so names must be unique or a later package replaces an earlier
    // one. dump throws if a string is not valid UTF-8, and that exception passes to the caller.
    for (const auto& package : source.packages)
        files["UI/" + package.name + ".json"] = PackageFile(source, package).dump(2) + "\n";
    return files;
}

}  // namespace ProjectTools::UIBindgen::PackageDataGenerator
