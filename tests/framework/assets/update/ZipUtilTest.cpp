/*
 * Builds small zip archives on disk, unpacks them with ZipUtil::Extract, and compares the folder
 * listing, file contents and error log with what is expected. Archives come from ZipWriter, or
 * straight from libzip where an encrypted entry is needed; the DirectoryZipper tests start from a
 * folder instead. Each archive must be committed or closed before extraction reads it. The archive
 * and the extraction root sit side by side in the fixture's temporary folder, so an entry that
 * climbs out of the root shows up in a listing.
 */
#include "framework/assets/update/ZipUtil.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FolderListing.h"
#include "engine/io/ZipArchive.h"
#include "framework/assets/update/DirectoryZipper.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::ZipWriter;
using ZendricCore::ZipUtil::DirectoryZipper;
using ZendricCore::ZipUtil::ExtractLimits;

constexpr std::time_t kStamp = 1'700'000'000;

using qxtest::Listing;

class ZipUtilTest : public qxtest::HostTest {
protected:
    // `temp` belongs to the base fixture, which is constructed before these initialisers run.
    fs::path archive = temp.path() / "www.zip";
    fs::path out = temp.path() / "root";
};

// An aggregate whose `kind` defaults to Name, so a case about a bad entry name needs just a label
// and that name.
struct HostileCase {
    const char* label;
    const char* name;  // the hostile entry; empty: see `kind`
    enum Kind { Name, Symlink, EntryOverCap, TotalOverCap } kind = Name;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class ZipUtilHostileTest : public ZipUtilTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(ZipUtilHostileTest, RefusesTheArchiveBeforeWritingAnything) {
    const HostileCase& c = GetParam();
    {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        ASSERT_TRUE(writer);
        // A harmless folder and file come first: a check made entry by entry
        // while writing would already have written them.
        ASSERT_TRUE(writer->AddDirectory("www/"));
        ASSERT_TRUE(writer->AddFile("www/good.bytes", std::string(100, 'g'), kStamp));
        switch (c.kind) {
            case HostileCase::Name: ASSERT_TRUE(writer->AddFile(c.name, "evil", kStamp)); break;
            case HostileCase::Symlink: ASSERT_TRUE(writer->AddSymlink("www/link", "/etc/passwd")); break;
            // 1001 bytes is one over the entry cap of 1000, while the total with good.bytes is
            // 1101 and stays under 2000, so the entry cap alone must refuse it.
            case HostileCase::EntryOverCap: ASSERT_TRUE(writer->AddFile("www/big.bytes", std::string(1001, 'b'), kStamp)); break;
            // Both files are exactly at the entry cap, which is allowed, but 100 + 1000 + 1000 =
            // 2100 passes the total cap of 2000.
            case HostileCase::TotalOverCap:
                ASSERT_TRUE(writer->AddFile("www/one.bytes", std::string(1000, '1'), kStamp));
                ASSERT_TRUE(writer->AddFile("www/two.bytes", std::string(1000, '2'), kStamp));
                break;
        }
        ASSERT_TRUE(writer->Commit());
    }
    const ExtractLimits limits{1000, 2000};
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, out, {}, limits));
    EXPECT_EQ(Listing(out), std::vector<std::string>{}) << "nothing may be written";
    // From the root, both "../x" and "a/../../x" would land here as "x". The expected listing also
    // lacks "root", so a refused archive must not even leave an empty extraction folder. The
    // fixture's own "persistent" paths are dropped before comparing.
    std::vector<std::string> beside = Listing(temp.path());
    std::erase_if(beside, [](const std::string& n) { return n.starts_with("persistent"); });
    EXPECT_EQ(beside, std::vector<std::string>{"www.zip"}) << "nothing may land beside the folder";
    EXPECT_GE(log.Count(LogType::Error, "[ZipUtil]"), 1);
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores,
// which the hostile names themselves do not.
INSTANTIATE_TEST_SUITE_P(
    Archives, ZipUtilHostileTest,
    ::testing::Values(HostileCase{"parent", "../x"}, HostileCase{"absolute", "/etc/x"},
                      HostileCase{"backslashParent", "..\\x"}, HostileCase{"nestedParent", "a/../../x"},
                      HostileCase{"drive", "C:/x"}, HostileCase{"backslashDrive", "C:\\x"},
                      HostileCase{"symlink", "", HostileCase::Symlink},
                      HostileCase{"entryOverCap", "", HostileCase::EntryOverCap},
                      HostileCase{"totalOverCap", "", HostileCase::TotalOverCap}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipUtilTest, ExtractsFoldersAndFilesWithBackslashNamesAsSlashes) {
    const std::string large(5000, 'L');  // more than two chunks
    {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddDirectory("www/"));
        ASSERT_TRUE(writer->AddDirectory("www/Android/"));
        ASSERT_TRUE(writer->AddFile("www/Android/abfiles.txt", "a=h=1", kStamp));
        // No entry declares the atlas folder, yet the listing below expects it: a missing parent
        // has to be created for the file.
        ASSERT_TRUE(writer->AddFile("www\\Android\\atlas\\common.bytes", large, kStamp));
        // An entry with no bytes must still come out as a file.
        ASSERT_TRUE(writer->AddFile("www/Android/empty.bytes", std::string_view{}, kStamp));
        ASSERT_TRUE(writer->Commit());
    }
    ASSERT_TRUE(ZendricCore::ZipUtil::Extract(archive, out));
    EXPECT_EQ(Listing(out), (std::vector<std::string>{"www", "www/Android", "www/Android/abfiles.txt",
                                                       "www/Android/atlas", "www/Android/atlas/common.bytes",
                                                       "www/Android/empty.bytes"}));
    EXPECT_EQ(qxtest::ReadAll(out / "www/Android/atlas/common.bytes"), large);
    EXPECT_EQ(qxtest::ReadAll(out / "www/Android/abfiles.txt"), "a=h=1");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ZipUtilTest, ReplacesAnExistingFileAndKeepsTheRest) {
    fs::create_directories(out / "www");
    { std::ofstream(out / "www/a.bytes") << "old content that is longer"; }
    { std::ofstream(out / "keep.txt") << "kept"; }
    {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddFile("www/a.bytes", "new", kStamp));
        ASSERT_TRUE(writer->Commit());
    }
    ASSERT_TRUE(ZendricCore::ZipUtil::Extract(archive, out));
    // The old text is longer on purpose: overwriting its start without truncating would leave "new
    // content that is longer".
    EXPECT_EQ(qxtest::ReadAll(out / "www/a.bytes"), "new");
    EXPECT_EQ(qxtest::ReadAll(out / "keep.txt"), "kept");
}

