/*
 * Builds content trees from small bundles made on the spot and checks both the finished tree and
 * the refusals. The fixture writes a bundle folder and a packed folder under one temporary root
 * and keeps their bytes in maps, which serve as the expected values. The tests pass a fresh Inputs
 * to Build, then read the tree back as plain files, through ZipReader and through libzip. In the
 * refusal test the folders are copied, spoiled and restored for each case, while a single earlier
 * tree has to survive them all.
 */
#include "tools/content-pack/ContentPack.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "framework/util/crypto/Sha256Util.h"
#include "support/TestHost.h"
#include "tools/bundle-pack/BundlePack.h"

namespace {

namespace fs = std::filesystem;
namespace pack = ProjectTools::ContentPack;
namespace bundles = ProjectTools::BundlePack;
using ZendricCore::Sha256Util;
using Names = std::vector<std::string>;

// Makes the parent folders as needed and replaces an existing file, which the spoiling cases use
// to swap a bundle's bytes.
void Put(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
}

// A bundle of one text asset, as the bundle builder writes it.
std::string BundleBytes(const std::string& name, const std::string& text) {
    std::string error;
    // The name is recorded inside the bundle as well as being its path below the folder. Build
    // compares the two, so callers pass the same text for both unless they want a refusal.
    const auto bytes = bundles::EncodeBundle(name, {{"ContentNote", bundles::EntryKind::Text, text}}, error);
    // Not fatal, because a fatal assertion cannot be used in a function that returns a value. On
    // failure the caller gets an empty text.
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// Every entry's name and its modification time, as libzip reads them back.
std::vector<std::pair<std::string, time_t>> EntryTimes(const fs::path& archive) {
    std::vector<std::pair<std::string, time_t>> times;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty list, which the caller's count check then
    // reports.
    if (!zip) return times;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        // An entry whose details cannot be read is left out, so it too shows up as a wrong count.
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0)
            times.emplace_back(st.name, st.mtime);
    }
    // Closes the archive without writing anything back.
    zip_discard(zip);
    return times;
}

// Two bundles that depend on each other's side, their manifest bundle
// "Android", and a folder of packed files.
class ContentPackTest : public ::testing::Test {
protected:
    ContentPackTest() {
        files["shared/staticshared.bytes"] = BundleBytes("shared/staticshared.bytes", "shaders");
        files["atlas/common.bytes"] = BundleBytes("atlas/common.bytes", "atlas");
        std::string error;
        // Only the shared bundle names a dependency; the atlas bundle depends on nothing. Both
        // must be listed, since Build refuses a bundle that the manifest leaves out.
        const auto manifest = bundles::EncodeManifestBundle(
            "Android", {{"shared/staticshared.bytes", {"atlas/common.bytes"}}, {"atlas/common.bytes", {}}},
            error);
        EXPECT_TRUE(manifest) << error;
        files["Android"] = manifest.value_or("");
        for (const auto& [name, bytes] : files) Put(bundleFolder / name, bytes);

        packedFiles["Pak"] = "the packed manifest";
        // Leading zero bytes stand before the text, and the other packed files are not bundles
        // either: Build takes this folder's files as they are, without the checks it makes on the
        // bundle folder.
        packedFiles["ETextureMap.bytes"] = std::string(111, '\0') + "map";
        packedFiles["ui/packed.bytes"] = std::string(48, '\0') + "packed";
        for (const auto& [name, bytes] : packedFiles) Put(packedFolder / name, bytes);
    }

    // Gives a new value on each call, so what one case changes in its inputs does not reach the
    // next.
    pack::Inputs Inputs() const {
        pack::Inputs inputs;
        inputs.bundles = bundleFolder;
        inputs.packed = packedFolder;
        inputs.version = "1.0.1";
        return inputs;
    }

    // Must stay the first member: the three paths below are initialised from it in the order of
    // declaration.
    qxtest::TempDir temp;
    fs::path bundleFolder = temp.path() / "bundles";
    fs::path packedFolder = temp.path() / "packed";
    fs::path tree = temp.path() / "tree";
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> packedFiles;
};

