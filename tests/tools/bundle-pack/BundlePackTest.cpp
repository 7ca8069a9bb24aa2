/*
 * Packs a small made-up asset folder and reads the result back through the engine's own bundle
 * loader. A JSON description is parsed first and then built into an output folder, which does not
 * exist until a build succeeds. The tests cover both output forms, descriptions that must be
 * refused, a source linked from outside, rebuilding over earlier output, and the limits on single
 * bundles. Failures are told apart by parts of their error text, so rewording the packer's
 * messages can break these tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleManifest.h"
#include "engine/io/DataAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "support/TestHost.h"
#include "tools/bundle-pack/BundlePack.h"

namespace {

namespace fs = std::filesystem;
namespace pack = ProjectTools::BundlePack;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using Names = std::vector<std::string>;

// Three bundles over a small asset folder: ui/main needs shared/base and
// atlas/common; shared/base needs atlas/common. The texture map file is not
// one of the content's bundles: it is left out of the manifest.
constexpr const char* kDescription = R"({
  "manifest": "Android",
  "packed": {"leadingBytes": 48, "manifest": "Pak"},
  "bundles": [
    {"file": "UI/Main.bytes",
     "assets": [{"name": "assets/ui/panel.prefab", "source": "UI/Panel.json"},
                {"name": "ContentNote", "source": "Text/Note.txt"},
                {"name": "assets/ui/raw.json", "source": "UI/Panel.json", "kind": "bytes"}],
     "dependencies": ["Shared/Base.bytes", "atlas/common.bytes"]},
    {"file": "shared/base.bytes",
     "assets": [{"name": "Data/Table", "source": "Data/Table.asset"}],
     "dependencies": ["atlas/common.bytes"]},
    {"file": "atlas/common.bytes",
     "assets": [{"name": "assets/atlas/common.bin", "source": "Atlas/common.bin"}]},
    {"file": "ETextureMap.bytes", "listed": false, "leadingBytes": 111,
     "assets": [{"name": "assets/etexturemap.bytes", "source": "Text/map.json", "kind": "text"}]}
  ]
})";

// GoogleTest makes a new fixture object for each test, so sources and output start afresh every
// time.
class BundlePackTest : public ::testing::Test {
protected:
    BundlePackTest() {
        Put("UI/Panel.json", R"({"name": "Panel", "children": [{"name": "Icon"}]})");
        // Not JSON, which the refused descriptions rely on when they ask for this file as a
        // template.
        Put("Text/Note.txt", "Content 1.0.1");
        Put("Data/Table.asset", R"({"type": "DataAsset", "rows": 3})");
        // The length is given because the first byte is NUL; without it the string would end there
        // and be empty.
        Put("Atlas/common.bin", std::string("\x00\x10\x20", 3));
        Put("Text/map.json", R"({"maps": {}})");
    }
    ~BundlePackTest() override {
        // Loaded bundles are listed engine-wide, beyond the life of one fixture, so they are
        // unloaded here before the next test loads files with the same names.
        for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    void Put(const std::string& relative, const std::string& content) {
        const fs::path file = assets / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a build reads it.
        std::ofstream(file, std::ios::binary) << content;
    }

    // Builds the description in the form into `output`; the error when it fails.
    std::string BuildFrom(const std::string& json, pack::Form form = pack::Form::Plain) {
        // The text doubles as the result: empty means both steps succeeded. A description that
        // fails to parse is never built, and its parse error is returned.
        std::string error;
        const auto description = pack::ParseDescription(json, "test.json", form, error);
        if (description) pack::Build(*description, assets, output, error);
        return error;
    }

    // Every file under the output, relative, with "/" separators.
    std::set<std::string> OutputFiles() const {
        std::set<std::string> files;
        // The iterator throws when the folder is missing, so call this only after a build that
        // succeeded.
        for (const auto& entry : fs::recursive_directory_iterator(output)) {
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), output).generic_string());
        }
        return files;
    }

    // Must stay ahead of `assets` and `output`: members are initialised in declaration order, and
    // both paths start from this folder.
    qxtest::TempDir temp;
    qxtest::LogRecorder log;
    fs::path assets = temp.path() / "assets";
    // Only a path: nothing creates the folder here, so finding it later means that a build wrote
    // it.
    fs::path output = temp.path() / "out" / "Android";
};

TEST_F(BundlePackTest, BuildsEveryBundleAndTheManifestTheEngineReadsBack) {
    // Four bundles and the manifest make five files. "UI/Main.bytes" comes out as "ui/main.bytes",
    // and the dependency written "Shared/Base.bytes" still finds its bundle.
    ASSERT_EQ(BuildFrom(kDescription), "");
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"Android", "ui/main.bytes", "shared/base.bytes",
                                                    "atlas/common.bytes", "ETextureMap.bytes"}))
        << "bundle names are lower-case; the unlisted file keeps its name";

    auto main = AssetBundle::LoadFromFile(output / "ui/main.bytes");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "ui/main.bytes");
    // Unlike bundle names, asset names keep their case, and they come in the order of the
    // description.
    EXPECT_EQ(main->GetAllAssetNames(), (Names{"assets/ui/panel.prefab", "ContentNote", "assets/ui/raw.json"}));
    auto panel = main->LoadAsset<engine::ObjectTemplate>("assets/ui/panel.prefab");
    ASSERT_NE(panel, nullptr) << "a .json source is an object template";
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(main->LoadAsset<engine::TextAsset>("ContentNote")->text(), "Content 1.0.1");
    // Both names share the source UI/Panel.json. The explicit kind overrides the extension, so
    // this copy is no template and loads only as its raw text.
    EXPECT_EQ(main->LoadAsset<engine::ObjectTemplate>("assets/ui/raw.json"), nullptr) << "its kind is bytes";
    EXPECT_EQ(main->LoadAsset<engine::TextAsset>("assets/ui/raw.json")->text(),
              R"({"name": "Panel", "children": [{"name": "Icon"}]})");

    auto base = AssetBundle::LoadFromFile(output / "shared/base.bytes");
    ASSERT_NE(base, nullptr);
    auto table = base->LoadAsset<engine::DataAsset>("Data/Table");
    ASSERT_NE(table, nullptr) << "a .asset source is a typed asset";
    EXPECT_EQ(table->fields().GetInt("rows"), 3);
    auto common = AssetBundle::LoadFromFile(output / "atlas/common.bytes");
    ASSERT_NE(common, nullptr);
    // The leading zero byte must survive, so the comparison is on bytes and not on text.
    EXPECT_EQ(common->LoadAsset<engine::TextAsset>("assets/atlas/common.bin")->bytes(),
              (engine::Bytes{0x00, 0x10, 0x20}));
    // This bundle states its own 111 leading bytes, which apply in the plain form too; the 48
    // under "packed" do not.
    auto textureMap = AssetBundle::LoadFromFile(output / "ETextureMap.bytes", 111);
    ASSERT_NE(textureMap, nullptr);
    EXPECT_EQ(textureMap->LoadAsset<engine::TextAsset>("assets/etexturemap.bytes")->text(), R"({"maps": {}})");

    auto manifestBundle = AssetBundle::LoadFromFile(output / "Android");
    ASSERT_NE(manifestBundle, nullptr);
    EXPECT_EQ(manifestBundle->name(), "Android");
    auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    // The order here differs from the description, which starts with ui/main, and the unlisted
    // texture map is absent.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (Names{"atlas/common.bytes", "shared/base.bytes", "ui/main.bytes"}));
    // Direct dependencies keep the order of the description. In the full list atlas/common is
    // reached twice, directly and through shared/base, yet appears once and ahead of shared/base.
    EXPECT_EQ(manifest->GetDirectDependencies("ui/main.bytes"), (Names{"shared/base.bytes", "atlas/common.bytes"}));
    EXPECT_EQ(manifest->GetAllDependencies("ui/main.bytes"), (Names{"atlas/common.bytes", "shared/base.bytes"}));
    // The description gives this bundle no "dependencies" key, which counts as an empty list.
    EXPECT_EQ(manifest->GetAllDependencies("atlas/common.bytes"), Names{});
}

TEST_F(BundlePackTest, ThePackedFormPutsLeadingBytesBeforeEachBundle) {
    ASSERT_EQ(BuildFrom(kDescription, pack::Form::Packed), "");
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"Pak", "ui/main.bytes", "shared/base.bytes", "atlas/common.bytes",
                                                    "ETextureMap.bytes"}));
    for (const char* name : {"ui/main.bytes", "shared/base.bytes", "atlas/common.bytes"}) {
        // The offset has to match exactly: the same file loads at 48 and is refused at 0.
        EXPECT_NE(AssetBundle::LoadFromFile(output / name, 48), nullptr) << name;
        EXPECT_EQ(AssetBundle::LoadFromFile(output / name, 0), nullptr) << name;
    }
    // A bundle's own number replaces the packed form's 48 and is not added to it, so the offset is
    // 111 and not 159.
    EXPECT_NE(AssetBundle::LoadFromFile(output / "ETextureMap.bytes", 111), nullptr) << "its own number";
    auto manifestBundle = AssetBundle::LoadFromFile(output / "Pak");
    ASSERT_NE(manifestBundle, nullptr) << "the packed manifest has no leading bytes";
    auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 3u);

    // Same bundles, same bytes after the leading ones.
    const fs::path packedMain = output / "ui/main.bytes";
    // Read before the next build, which writes its plain files over the same folder.
    const std::string packed = qxtest::ReadAll(packedMain);
    ASSERT_EQ(BuildFrom(kDescription), "");
    EXPECT_EQ(packed.substr(48), qxtest::ReadAll(output / "ui/main.bytes"));
    // The leading bytes are all zero, so the packed file is 48 zeros followed by the plain file.
    EXPECT_EQ(packed.substr(0, 48), std::string(48, '\0'));
}

TEST_F(BundlePackTest, RefusedDescriptionsNameTheirFaultAndWriteNothing) {
    Put("secret.txt", "outside the bundles' sources");
    struct Case {
        std::string json;
        std::string why;
    };
    // Wraps bundle entries in an otherwise valid description, so the entry holds the only fault.
    // The text is pasted into the array as it is, so two entries separated by a comma work as
    // well.
    auto one = [](const std::string& bundle) {
        return std::string(R"({"manifest": "Android", "bundles": [)") + bundle + "]}";
    };
    const std::string noteAsset = R"([{"name": "n", "source": "Text/Note.txt"}])";
    // Each `why` is only a part of the expected error. The groups are: broken or incomplete JSON,
    // names that are not plain relative paths, faulty assets, faulty dependencies, names used
    // twice, and leading bytes out of range. In the raw strings "a\\b" reaches the parser as one
    // backslash. "A.bytes" clashes with "a.bytes" once lower-cased, and an unlisted "Android"
    // clashes with the manifest's own file. A dependency on an unlisted bundle is refused like one
    // on a missing bundle. 1048577 is one more than 1 << 20.
    const std::vector<Case> cases = {
        {"{", "test.json: not JSON"},
        {R"({"manifest": "Android", "bundles": [], "extra": 1})", "the unknown key \"extra\""},
        {R"({"bundles": []})", "needs a \"manifest\" text"},
        {R"({"manifest": "Android"})", "needs a \"bundles\" array"},
        {one(R"({"file": "../up.bytes", "assets": []})"), "'../up.bytes' must be a relative name"},
        {one(R"({"file": "/abs.bytes", "assets": []})"), "'/abs.bytes' must be a relative name"},
        {one(R"({"file": "a\\b.bytes", "assets": []})"), "must be a relative name"},
        {one(R"({"file": "a//b.bytes", "assets": []})"), "must be a relative name"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "n", "source": "../secret.txt"}]})"),
         "'../secret.txt' must be a relative name"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "n", "source": "Text/None.txt"}]})"),
         "no source file 'Text/None.txt'"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "n", "source": "Text/Note.txt", "kind": "movie"}]})"),
         "\"kind\" must be one of"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "n", "source": "Text/Note.txt", "kind": "template"}]})"),
         "'n': '" + (assets / "Text/Note.txt").string() + "' is not JSON"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "n", "source": "Text/Note.txt"},
                                                 {"name": "n", "source": "Text/Note.txt"}]})"),
         "the asset name 'n' is there twice"},
        {one(R"({"file": "a.bytes", "assets": [{"name": "", "source": "Text/Note.txt"}]})"), "\"name\" is empty"},
        {one(R"({"file": "a.bytes", "assets": )" + noteAsset + R"(, "dependencies": ["b.bytes"]})"),
         "needs 'b.bytes', which is not one of its bundles"},
        {one(R"({"file": "a.bytes", "assets": [], "dependencies": ["b.bytes"]},
                {"file": "b.bytes", "assets": [], "dependencies": ["a.bytes"]})"),
         "(a cycle)"},
        {one(R"({"file": "a.bytes", "assets": [], "dependencies": ["a.bytes"]})"), "'a.bytes' needs itself"},
        {one(R"({"file": "a.bytes", "assets": []}, {"file": "A.bytes", "assets": []})"),
         "the bundle file 'a.bytes' is there twice"},
        {one(R"({"file": "Android", "listed": false, "assets": []})"), "the bundle file 'Android' is there twice"},
        {one(R"({"file": "t.bytes", "listed": false, "assets": [], "dependencies": ["a.bytes"]},
                {"file": "a.bytes", "assets": []})"),
         "is not listed in the manifest, so it can have no dependencies"},
        {one(R"({"file": "a.bytes", "assets": [], "dependencies": ["t.bytes"]},
                {"file": "t.bytes", "listed": false, "assets": []})"),
         "needs 't.bytes', which is not one of its bundles"},
        {one(R"({"file": "a.bytes", "assets": [], "leadingBytes": 1048577})"), "\"leadingBytes\" must be"},
        {one(R"({"file": "a.bytes", "assets": [], "leadingBytes": -1})"), "\"leadingBytes\" must be"},
    };
    for (const auto& c : cases) {
        const std::string error = BuildFrom(c.json);
        EXPECT_NE(error.find(c.why), std::string::npos) << c.json << "\ngave: " << error << "\nnot: " << c.why;
        // No case may build, so the folder must still be missing after each one. The same holds
        // for the ".partial" sibling, so a refusal leaves no half-made output behind.
        EXPECT_FALSE(fs::exists(output)) << c.json;
        EXPECT_FALSE(fs::exists(output.string() + ".partial")) << c.json;
    }
    // Where "../up.bytes" would have landed, taken from the output folder out/Android.
    EXPECT_FALSE(fs::exists(temp.path() / "out" / "up.bytes"));
    // The plain form accepts a description without a "packed" section; the packed form has no
    // leading bytes or manifest name to use then.
    EXPECT_NE(BuildFrom(R"({"manifest": "Android", "bundles": []})", pack::Form::Packed).find("the packed form needs"),
              std::string::npos);
}

TEST_F(BundlePackTest, ASourceLinkedOutsideTheAssetsIsRefused) {
    std::ofstream(temp.path() / "outside.txt") << "not an asset";
    // The link's own name is a proper relative path inside the assets, so the name check alone
    // would let it through; the refusal depends on where the link leads. The error is the same as
    // for a missing file.
    fs::create_symlink(temp.path() / "outside.txt", assets / "Text/link.txt");
    const std::string error =
        BuildFrom(R"({"manifest": "Android", "bundles": [
                     {"file": "a.bytes", "assets": [{"name": "n", "source": "Text/link.txt"}]}]})");
    EXPECT_NE(error.find("no source file 'Text/link.txt'"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(BundlePackTest, ARebuildReplacesTheOutputOnlyWhenItSucceeds) {
    ASSERT_EQ(BuildFrom(kDescription), "");
    const std::string before = qxtest::ReadAll(output / "ui/main.bytes");
    // A marker that no description mentions: it must outlive the failed build and vanish with the
    // successful one.
    std::ofstream(output / "stale.bytes") << "left from before";

    // Parses as JSON but names a source that does not exist, so the build is refused while an
    // earlier output is in place.
    EXPECT_NE(BuildFrom(R"({"manifest": "Android", "bundles": [
                           {"file": "a.bytes", "assets": [{"name": "n", "source": "Text/None.txt"}]}]})"),
              "");
    EXPECT_EQ(qxtest::ReadAll(output / "ui/main.bytes"), before) << "a failed build leaves the output as it was";
    EXPECT_TRUE(fs::exists(output / "stale.bytes"));

    ASSERT_EQ(BuildFrom(R"({"manifest": "Android", "bundles": [
                           {"file": "a.bytes", "assets": [{"name": "n", "source": "Text/Note.txt"}]}]})"),
              "");
    // The new output is not merged into the old: the four earlier bundles and the marker are gone,
    // and only the manifest and the one new bundle remain.
    EXPECT_EQ(OutputFiles(), (std::set<std::string>{"Android", "a.bytes"})) << "made afresh";
    // Nothing may stay beside the output under either suffix once the build is done.
    EXPECT_FALSE(fs::exists(output.string() + ".old"));
    EXPECT_FALSE(fs::exists(output.string() + ".partial"));

    // The output named with a trailing separator is the same folder.
    std::string error;
    // Adding ".partial" to a path that ends in a separator would name something inside the folder
    // and not beside it, so this build checks that the separator makes no difference.
    const auto description = pack::ParseDescription(kDescription, "test.json", pack::Form::Plain, error);
    ASSERT_TRUE(description) << error;
    ASSERT_TRUE(pack::Build(*description, assets, output.string() + "/", error)) << error;
    // The four bundles and the manifest again, in place of the two files from the build before.
    EXPECT_EQ(OutputFiles().size(), 5u);
    EXPECT_FALSE(fs::exists(output.string() + ".partial"));
}

TEST_F(BundlePackTest, SingleBundlesAreWrittenWithinTheReadersCaps) {
    const fs::path file = temp.path() / "single" / "one.bytes";
    std::string error;
    // The "single" folder does not exist yet, so the writer has to create it. The 10 is the number
    // of leading bytes, and the loader below must be given the same number.
    ASSERT_TRUE(pack::WriteBundleFile(file, "one.bytes",
                                      {{"a", pack::EntryKind::Text, "alpha"}, {"e", pack::EntryKind::RawBytes, ""}},
                                      10, error))
        << error;
    auto one = AssetBundle::LoadFromFile(file, 10);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->LoadAsset<engine::TextAsset>("a")->text(), "alpha");
    // An entry of no bytes still loads as an asset with empty text, not as null.
    EXPECT_EQ(one->LoadAsset<engine::TextAsset>("e")->text(), "") << "an empty asset";

    // One character over the limit of 1024 for a name.
    EXPECT_FALSE(pack::EncodeBundle(std::string(1025, 'n'), {}, error));
    EXPECT_NE(error.find("more than 1024"), std::string::npos) << error;
    // The explicit length 3 keeps the NUL and the "b"; from the bare literal the name would be
    // just "a".
    EXPECT_FALSE(pack::EncodeBundle("b", {{std::string("a\0b", 3), pack::EntryKind::Text, ""}}, error));
    EXPECT_NE(error.find("holds a NUL byte"), std::string::npos) << error;
    // One entry over the limit of 65536. All of them share a name, yet the expected error is about
    // the count, so the count has to be checked before duplicate names.
    EXPECT_FALSE(pack::EncodeBundle("b", std::vector<pack::AssetData>(65537, {"same", pack::EntryKind::Text, ""}),
                                    error));
    EXPECT_NE(error.find("65537 assets are more than 65536"), std::string::npos) << error;
    // (1 << 20) + 1 is 1048577, the same bound the description's "leadingBytes" is held to.
    EXPECT_FALSE(pack::WriteBundleFile(file, "b", {}, (1 << 20) + 1, error));
    EXPECT_NE(error.find("leading bytes are more than"), std::string::npos) << error;
    // The manifest lists only "a", so its dependency "b" has no entry to point to.
    EXPECT_FALSE(pack::EncodeManifestBundle("Android", {{"a", {"b"}}}, error));
    EXPECT_NE(error.find("needs 'b'"), std::string::npos) << error;

    // The extension decides the kind and its case does not matter. A name without an extension
    // falls back to raw bytes.
    EXPECT_EQ(pack::KindOfSource("x/y.ASSET"), pack::EntryKind::TypedAsset);
    EXPECT_EQ(pack::KindOfSource("x/y.json"), pack::EntryKind::ObjectTemplate);
    EXPECT_EQ(pack::KindOfSource("x/y.txt"), pack::EntryKind::Text);
    EXPECT_EQ(pack::KindOfSource("x/y.jpeg"), pack::EntryKind::Image);
    EXPECT_EQ(pack::KindOfSource("x/y.bytes"), pack::EntryKind::RawBytes);
    EXPECT_EQ(pack::KindOfSource("x/noextension"), pack::EntryKind::RawBytes);
}

}  // namespace
