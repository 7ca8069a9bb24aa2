/*
 * Checks how a dependency manifest is read from JSON, queried, written back and refused. The first
 * test compares direct and full dependency lists on a small graph, then parses the manifest's own
 * JSON again. The second runs a table of bad inputs and matches the logged reason, and the third
 * builds a very long chain through Make, past the JSON reader. Parse and Make both return null for
 * a refused manifest, so the main results are asserted non-null before they are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "support/TestHost.h"

namespace {

using engine::AssetBundleManifest;
using engine::LogType;
using Names = std::vector<std::string>;

// atlas/common needs nothing; the shared bundles build on it; ui/main needs
// both shared bundles and ui/icons, which needs shared/spine again.
constexpr const char* kContent = R"({"bundles": {
    "ui/main.bytes": ["shared/staticshared.bytes", "ui/icons.bytes", "shared/spine.bytes"],
    "ui/icons.bytes": ["shared/spine.bytes"],
    "shared/staticshared.bytes": ["atlas/common.bytes"],
    "shared/spine.bytes": ["atlas/common.bytes"],
    "atlas/common.bytes": [],
    "lone.bytes": []
}})";

TEST(AssetBundleManifestTest, ListsBundlesAndTheirDirectAndFullDependencies) {
    auto manifest = AssetBundleManifest::Parse(kContent, "AssetBundleManifest", "test");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->name(), "AssetBundleManifest");
    // The names come back sorted, not in JSON order: ui/main stands first in kContent and last
    // here.
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (Names{"atlas/common.bytes", "lone.bytes", "shared/spine.bytes", "shared/staticshared.bytes",
                     "ui/icons.bytes", "ui/main.bytes"}));
    // The direct list keeps the order of the JSON array, so shared/spine stays last although
    // ui/icons needs it.
    EXPECT_EQ(manifest->GetDirectDependencies("ui/main.bytes"),
              (Names{"shared/staticshared.bytes", "ui/icons.bytes", "shared/spine.bytes"}));
    // Each once, every dependency before what needs it, in the direct lists' order.
    EXPECT_EQ(manifest->GetAllDependencies("ui/main.bytes"),
              (Names{"atlas/common.bytes", "shared/staticshared.bytes", "shared/spine.bytes", "ui/icons.bytes"}));
    // A bundle is not part of its own full list. In the ui/main walk above, staticshared brings
    // atlas/common in before it; ui/icons then brings in shared/spine, whose atlas/common is
    // already listed, so the third direct name adds nothing new.
    EXPECT_EQ(manifest->GetAllDependencies("ui/icons.bytes"), (Names{"atlas/common.bytes", "shared/spine.bytes"}));
    EXPECT_EQ(manifest->GetAllDependencies("shared/spine.bytes"), (Names{"atlas/common.bytes"}));
    EXPECT_EQ(manifest->GetAllDependencies("atlas/common.bytes"), Names{});
    // An unknown name gives the same empty list as a known bundle without dependencies, so the
    // result does not tell the two apart.
    EXPECT_EQ(manifest->GetAllDependencies("unknown.bytes"), Names{});
    EXPECT_EQ(manifest->GetDirectDependencies("unknown.bytes"), Names{});

    auto again = AssetBundleManifest::Parse(manifest->ToJson(), "copy", "its own JSON");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetAllAssetBundles(), manifest->GetAllAssetBundles());
    for (const auto& bundle : manifest->GetAllAssetBundles())
        EXPECT_EQ(again->GetDirectDependencies(bundle), manifest->GetDirectDependencies(bundle)) << bundle;
}

TEST(AssetBundleManifestTest, InvalidManifestsAreRefusedWhenRead) {
    struct Case {
        const char* json;
        const char* why;
    };
    const std::vector<Case> cases = {
        {R"({"bundles": {"a": ["b"], "b": ["c"], "c": ["a"]}})", "(a cycle)"},
        {R"({"bundles": {"a": ["b"], "b": ["a"]}})", "(a cycle)"},
        {R"({"bundles": {"a": ["a"]}})", "bundle 'a' needs itself"},
        {R"({"bundles": {"a": ["z"]}})", "needs 'z', which is not one of its bundles"},
        {R"({"bundles": {"a": ["b", "b"], "b": []}})", "lists 'b' twice"},
        {R"({"bundles": {"": []}})", "a bundle has an empty name"},
        {R"({"bundles": {"a": "b"}})", "the dependencies of 'a' are not an array"},
        {R"({"bundles": {"a": [1]}})", "a dependency of 'a' is not a name"},
        {R"({"bundles": {"a": [["b"]]}})", "nested deeper than a manifest"},
        {R"({"bundles": []})", "it needs a \"bundles\" object"},
        {R"([])", "it needs a \"bundles\" object"},
        {R"({"bundles": {"a": []})", "it is no JSON"},
        {"", "it is no JSON"},
    };
    qxtest::LogRecorder log;
    for (const auto& c : cases) {
        // Cleared per case, so the count of 1 below belongs to this parse and not to an earlier
        // one.
        log.Clear();
        EXPECT_EQ(AssetBundleManifest::Parse(c.json, "AssetBundleManifest", "bundle 'Android'"), nullptr) << c.json;
        EXPECT_EQ(log.Count(LogType::Error, "manifest bundle 'Android' is refused"), 1) << c.json;
        EXPECT_TRUE(log.Contains(c.why)) << c.json << " should say " << c.why;
    }
    // Make takes the graph without any JSON, so the cycle check has to apply there as well as in
    // Parse.
    EXPECT_EQ(AssetBundleManifest::Make("m", {{"a", {"b"}}, {"b", {"a"}}}, "made"), nullptr);
    EXPECT_EQ(AssetBundleManifest::Parse(R"({"bundles": {}})", "m", "empty")->GetAllAssetBundles(), Names{})
        << "a manifest of no bundles is valid";
}

// A long chain is walked without recursion.
TEST(AssetBundleManifestTest, ALongChainOfDependenciesIsOrderedFromItsEnd) {
    constexpr int kLength = 20000;
    AssetBundleManifest::DirectDependencies direct;
    for (int i = 0; i < kLength; ++i) {
        // Bundle i needs bundle i + 1, and the last one, b19999, needs nothing.
        direct["b" + std::to_string(i)] = i + 1 < kLength ? Names{"b" + std::to_string(i + 1)} : Names{};
    }
    auto chain = AssetBundleManifest::Make("m", direct, "chain");
    ASSERT_NE(chain, nullptr);
    const Names all = chain->GetAllDependencies("b0");
    // The 20000 bundles less b0 itself leave 19999. The deepest dependency comes first and b0's
    // direct one last.
    ASSERT_EQ(all.size(), 19999u);
    EXPECT_EQ(all.front(), "b19999");
    EXPECT_EQ(all[1], "b19998");
    EXPECT_EQ(all.back(), "b1");

    // Giving the last bundle a need for the first turns the chain into a ring, so finding a cycle
    // must cope with the same depth.
    direct["b19999"] = {"b0"};
    EXPECT_EQ(AssetBundleManifest::Make("m", direct, "closed chain"), nullptr);
}

}  // namespace