TEST_F(ContentPackTest, TheTreeHoldsTheVersionTheBundlesTheirListTheArchiveAndThePackedFiles) {
    std::string error;
    ASSERT_TRUE(pack::Build(Inputs(), tree, error)) << error;

    EXPECT_EQ(qxtest::ReadAll(tree / "version.txt"), "v=1.0.1\n");
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(qxtest::ReadAll(tree / "www/Android" / name), bytes) << name;
    for (const auto& [name, bytes] : packedFiles)
        EXPECT_EQ(qxtest::ReadAll(tree / "Pak" / name), bytes) << name;

    // Sorted by name (the manifest's capital first), no line feed after the last line.
    const auto line = [&](const std::string& name) {
        // One line is the name, the hash of the bytes and the size in decimal, joined by '='.
        return name + "=" + Sha256Util::OfText(files[name]) + "=" + std::to_string(files[name].size());
    };
    const std::string list =
        line("Android") + "\n" + line("atlas/common.bytes") + "\n" + line("shared/staticshared.bytes");
    EXPECT_EQ(qxtest::ReadAll(tree / "www/Android/abfiles.txt"), list);
    std::string listError;
    // The same list comes straight from the source folder, so what Build writes into the tree can
    // be compared with it exactly.
    EXPECT_EQ(pack::FileList(bundleFolder, "Android", listError), list) << listError;

    auto archive = engine::ZipReader::Open(tree / "www.zip");
    ASSERT_TRUE(archive);
    Names names;
    for (const auto& entry : archive->entries()) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.directory, entry.name.ends_with("/")) << entry.name;
        EXPECT_FALSE(entry.symlink || entry.encrypted) << entry.name;
        if (entry.directory) continue;
        const auto data = archive->ReadEntryBytes(entry, 1 << 20);
        ASSERT_TRUE(data) << entry.name;
        // Cuts off the 12 characters of the prefix: "www/Android/atlas/common.bytes" becomes
        // "atlas/common.bytes", the key used in files.
        const std::string name = entry.name.substr(std::string("www/Android/").size());
        // Indexing adds an empty text for an unknown name, so a stray empty entry would pass here;
        // the comparison of all the names after the loop catches it.
        const std::string expected = name == "abfiles.txt" ? list : files[name];
        EXPECT_EQ(std::string(data->begin(), data->end()), expected) << entry.name;
    }
    // The order is fixed too: the two outer folders, the manifest, the bundles by name, and the
    // list last. The folders atlas and shared get no entries of their own.
    EXPECT_EQ(names, (Names{"www/", "www/Android/", "www/Android/Android", "www/Android/atlas/common.bytes",
                            "www/Android/shared/staticshared.bytes", "www/Android/abfiles.txt"}));
}

TEST_F(ContentPackTest, TheArchiveIsTheSameForTheSameInputs) {
    std::string error;
    ASSERT_TRUE(pack::Build(Inputs(), tree, error)) << error;
    // Every entry, folders too, carries the fixed stamp, never the time of the build.
    const auto times = EntryTimes(tree / "www.zip");
    // Two folders, three bundles and the list.
    ASSERT_EQ(times.size(), 6u);
    for (const auto& [name, time] : times) EXPECT_EQ(time, 1577836800) << name;

    // The trailing slash leaves the path without a last component. The tree must still land in
    // "again", with nothing left under the partial name beside it.
    const fs::path again = temp.path() / "again/";
    ASSERT_TRUE(pack::Build(Inputs(), again, error)) << error;
    // The whole archives are compared byte for byte, so neither the time nor the output folder may
    // leave a trace in them.
    EXPECT_EQ(qxtest::ReadAll(again / "www.zip"), qxtest::ReadAll(tree / "www.zip"));
    EXPECT_FALSE(fs::exists(temp.path() / "again.partial"));
}

// The folders a refused case spoils.
struct Folders {
    // The temporary root, for link targets and for paths that do not exist.
    fs::path root;
    fs::path bundles;
    fs::path packed;
};

