// The content the build makes from content/: the two trees the development
// peer serves and the shipped tree's archive in the packaged data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AssetBundleManifest.h"
#include "engine/io/BundleFile.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The path comes in as a macro and the tests only read below it, so the content must be built
// before they run.
const fs::path kContent = QX_CONTENT_FOLDER;

// The offset is the byte at which the bundle begins inside the file. The result is nullopt alike
// for a bundle that does not open, a name it does not hold and an entry that cannot be read.
std::optional<std::string> Entry(const fs::path& file, uint64_t offset, const std::string& name) {
    const auto bundle = engine::BundleFile::Open(file, offset);
    if (!bundle) return std::nullopt;
    const auto index = bundle->Find(name);
    if (!index) return std::nullopt;
    const auto bytes = bundle->ReadEntry(*index);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Keeps the bundle's own entry order, which the callers compare exactly. A bundle that does not
// open gives an empty list, the same as one without entries.
Names EntryNames(const fs::path& file, uint64_t offset) {
    Names names;
    if (const auto bundle = engine::BundleFile::Open(file, offset))
        for (const auto& entry : bundle->entries()) names.push_back(entry.name);
    return names;
}

// name -> the rest of its line, from a tree's file list.
std::map<std::string, std::string> ListOf(const fs::path& tree) {
    std::map<std::string, std::string> list;
    const std::string text = qxtest::ReadAll(tree / "www/Android/abfiles.txt");
    size_t start = 0;
    while (start < text.size()) {
        // The last line may have no line feed: find then gives npos, and the minimum turns it into
        // the text's size. For "a=1\nb=2" the second round has start 4 and end 7, and start 8 ends
        // the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        // Splits at the first '=' only, so "a=HASH=12" becomes "a" -> "HASH=12". A line without
        // '=' becomes both key and value, because npos + 1 wraps to 0. A repeated name keeps its
        // last line.
        list[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        start = end + 1;
    }
    return list;
}

TEST(BuiltContentTest, TheTwoTreesDifferInTheContentNoteBundleAlone) {
    EXPECT_EQ(qxtest::ReadAll(kContent / "current/version.txt"), "v=1.0.1\n");
    EXPECT_EQ(qxtest::ReadAll(kContent / "newer/version.txt"), "v=1.0.2\n");
    for (const char* tree : {"current", "newer"}) {
        SCOPED_TRACE(tree);
        const fs::path bundles = kContent / tree / "www/Android";
        // The manifest is itself an entry, held in a bundle named after its folder.
        const auto json = Entry(bundles / "Android", 0, std::string(engine::AssetBundleManifest::kAssetName));
        ASSERT_TRUE(json);
        const auto manifest = engine::AssetBundleManifest::Parse(*json, "Android", "test");
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->GetAllAssetBundles(),
                  (Names{"atlas/common.bytes", "data/multilanguage.bytes", "shared/staticshared.bytes"}));
        // The names are not in alphabetical order; the comparison fixes the order in which the
        // bundle stores them.
        EXPECT_EQ(EntryNames(bundles / "shared/staticshared.bytes", 0),
                  (Names{"BitmapFont", "Image", "Text", "BlurFilter", "BlendGrab", "BlendUIGrab"}));
        EXPECT_EQ(EntryNames(bundles / "atlas/common.bytes", 0), (Names{"common"}));
    }
    EXPECT_EQ(Entry(kContent / "current/www/Android/data/multilanguage.bytes", 0, "ContentNote"),
              "Content 1.0.1");
    EXPECT_EQ(Entry(kContent / "newer/www/Android/data/multilanguage.bytes", 0, "ContentNote"),
              "Content 1.0.2");

    const auto current = ListOf(kContent / "current");
    const auto newer = ListOf(kContent / "newer");
    // Four lines: the three bundles and the manifest bundle "Android". With equal sizes, finding
    // each current name in the newer list proves that both lists hold the same names.
    ASSERT_EQ(current.size(), 4u);
    ASSERT_EQ(newer.size(), 4u);
    for (const auto& [name, hashAndSize] : current) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(newer.contains(name));
        // Compares two truth values, so it fails both when another bundle changes and when the
        // content note bundle does not.
        EXPECT_EQ(newer.at(name) != hashAndSize, name == "data/multilanguage.bytes");
        if (name != "data/multilanguage.bytes") {
            // Compares the files themselves, so that the result does not rest on the lists alone.
            EXPECT_EQ(qxtest::ReadAll(kContent / "current/www/Android" / name),
                      qxtest::ReadAll(kContent / "newer/www/Android" / name));
        }
    }
}

TEST(BuiltContentTest, PakHoldsAPackedBundleThePackedManifestAndTheTextureMap) {
    for (const char* tree : {"current", "newer"}) {
        SCOPED_TRACE(tree);
        const fs::path pak = kContent / tree / "Pak";
        EXPECT_EQ(EntryNames(pak / "textures.bytes", 48), (Names{"badge"}));
        EXPECT_TRUE(EntryNames(pak / "textures.bytes", 0).empty()) << "the bundle begins at byte 48";
        const auto json = Entry(pak / "Pak", 0, std::string(engine::AssetBundleManifest::kAssetName));
        ASSERT_TRUE(json);
        const auto manifest = engine::AssetBundleManifest::Parse(*json, "Pak", "test");
        ASSERT_TRUE(manifest);
        EXPECT_EQ(manifest->GetAllAssetBundles(), (Names{"textures.bytes"}));
        const auto map = Entry(pak / "ETextureMap.bytes", 111, "assets/etexturemap.bytes");
        ASSERT_TRUE(map);
        // Looks for this piece with its exact spacing and leaves the rest of the map's text open.
        EXPECT_NE(map->find(R"("textureMap": {"Texture/Packed/badge": "badge"})"), std::string::npos) << *map;
    }
}

TEST(BuiltContentTest, ThePackagedDataFolderShipsTheCurrentTreesArchiveAndVersion) {
    const fs::path packaged = QX_PACKAGED_ASSETS;
    EXPECT_EQ(qxtest::ReadAll(packaged / "version.txt"), "v=1.0.1\n");
    const std::string archive = qxtest::ReadAll(packaged / "www.zip");
    // Two empty reads would compare equal below, so the archive must first be shown to hold
    // something.
    EXPECT_FALSE(archive.empty());
    EXPECT_EQ(archive, qxtest::ReadAll(kContent / "current/www.zip"));
    // The sources of the content are no part of it.
    EXPECT_FALSE(fs::exists(packaged / "bundles.json"));
    EXPECT_FALSE(fs::exists(packaged / "Shader"));
}

}  // namespace
