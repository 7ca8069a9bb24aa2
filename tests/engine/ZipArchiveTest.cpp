/*
 * Builds a small zip archive in the test's temporary directory and reads it back, to pin down what
 * the writer stores and what the reader reports. A writer goes from Create through its Add calls
 * to Commit, which makes the file appear. A reader lists its entries, and an entry handed back to
 * it is streamed to a sink or fetched whole under a size cap. Refusals show as an empty result or
 * false.
 */
#include "engine/io/ZipArchive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::ZipEntryInfo;
using engine::ZipReader;
using engine::ZipWriter;

class ZipArchiveTest : public qxtest::HostTest {
protected:
    fs::path archive = temp.path() / "content.zip";

    void WriteSample() {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        // A failed assertion here ends this helper but not the test that called it, so callers
        // still check the reader they open.
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->AddDirectory("www"));
        EXPECT_TRUE(writer->AddFile("www/a.bytes", std::string(5000, 'a') + "end", 1'700'000'000));
        EXPECT_TRUE(writer->AddFile("www/empty.bytes", std::string_view{}, 1'700'000'000));
        EXPECT_TRUE(writer->AddSymlink("www/link", "/etc/passwd"));
        ASSERT_TRUE(writer->Commit());
    }

    const ZipEntryInfo& Entry(const ZipReader& reader, const std::string& name) {
        for (const ZipEntryInfo& e : reader.entries()) {
            if (e.name == name) return e;
        }
        ADD_FAILURE() << "no entry " << name;
        // The function returns a reference, so the failure path needs an object that outlives the
        // call. ADD_FAILURE records the failure and carries on.
        static ZipEntryInfo none;
        return none;
    }
};

TEST_F(ZipArchiveTest, ListsEntriesWithTheirKindsAndSizes) {
    WriteSample();
    std::optional<ZipReader> reader = ZipReader::Open(archive);
    ASSERT_TRUE(reader);
    struct Expected {
        uint64_t size;
        bool directory;
        bool symlink;
    };
    // A directory added as "www" is listed with a trailing slash, and a link's size is the length
    // of its target: "/etc/passwd" has 11 characters.
    const std::map<std::string, Expected> expected = {
        {"www/", {0, true, false}},
        {"www/a.bytes", {5003, false, false}},
        {"www/empty.bytes", {0, false, false}},
        {"www/link", {11, false, true}},
    };
    ASSERT_EQ(reader->entries().size(), expected.size());
    for (const ZipEntryInfo& e : reader->entries()) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(expected.contains(e.name));
        EXPECT_EQ(e.size, expected.at(e.name).size);
        EXPECT_EQ(e.directory, expected.at(e.name).directory);
        EXPECT_EQ(e.symlink, expected.at(e.name).symlink);
        EXPECT_FALSE(e.encrypted);
    }
}

TEST_F(ZipArchiveTest, StreamsAnEntryInChunksOfTheAskedSize) {
    WriteSample();
    std::optional<ZipReader> reader = ZipReader::Open(archive);
    ASSERT_TRUE(reader);
    std::vector<size_t> chunks;
    std::string data;
    ASSERT_TRUE(reader->ReadEntry(Entry(*reader, "www/a.bytes"), [&](std::span<const uint8_t> chunk) {
        chunks.push_back(chunk.size());
        data.append(chunk.begin(), chunk.end());
        return true;
    }, 2048));
    EXPECT_EQ(data, std::string(5000, 'a') + "end");
    // 5003 bytes less two chunks of 2048 leave 907 for the last.
    EXPECT_EQ(chunks, (std::vector<size_t>{2048, 2048, 907}));
}

TEST_F(ZipArchiveTest, ASinkThatStopsFailsTheRead) {
    WriteSample();
    std::optional<ZipReader> reader = ZipReader::Open(archive);
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->ReadEntry(Entry(*reader, "www/a.bytes"), [](std::span<const uint8_t>) { return false; }));
}

TEST_F(ZipArchiveTest, WholeEntryReadsAreCappedBeforeAnythingIsRead) {
    WriteSample();
    std::optional<ZipReader> reader = ZipReader::Open(archive);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->ReadEntryBytes(Entry(*reader, "www/a.bytes"), 5003));
    // The cap is inclusive: 5003 admits the entry, 5002 misses it by one byte.
    EXPECT_FALSE(reader->ReadEntryBytes(Entry(*reader, "www/a.bytes"), 5002));
    EXPECT_EQ(log.Count(LogType::Error, "too large"), 1);
}

TEST_F(ZipArchiveTest, AFileThatIsNoArchiveIsRefusedWithALoggedError) {
    // The text opens with a zip local header's signature, so a matching start does not suffice.
    // The temporary stream closes with this statement, so the file is complete before Open.
    std::ofstream(archive, std::ios::binary) << "PK\x03\x04 but not really a zip archive";
    EXPECT_FALSE(ZipReader::Open(archive));
    EXPECT_FALSE(ZipReader::Open(temp.path() / "missing.zip"));
    EXPECT_EQ(log.Count(LogType::Error, "[Zip] cannot open"), 2);
}

TEST_F(ZipArchiveTest, AWriterDroppedWithoutCommitLeavesNoFile) {
    {
        std::optional<ZipWriter> writer = ZipWriter::Create(archive);
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->AddFile("a", "x", 0));
    }
    // The inner block has ended, so the writer is already destroyed.
    EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