TEST_F(ContentPackTest, ARefusedInputLeavesTheEarlierTreeAsItWas) {
    std::string error;
    ASSERT_TRUE(pack::Build(Inputs(), tree, error)) << error;
    // Each spoil function changes either the folders on disk or the inputs, and error is a part of
    // the message expected in return.
    const struct {
        const char* what;
        std::function<void(const Folders&, pack::Inputs&)> spoil;
        const char* error;
    } cases[] = {
        {"no manifest bundle", [](const Folders& t, pack::Inputs&) { fs::remove(t.bundles / "Android"); },
         "no manifest bundle 'Android'"},
        {"a bundle the manifest does not list",
         [](const Folders& t, pack::Inputs&) {
             // A proper bundle that records its own name, so its absence from the manifest is the
             // only ground for refusal.
             Put(t.bundles / "atlas/extra.bytes", BundleBytes("atlas/extra.bytes", "x"));
         },
         "extra.bytes' is not in the manifest bundle"},
        {"a listed bundle that is missing",
         [](const Folders& t, pack::Inputs&) { fs::remove(t.bundles / "atlas/common.bytes"); },
         "lists 'atlas/common.bytes'"},
        {"an upper-case name",
         [](const Folders& t, pack::Inputs&) {
             // This bundle is not in the manifest either, yet the message expected is about the
             // name: the name is judged first.
             Put(t.bundles / "atlas/Other.bytes", BundleBytes("atlas/Other.bytes", "x"));
         },
         "a bundle name is lower-case"},
        {"the list's separator in a name",
         [](const Folders& t, pack::Inputs&) {
             // A reader that splits a list line at the first '=' would take "atlas/a" for this
             // bundle's name.
             Put(t.bundles / "atlas/a=b.bytes", BundleBytes("atlas/a=b.bytes", "x"));
         },
         "a bundle name is lower-case"},
        {"a file that is no bundle",
         [](const Folders& t, pack::Inputs&) { Put(t.bundles / "atlas/common.bytes", "not a bundle"); },
         "common.bytes' is no bundle"},
        {"a bundle under another name",
         [](const Folders& t, pack::Inputs&) {
             // The path is listed in the manifest; only the name recorded inside the file
             // disagrees with it.
             Put(t.bundles / "atlas/common.bytes", BundleBytes("atlas/other.bytes", "x"));
         },
         "records the bundle name 'atlas/other.bytes'"},
        {"a link among the bundles",
         [](const Folders& t, pack::Inputs&) {
             // The target is never created, so the link dangles and has to be refused for being a
             // link, not for what it leads to.
             fs::create_symlink(t.root / "elsewhere.bytes", t.bundles / "atlas/linked.bytes");
         },
         "links are refused"},
        {"a link among the packed files",
         [](const Folders& t, pack::Inputs&) {
             fs::create_symlink(t.root / "elsewhere.bytes", t.packed / "linked.bytes");
         },
         "links are refused"},
        {"a missing packed folder", [](const Folders& t, pack::Inputs& in) { in.packed = t.root / "none"; },
         "is no folder"},
        {"a version of two numbers", [](const Folders&, pack::Inputs& in) { in.version = "1.0"; },
         "three dotted numbers"},
        {"a version with its key", [](const Folders&, pack::Inputs& in) { in.version = "v=1.0.2"; },
         "three dotted numbers"},
        {"a version with a letter", [](const Folders&, pack::Inputs& in) { in.version = "1.0.x"; },
         "three dotted numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path saved = temp.path() / "saved-bundles";
        // Saved before the spoiling. The copy's name is free in each round because the end of the
        // previous round renamed it away.
        fs::copy(bundleFolder, saved, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const fs::path savedPacked = temp.path() / "saved-packed";
        fs::copy(packedFolder, savedPacked, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        pack::Inputs inputs = Inputs();
        // Differs from the earlier tree's version, so a tree replaced by mistake would show in
        // version.txt. It is set before spoil runs, because the version cases overwrite it.
        inputs.version = "1.0.2";
        c.spoil(Folders{temp.path(), bundleFolder, packedFolder}, inputs);
        error.clear();
        // The checks in this loop are not fatal, so the folders are restored even after a failed
        // case.
        EXPECT_FALSE(pack::Build(inputs, tree, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(qxtest::ReadAll(tree / "version.txt"), "v=1.0.1\n");
        EXPECT_TRUE(fs::exists(tree / "www.zip"));
        EXPECT_FALSE(fs::exists(temp.path() / "tree.partial"));
        fs::remove_all(bundleFolder);
        fs::rename(saved, bundleFolder);
        fs::remove_all(packedFolder);
        fs::rename(savedPacked, packedFolder);
    }
    // Without packed files the tree has no Pak/.
    pack::Inputs inputs = Inputs();
    // An empty path means no packed files, while a path to a missing folder is refused. The
    // earlier tree had a Pak/ folder, so its absence also shows that a build replaces the tree
    // instead of merging into it.
    inputs.packed.clear();
    ASSERT_TRUE(pack::Build(inputs, tree, error)) << error;
    EXPECT_FALSE(fs::exists(tree / "Pak"));
}

}  // namespace
