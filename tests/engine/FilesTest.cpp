#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::LogType;

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Touch(const fs::path& p, const std::string& content = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

class FilesTest : public qxtest::HostTest {
protected:
    fs::path dir = temp.path() / "work";
    FilesTest() { fs::create_directories(dir); }
};

TEST_F(FilesTest, ResolveKeepsNamesInsideTheirBaseFolder) {
    struct Case {
        std::string name;
        const char* expected;  // relative to the base; null: refused
    };
    const Case cases[] = {
        {"a/b.txt", "a/b.txt"},
        {"a/../b", "b"},
        {"./a//b/./c", "a/b/c"},
        {"a/b/../../c", "c"},
        {"..a", "..a"},  // a file name that merely starts with dots
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"a/..", nullptr},  // the base folder itself
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a/b/../../../x", nullptr},
        {"/etc/passwd", nullptr},
        {std::string("a\0b", 3), nullptr},
    };
    const fs::path base = temp.path() / "base";
    for (const auto& c : cases) {
        SCOPED_TRACE("name '" + c.name + "'");
        log.Clear();
        const fs::path got = Files::Resolve(base, c.name);
        EXPECT_EQ(Files::StaysInside(c.name), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(got, base / c.expected);
            EXPECT_EQ(log.Count(LogType::Error), 0);
        } else {
            EXPECT_TRUE(got.empty());
            EXPECT_EQ(log.Count(LogType::Error, "[Files] refused path"), 1);
        }
    }
}

TEST_F(FilesTest, ResolveUnderTheHostFolders) {
    EXPECT_EQ(Files::Persistent("Data/Cache/a.bytes"), host->app().persistentDataPath / "Data/Cache/a.bytes");
    EXPECT_EQ(Files::Packaged("Preset/x"), host->app().packagedDataPath / "Preset/x");
    EXPECT_TRUE(Files::Persistent("../escape").empty());
    host->app().persistentDataPath.clear();
    EXPECT_TRUE(Files::Persistent("a").empty());
    EXPECT_EQ(log.Count(LogType::Error, "no base folder"), 1);
}

TEST_F(FilesTest, AtomicWriteOverwritesAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "record.bytes";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("a longer first content")));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second")));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"record.bytes"});

    const engine::Bytes bytes{0x00, 0xFF, 0x0A, 0x00, 0x7F};
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldStateAndCleansUp) {
    // The target is a folder: the rename fails after the data was written.
    const fs::path blocked = dir / "blocked";
    fs::create_directories(blocked / "inner");
    EXPECT_FALSE(Files::WriteAtomic(blocked, std::string_view("data")));
    EXPECT_TRUE(fs::is_directory(blocked / "inner"));
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"blocked"});
    EXPECT_EQ(log.Count(LogType::Error, "[Files] WriteAtomic"), 1);

    // A missing folder is not created.
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/file.txt", std::string_view("data")));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(FilesTest, ReadReportsMissingFilesQuietlyAndOtherFailuresLoudly) {
    EXPECT_EQ(Files::ReadText(dir / "none.txt"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "none.bytes"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(Files::ReadText(dir), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error, "not a regular file"), 1);

    Touch(dir / "empty.txt", "");
    EXPECT_EQ(Files::ReadText(dir / "empty.txt"), "");
}

TEST_F(FilesTest, AppendLineCreatesThenAppends) {
    const fs::path file = dir / "app.log";
    ASSERT_TRUE(Files::AppendLine(file, "first"));
    ASSERT_TRUE(Files::AppendLine(file, ""));
    ASSERT_TRUE(Files::AppendLine(file, "third"));
    EXPECT_EQ(Files::ReadText(file), "first\n\nthird\n");
    EXPECT_FALSE(Files::AppendLine(dir / "missing/app.log", "x"));
    EXPECT_EQ(log.Count(LogType::Error, "[Files] AppendLine"), 1);
}

TEST_F(FilesTest, FolderHelpers) {
    const fs::path nested = dir / "a/b/c";
    EXPECT_TRUE(Files::CreateFolders(nested));
    EXPECT_TRUE(Files::CreateFolders(nested));  // already there
    Touch(dir / "file");
    EXPECT_FALSE(Files::CreateFolders(dir / "file"));  // a file is in the way
    EXPECT_EQ(log.Count(LogType::Error, "[Files] CreateFolders"), 1);

    Touch(nested / "x.txt");
    Touch(dir / "a/y.txt");
    EXPECT_TRUE(Files::ClearFolder(dir / "a"));
    EXPECT_TRUE(fs::is_directory(dir / "a"));
    EXPECT_TRUE(fs::is_empty(dir / "a"));
    EXPECT_FALSE(Files::ClearFolder(dir / "none"));

    Touch(dir / "a/b/z.txt");
    EXPECT_TRUE(Files::RemoveTree(dir / "a"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_TRUE(Files::RemoveTree(dir / "a"));  // already gone
    EXPECT_FALSE(Files::RemoveTree("/"));
    EXPECT_FALSE(Files::RemoveTree(""));
    EXPECT_TRUE(Files::Exists(dir / "file"));
}

}  // namespace
