/*
 * Holds which bundle needs which others, read from JSON or built from a map. Parse checks the
 * JSON's shape and hands the map to Make, which builds a manifest only if CheckDependencies finds
 * no fault. The queries rely on that check: each dependency names a known bundle and there are no
 * cycles. Both graph walks use an explicit stack instead of recursion, so a long chain of bundles
 * cannot exhaust the call stack.
 */
#include "engine/io/AssetBundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/LimitedJson.h"
#include "engine/log/Log.h"

namespace engine {

// Complete only in this file, so a manifest cannot be constructed elsewhere without passing
// through Make.
struct AssetBundleManifest::MakeToken {};

namespace {

void Refuse(std::string_view source, const std::string& why) {
    EngineLog::Error("[AssetBundle] manifest " + std::string(source) + " is refused: " + why);
}

// The bundle's direct and indirect dependencies, depth first, each after its own.
std::vector<std::string> DependenciesOf(const AssetBundleManifest::DirectDependencies& direct,
                                        std::string_view bundle) {
    std::vector<std::string> order;
    const auto start = direct.find(bundle);
    if (start == direct.end()) return order;
    // The views point into the strings of `direct`, which must stay unchanged during the walk.
    // Seeding with the start keeps it out of its own result.
    std::set<std::string_view> seen{start->first};
    // Each frame: a bundle's dependency list and how far it has been walked.
    std::vector<std::pair<const std::vector<std::string>*, std::size_t>> walk{{&start->second, 0}};
    std::vector<std::string_view> path;  // the bundle of each frame after the first
    while (!walk.empty()) {
        auto& [list, next] = walk.back();
        if (next == list->size()) {
            walk.pop_back();
            if (!path.empty()) {
                // Added once its own list is used up, which puts dependencies first. If a needs b
                // and c, and b needs c, the result for a is c, b.
                order.emplace_back(path.back());
                path.pop_back();
            }
            continue;
        }
        // `next` must advance before the emplace_back below, which may move the frames and leave
        // `list` and `next` dangling.
        const std::string& dependency = (*list)[next++];
        if (!seen.insert(dependency).second) continue;
        path.push_back(dependency);
        // The find is not tested for a miss: CheckDependencies has already refused manifests with
        // unknown names.
        walk.emplace_back(&direct.find(dependency)->second, 0);
    }
    return order;
}

}  // namespace

// Returns the reason for refusal, or an empty string when the map is sound. Unknown names are
// ruled out first, because the cycle walk looks up each dependency without testing for a miss.
std::string AssetBundleManifest::CheckDependencies(const DirectDependencies& direct) {
    if (direct.size() > AssetBundleManifest::kMaxBundles) {
        return std::to_string(direct.size()) + " bundles are more than " +
               std::to_string(AssetBundleManifest::kMaxBundles);
    }
    for (const auto& [bundle, dependencies] : direct) {
        if (bundle.empty()) return "a bundle has an empty name";
        std::set<std::string_view> listed;
        for (const auto& dependency : dependencies) {
            if (dependency == bundle) return "bundle '" + bundle + "' needs itself";
            if (!direct.contains(dependency))
                return "bundle '" + bundle + "' needs '" + dependency + "', which is not one of its bundles";
            if (!listed.insert(dependency).second)
                return "bundle '" + bundle + "' lists '" + dependency + "' twice";
        }
    }
    // A walk that meets a bundle still on its own path has found a cycle.
    enum class Mark { Unvisited, OnPath, Done };
    std::map<std::string_view, Mark> marks;
    for (const auto& [bundle, dependencies] : direct) marks[bundle] = Mark::Unvisited;
    for (const auto& [root, rootDependencies] : direct) {
        // Already reached from an earlier root; skipping it means each bundle's list is walked
        // just once.
        if (marks[root] != Mark::Unvisited) continue;
        marks[root] = Mark::OnPath;
        std::vector<std::pair<std::string_view, std::size_t>> walk{{root, 0}};
        while (!walk.empty()) {
            auto& [bundle, next] = walk.back();
            const auto& dependencies = direct.find(bundle)->second;
            if (next == dependencies.size()) {
                // Done, unlike OnPath, may be met again without harm: when b and c both need d,
                // the second visit to d is no cycle.
                marks[bundle] = Mark::Done;
                walk.pop_back();
                continue;
            }
            const std::string& dependency = dependencies[next++];
            Mark& mark = marks[dependency];
            // Names the two ends of the link that closes the cycle. With a needing b, b needing c
            // and c needing a, the message names c and a.
            if (mark == Mark::OnPath)
                return "bundles '" + std::string(bundle) + "' and '" + dependency + "' need each other (a cycle)";
            if (mark == Mark::Unvisited) {
                mark = Mark::OnPath;
                walk.emplace_back(dependency, 0);
            }
        }
    }
    return {};
}

AssetBundleManifest::AssetBundleManifest(const MakeToken&, std::string name, DirectDependencies direct)
    : name_(std::move(name)), direct_(std::move(direct)) {}

AssetBundleManifest::~AssetBundleManifest() = default;

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Make(std::string name, DirectDependencies direct,
                                                                     std::string_view source) {
    // Runs before the map is moved into the manifest, so a refused map leaves no half-made object
    // behind.
    if (const std::string why = CheckDependencies(direct); !why.empty()) {
        Refuse(source, why);
        return nullptr;
    }
    return std::make_shared<const AssetBundleManifest>(MakeToken{}, std::move(name), std::move(direct));
}

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json, std::string name,
                                                                      std::string_view source) {
    // {"bundles": {"<bundle>": ["<dependency>", ...], ...}}: three levels.
    const LimitedJson parsed = ParseLimitedJson(json, 3);
    if (!parsed.value) {
        Refuse(source, parsed.tooDeep ? "it is nested deeper than a manifest" : "it is no JSON (" + parsed.syntaxError + ")");
        return nullptr;
    }
    // On a value that is no object, find returns end(), so this is harmless before the type test.
    // In the condition below, the end() test must come before bundles is dereferenced.
    const auto bundles = parsed.value->find("bundles");
    if (!parsed.value->is_object() || bundles == parsed.value->end() || !bundles->is_object()) {
        Refuse(source, "it needs a \"bundles\" object");
        return nullptr;
    }
    // Tested before anything is copied; CheckDependencies repeats the limit for maps given
    // straight to Make.
    if (bundles->size() > kMaxBundles) {
        Refuse(source, std::to_string(bundles->size()) + " bundles are more than " + std::to_string(kMaxBundles));
        return nullptr;
    }
    DirectDependencies direct;
    for (const auto& [bundle, dependencies] : bundles->items()) {
        if (!dependencies.is_array()) {
            Refuse(source, "the dependencies of '" + bundle + "' are not an array");
            return nullptr;
        }
        // Creates the entry even when the array is empty. Without it, a bundle that needs nothing
        // would be unknown, and those that need it would be refused.
        auto& list = direct[bundle];
        for (const auto& dependency : dependencies) {
            if (!dependency.is_string()) {
                Refuse(source, "a dependency of '" + bundle + "' is not a name");
                return nullptr;
            }
            list.push_back(dependency.get<std::string>());
        }
    }
    return Make(std::move(name), std::move(direct), source);
}

// Writes the shape that Parse reads, such as {"bundles": {"a": ["b"], "b": []}}. The manifest's
// own name is not written, so Parse has to be given it again.
std::string AssetBundleManifest::ToJson() const {
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [bundle, dependencies] : direct_) bundles[bundle] = dependencies;
    return nlohmann::json{{"bundles", bundles}}.dump(2) + "\n";
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [bundle, dependencies] : direct_) names.push_back(bundle);
    return names;
}

// Lists each dependency after those it needs itself, so loading in this order meets every need. An
// unknown bundle gives an empty list.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    return DependenciesOf(direct_, bundle);
}

// An empty list can mean either that the bundle needs nothing or that it is unknown.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const auto it = direct_.find(bundle);
    return it == direct_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace engine