TEST_F(ZipUtilTest, RefusesAPathThatLeadsOutThroughALinkOnTheDisk) {
    const fs::path outside = temp.path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(out);
    // "www/a.bytes" has no ".." and is not absolute, so its name alone looks fine. Only resolving
    // it against the disk shows that it ends up in `outside`.
    fs::create_directory_symlink(outside, out / "www");
    {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddFile("first.bytes", "first", kStamp));
        ASSERT_TRUE(writer->AddFile("www/a.bytes", "evil", kStamp));
        ASSERT_TRUE(writer->Commit());
    }
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, out));
    EXPECT_EQ(Listing(outside), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(out / "first.bytes")) << "targets are resolved before the first write";
}

TEST_F(ZipUtilTest, MissingOrDamagedArchiveFails) {
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, out));
    { std::ofstream(archive) << "not a zip archive"; }
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, out));
    // The log is counted over both attempts, the absent file and the one that is not a zip, so two
    // error lines are the minimum.
    EXPECT_GE(log.Count(LogType::Error, "[ZipUtil]"), 2);
}

TEST_F(ZipUtilTest, EncipheredEntriesNeedTheRightPassword) {
    {
        int error = 0;
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        // libzip does not copy the buffer and reads it only in zip_close, so it must live until
        // then. Static storage ensures that, and the final 0 passed to zip_source_buffer tells
        // libzip not to free it.
        static const char kSecret[] = "secret content";
        zip_source_t* source = zip_source_buffer(zip, kSecret, sizeof(kSecret) - 1, 0);
        const zip_int64_t index = zip_file_add(zip, "www/secret.bytes", source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        ASSERT_EQ(zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "right"), 0);
        // Encryption and writing happen here; until this call succeeds there is no finished
        // archive to extract.
        ASSERT_EQ(zip_close(zip), 0);
    }
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, out, "wrong"));
    EXPECT_FALSE(ZendricCore::ZipUtil::Extract(archive, temp.path() / "none"));
    // A fresh folder, so the content read back cannot stem from the two failed attempts.
    ASSERT_TRUE(ZendricCore::ZipUtil::Extract(archive, temp.path() / "open", "right"));
    EXPECT_EQ(qxtest::ReadAll(temp.path() / "open/www/secret.bytes"), "secret content");
}

TEST_F(ZipUtilTest, DirectoryZipperPacksAFolderTheExtractorRestores) {
    const fs::path source = temp.path() / "src" / "www";
    fs::create_directories(source / "Android" / "atlas");
    { std::ofstream(source / "Android" / "abfiles.txt") << "list"; }
    { std::ofstream(source / "Android" / "atlas" / "common.bytes") << std::string(3000, 'c'); }
    { std::ofstream(source / "Android" / "skipped.meta") << "meta"; }
    ASSERT_TRUE(DirectoryZipper(source, archive).Run());

    std::optional<engine::ZipReader> reader = engine::ZipReader::Open(archive);
    ASSERT_TRUE(reader);
    std::vector<std::string> names;
    for (const auto& e : reader->entries()) names.push_back(e.name);
    // The order is checked too: a folder comes before its contents. Names start at the packed
    // folder itself, so "src" is absent and extraction recreates "www" under the root. The .meta
    // file is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"www/", "www/Android/", "www/Android/abfiles.txt",
                                                "www/Android/atlas/", "www/Android/atlas/common.bytes"}));
    ASSERT_TRUE(ZendricCore::ZipUtil::Extract(archive, out));
    EXPECT_EQ(qxtest::ReadAll(out / "www/Android/atlas/common.bytes"), std::string(3000, 'c'));
}

TEST_F(ZipUtilTest, DirectoryZipperWritesNothingForAMissingFolder) {
    EXPECT_FALSE(DirectoryZipper(temp.path() / "absent", archive).Run());
    // A failed run must not leave an empty archive behind.
    EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
