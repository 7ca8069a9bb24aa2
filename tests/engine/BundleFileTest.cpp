/*
 * Feeds damaged bundle files to the reader and checks that they are refused with a telling error,
 * or that whatever still opens can be read through. RawBundle writes tables whose offsets, sizes
 * and count may be untrue, while BundleBytes supplies well-formed bundles to cut and alter. The
 * fixture keeps one file path that is overwritten from case to case. The sweeps over changed bytes
 * assert little themselves: they load the entries of what opens, so that a bad access shows up
 * while reading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "support/TestHost.h"
#include "BundleBytes.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::LogType;
using qxtest::BundleBytes;

// One raw table row, for tables that lie about their data.
struct Row {
    std::string name;
    std::uint8_t kind;
    // Goes into the table as given, so it may point back into the table or past the end of the
    // data.
    std::uint64_t offset;
    std::uint64_t size;
};

// Header, bundle name "b", the rows as given, then `data`.
std::string RawBundle(const std::vector<Row>& rows, const std::string& data, std::uint32_t count) {
    std::string out = BundleBytes::Header();
    BundleBytes::AddName(out, "b");
    BundleBytes::AddLittleEndian(out, count);
    for (const auto& row : rows) {
        BundleBytes::AddName(out, row.name);
        out.push_back(static_cast<char>(row.kind));
        BundleBytes::AddLittleEndian(out, row.offset);
        BundleBytes::AddLittleEndian(out, row.size);
    }
    return out + data;
}
// The honest count, with five bytes of data unless a case asks for others.
std::string RawBundle(const std::vector<Row>& rows, const std::string& data = "hello") {
    return RawBundle(rows, data, static_cast<std::uint32_t>(rows.size()));
}

// Where the data of a one-row table with a one-byte name begins:
// magic 8, version 4, bundle name 4 + 1, count 4, row 4 + 1 + 1 + 8 + 8.
constexpr std::uint64_t kOneRowTableEnd = 8 + 4 + 5 + 4 + 22;

std::string ValidBundle() {
    return BundleBytes::Bundle("tiny.bytes", {{"assets/a.txt", BundleBytes::kText, "alpha"},
                                              {"assets/b.json", BundleBytes::kTemplate, R"({"name": "B"})"}});
}

class BundleFileTest : public qxtest::HostTest {
protected:
    fs::path file = temp.path() / "bundle.bytes";

    // Closes the bundles while the base fixture and its temporary folder still exist.
    ~BundleFileTest() override {
        for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    // Opening refuses the bytes with an error line naming the file.
    void ExpectRefused(const std::string& bytes, const std::string& why, std::uint64_t offset = 0) {
        BundleBytes::Write(file, bytes);
        // Makes the single error counted below the one from this open.
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(file, offset), nullptr) << why;
        EXPECT_EQ(log.Count(LogType::Error, file.string()), 1) << why;
        EXPECT_TRUE(log.Contains(why)) << "the log says what is wrong: " << why;
    }
};

TEST_F(BundleFileTest, BrokenFilesAreRefusedWithTheFileNamed) {
    const std::string big(1025, 'n');
    std::string longName = BundleBytes::Header();
    BundleBytes::AddName(longName, big);
    std::string manyEntries = BundleBytes::Header();
    BundleBytes::AddName(manyEntries, "b");
    // One more than the limit, with no rows behind it: the count must be refused by itself, before
    // any row is read.
    BundleBytes::AddLittleEndian(manyEntries, std::uint32_t{65537});
    std::string emptyName = BundleBytes::Header();
    BundleBytes::AddName(emptyName, "");
    std::string nulName = BundleBytes::Header();
    // The explicit length keeps the NUL and the letter after it in the name.
    BundleBytes::AddName(nulName, std::string("a\0b", 3));
    std::string cutName = BundleBytes::Header();
    BundleBytes::AddLittleEndian(cutName, std::uint32_t{10});
    cutName += "abc";
    std::string badMagic = ValidBundle();
    // Changes just the last of the eight magic bytes, so a comparison that stops early would let
    // it pass.
    badMagic[7] = 'F';
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t cap = 256ull * 1024 * 1024;

    struct Case {
        std::string bytes;
        std::string why;
    };
    // A one-row table ends at byte 43, so with "hello" the bundle has 48 bytes and its data is 43
    // to 47. Offset 42 starts inside the table, size 6 at 43 ends one byte too far, and offset 49
    // is refused even with size 0. The largest offset plus 2 would wrap around to 1, so a plain
    // sum could pass the check. A size of exactly 256 MiB fails for its range, and one byte more
    // fails for the limit, which is therefore tested first.
    const std::vector<Case> cases = {
        {"", "bad magic"},
        {"QXBUN", "bad magic"},
        {badMagic, "bad magic"},
        {BundleBytes::Header().substr(0, 10), "ends inside the format version"},
        {BundleBytes::Header(2) + ValidBundle().substr(12), "format version 2"},
        {cutName, "ends inside the bundle name"},
        {longName, "1025 bytes, more than 1024"},
        {emptyName, "the bundle name is empty"},
        {nulName, "holds a NUL byte"},
        {RawBundle({}, "", 0).substr(0, 19), "ends inside the entry count"},
        {manyEntries, "65537 entries are more than 65536"},
        {RawBundle({{"x", 2, kOneRowTableEnd, 0}}, "", 2), "ends inside the name of entry 2"},
        {RawBundle({{"x", 2, kOneRowTableEnd, 5}}).substr(0, kOneRowTableEnd - 3), "ends inside entry 1"},
        {RawBundle({{"x", 0, kOneRowTableEnd, 5}}), "unknown kind 0"},
        {RawBundle({{"x", 7, kOneRowTableEnd, 5}}), "unknown kind 7"},
        {RawBundle({{"x", 2, 0, 5}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, kOneRowTableEnd - 1, 5}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, kOneRowTableEnd, 6}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, kOneRowTableEnd + 6, 0}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, huge, 2}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, kOneRowTableEnd, cap}}), "lies outside the bundle's data"},
        {RawBundle({{"x", 2, kOneRowTableEnd, cap + 1}}), "more than 268435456"},
        {RawBundle({{"x", 2, kOneRowTableEnd, huge}}), "more than 268435456"},
    };
    for (const auto& c : cases) ExpectRefused(c.bytes, c.why);

    // Apart from the repeated name this bundle is well formed, so nothing else can cause the
    // refusal.
    std::string twice = BundleBytes::Bundle("b", {{"x", BundleBytes::kText, "1"}, {"x", BundleBytes::kText, "2"}});
    ExpectRefused(twice, "'x' is in the table twice");
}

TEST_F(BundleFileTest, WhatIsNoBundleFileIsRefused) {
    log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(temp.path() / "missing.bytes"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "missing.bytes' at offset 0: the file is missing"), 1);

    fs::create_directories(temp.path() / "folder.bytes");
    EXPECT_EQ(AssetBundle::LoadFromFile(temp.path() / "folder.bytes"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "folder.bytes' at offset 0: it is not a regular file"), 1);

    const std::string bundle = ValidBundle();
    ExpectRefused(bundle, "the offset lies past the end of the file", bundle.size() + 1);
    // An offset equal to the file size is not past the end; it leaves zero bytes to read, so the
    // magic check is what fails.
    ExpectRefused(bundle, "bad magic", bundle.size());
}

// Every cut of a bundle short of its end loses part of its table or data.
TEST_F(BundleFileTest, EveryTruncationIsRefused) {
    const std::string bundle = ValidBundle();
    BundleBytes::Write(file, bundle);
    // Without this control, a reader that refused everything would pass the loop below.
    ASSERT_NE(AssetBundle::LoadFromFile(file), nullptr) << "the whole file opens";
    // The bundle is 115 bytes long: 97 up to the end of the table, then 5 and 13 of data. The last
    // cut, at 114, loses a single byte of the last entry.
    for (std::size_t length = 0; length < bundle.size(); ++length) {
        BundleBytes::Write(file, bundle.substr(0, length));
        EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr) << "cut at " << length;
    }
}

// A changed byte anywhere either makes the file refused or leaves a bundle
// whose every entry still reads from inside the file (the sanitizers watch).
TEST_F(BundleFileTest, AChangedByteNeverLeadsOutsideTheFile) {
    const std::string bundle = ValidBundle();
    for (std::size_t at = 0; at < bundle.size(); ++at) {
        // Flips the lowest bit, the highest bit and all bits. No mask is zero, so the byte differs
        // from the original in every round.
        for (const std::uint8_t flip : {0x01, 0x80, 0xff}) {
            std::string changed = bundle;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            BundleBytes::Write(file, changed);
            auto opened = AssetBundle::LoadFromFile(file);
            if (!opened) continue;
            // The results are ignored, as null is a fine answer for a damaged entry; what matters
            // is that the reading happens.
            for (const auto& name : opened->GetAllAssetNames()) opened->LoadAnyAsset(name);
            // Keeps the bundles and assets of hundreds of rounds from piling up.
            opened->Unload(true);
        }
    }
}

// Several changes at once, cuts and additions, in a bundle behind leading
// bytes: the same holds, and nothing before the offset is taken for the bundle.
TEST_F(BundleFileTest, MixedChangesBehindLeadingBytesNeverLeadOutsideTheFile) {
    const std::string bundle = BundleBytes::Bundle(
        "mixed.bytes", {{"t.json", BundleBytes::kTemplate, R"({"name": "T", "children": [{"name": "C"}]})"},
                        {"a.asset", BundleBytes::kTypedAsset, R"({"type": "DataAsset", "rows": 2})"},
                        {"m", BundleBytes::kManifest, R"({"bundles": {"a": ["b"], "b": []}})"},
                        {"x", BundleBytes::kRawBytes, std::string(40, '\x7f')}});
    const std::string leading(48, 'L');
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(20261231);
    // Gives a number from 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    auto below = [&random](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    int opened = 0;
    for (int round = 0; round < 400; ++round) {
        std::string changed = bundle;
        // Makes one to four writes; two may hit the same byte, or write the value it already had.
        for (std::size_t n = 1 + below(4); n > 0; --n) changed[below(changed.size())] = static_cast<char>(random());
        // Two of the four outcomes keep the length, one cuts the bundle at a random point,
        // possibly to nothing, and one appends up to 63 equal bytes.
        switch (below(4)) {
            case 0: changed.resize(below(changed.size() + 1)); break;
            case 1: changed += std::string(below(64), static_cast<char>(random())); break;
            default: break;
        }
        BundleBytes::Write(file, leading + changed);
        auto bundleFile = AssetBundle::LoadFromFile(file, leading.size());
        if (!bundleFile) continue;
        ++opened;
        for (const auto& name : bundleFile->GetAllAssetNames()) bundleFile->LoadAnyAsset(name);
        bundleFile->Unload(true);
    }
    // If all rounds were refused, the loads above would never run and the test would prove
    // nothing.
    EXPECT_GT(opened, 0) << "some changes leave a readable bundle (inside the data)";
}

// The file may change under an open bundle (a download replaces it).
TEST_F(BundleFileTest, AFileCutAfterOpeningGivesNullAssets) {
    const std::string bundle = ValidBundle();
    BundleBytes::Write(file, bundle);
    auto opened = AssetBundle::LoadFromFile(file);
    ASSERT_NE(opened, nullptr);
    // Takes four bytes off the end, which belong to assets/b.json, the last entry. The table and
    // the data of assets/a.txt, which lies before it, stay whole.
    BundleBytes::Write(file, bundle.substr(0, bundle.size() - 4));
    log.Clear();
    // Opening checked the old length, so the cut has to be noticed again when the entry is read.
    EXPECT_EQ(opened->LoadAsset<engine::ObjectTemplate>("assets/b.json"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "the file is shorter than when it was opened"), 1);
    EXPECT_EQ(opened->LoadAsset<engine::TextAsset>("assets/a.txt")->text(), "alpha") << "what is still there reads";
}

}  // namespace
