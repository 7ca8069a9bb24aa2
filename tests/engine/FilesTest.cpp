/*
 * Exercises the file helpers on a real temporary folder: resolving names below a base, atomic
 * writes, reads, appends and folder removal. Names are first turned into paths by Resolve, where
 * an empty path means refused, and the operations then report failure through their result and the
 * log. The link tests go further and compare snapshots of a folder outside the base, to show that
 * links cannot carry an operation out of it.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::LogType;

// Directory iteration has no fixed order, so the names are sorted before tests compare them or
// pick them by index.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Creates the parent folders as needed and replaces the content of a file that is already there.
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
    // Names are judged after normalising: "a/../b" passes as "b", while "a/.." collapses to the
    // base and is refused. The last row gives its length, because a plain C string would end at
    // the NUL and pass as "a".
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
        // The yes-or-no check and Resolve have to agree on each name, so that callers may use
        // either.
        EXPECT_EQ(Files::StaysInside(c.name), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(got, base / c.expected);
            EXPECT_EQ(log.Count(LogType::Error), 0);
        } else {
            EXPECT_TRUE(got.empty());
            // A refusal is logged exactly once. The log is cleared per row, so this count belongs
            // to this name alone.
            EXPECT_EQ(log.Count(LogType::Error, "[Files] refused path"), 1);
        }
    }
}

TEST_F(FilesTest, ResolveUnderTheHostFolders) {
    EXPECT_EQ(Files::Persistent("Data/Cache/a.bytes"), host->app().persistentDataPath / "Data/Cache/a.bytes");
    EXPECT_EQ(Files::Packaged("Preset/x"), host->app().packagedDataPath / "Preset/x");
    EXPECT_TRUE(Files::Persistent("../escape").empty());
    // Without a base folder the answer is an empty path, not a name relative to the working
    // directory.
    host->app().persistentDataPath.clear();
    EXPECT_TRUE(Files::Persistent("a").empty());
    EXPECT_EQ(log.Count(LogType::Error, "no base folder"), 1);
}

TEST_F(FilesTest, AtomicWriteOverwritesAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "record.bytes";
    // The first content is longer than the second, so a write that failed to truncate would leave
    // a visible tail after "second".
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("a longer first content")));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second")));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"record.bytes"});

    // NUL, newline and 0xFF bytes show that content is neither cut short nor translated on the
    // way.
    const engine::Bytes bytes{0x00, 0xFF, 0x0A, 0x00, 0x7F};
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(FilesTest, AnObstacleWhereTheFileBelongsIsMovedAsideAndTheWriteGoesOn) {
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Row rows[] = {
        {"an empty folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a folder with files", [](const fs::path& p) {
             fs::create_directories(p / "inner");
             std::ofstream(p / "inner" / "kept.txt") << "kept";
         }},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = dir / "case";
        // Each row starts from an empty folder, so the listing below holds just what this write
        // left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / "settings.bytes";
        row.make(file);
        // The log keeps growing over the rows, so the move is counted as a difference.
        const int errorsBefore = log.Count(LogType::Error, "[Files] WriteAtomic");

        ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("data")));
        EXPECT_EQ(Files::ReadText(file), "data");
        const std::vector<std::string> listing = Listing(folder);
        // One entry is the new file, the other the obstacle under its new name. The plain name is
        // a prefix of the other and therefore sorts first.
        ASSERT_EQ(listing.size(), 2u);
        EXPECT_EQ(listing[0], "settings.bytes");
        EXPECT_EQ(listing[1].rfind("settings.bytes.obstacle-", 0), 0u) << listing[1];
        const fs::path aside = folder / listing[1];
        // True for the row with files alone. The empty folder has no "inner", and a path through
        // the pipe counts as not found.
        if (fs::is_directory(aside / "inner")) {
            EXPECT_EQ(Files::ReadText(aside / "inner" / "kept.txt"), "kept") << "what was in the way is kept whole";
        }
        EXPECT_EQ(log.Count(LogType::Error, "[Files] WriteAtomic") - errorsBefore, 1) << "the move is told once";
    }
}

TEST_F(FilesTest, FailedAtomicWriteMakesNoFolderAndLeavesNothingBehind) {
    // A missing parent is an error and is not created on the way, unlike in Touch above.
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/file.txt", std::string_view("data")));
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(log.Count(LogType::Error, "[Files] WriteAtomic"), 1);
}

TEST_F(FilesTest, ReadReportsMissingFilesQuietlyAndOtherFailuresLoudly) {
    // A missing file is an ordinary answer and logs nothing. A folder in its place is logged as an
    // error.
    EXPECT_EQ(Files::ReadText(dir / "none.txt"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "none.bytes"), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(Files::ReadText(dir), std::nullopt);
    EXPECT_EQ(log.Count(LogType::Error, "not a regular file"), 1);

    Touch(dir / "empty.txt", "");
    // An empty file gives an empty string, which callers can tell apart from the nullopt of a
    // missing one.
    EXPECT_EQ(Files::ReadText(dir / "empty.txt"), "");
}

TEST_F(FilesTest, AppendLineCreatesThenAppends) {
    const fs::path file = dir / "app.log";
    ASSERT_TRUE(Files::AppendLine(file, "first"));
    // An empty line still adds its line break, which gives the blank line between "first" and
    // "third".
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
    // Clearing removes the content but keeps the folder itself.
    EXPECT_TRUE(fs::is_directory(dir / "a"));
    EXPECT_TRUE(fs::is_empty(dir / "a"));
    // Clearing a missing folder fails, whereas removing a missing tree below succeeds because the
    // wanted state is already reached.
    EXPECT_FALSE(Files::ClearFolder(dir / "none"));

    Touch(dir / "a/b/z.txt");
    EXPECT_TRUE(Files::RemoveTree(dir / "a"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_TRUE(Files::RemoveTree(dir / "a"));  // already gone
    // The file system root and the empty path are refused outright.
    EXPECT_FALSE(Files::RemoveTree("/"));
    EXPECT_FALSE(Files::RemoveTree(""));
    EXPECT_TRUE(Files::Exists(dir / "file"));
}

// Every file and folder below `root` with the content of each file, so that a
// test can see that nothing there was read into, written, added or removed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).generic_string();
        // Links are tested first because is_regular_file() follows them. The iterator does not
        // descend into linked folders by default, so a link is recorded by its target text.
        if (e.is_symlink()) {
            out[name] = "-> " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            out[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            out[name] = "(folder)";
        }
    }
    return out;
}

// A base folder holding links to a folder beside it, and one inside it.
class FilesLinkTest : public FilesTest {
protected:
    fs::path base = temp.path() / "base";
    fs::path outside = temp.path() / "outside";

    // Both kinds of link are set up: "out" and "dangling" lead to the outside folder, while "in"
    // has the relative target "real", which is read from the link's own folder. The host's
    // persistent path becomes the base, so Files::Persistent meets the same links.
    FilesLinkTest() {
        FillOutside();
        Touch(base / "real/data.txt", "data");
        fs::create_directory_symlink(outside, base / "out");
        fs::create_symlink(outside / "missing.txt", base / "dangling");
        fs::create_directory_symlink("real", base / "in");
        host->app().persistentDataPath = base;
    }

    // Gives the outside folder its first content again.
    void FillOutside() {
        fs::remove_all(outside);
        Touch(outside / "secret.txt", "secret");
        Touch(outside / "sub/keep.txt", "keep");
    }
};

TEST_F(FilesLinkTest, OperationsThroughALinkOutOfTheBaseAreRefused) {
    // This may already give an empty path. The operation then has to fail on that as well, so a
    // row passes whichever of the two steps stops it.
    auto at = [&](const char* name) { return Files::Resolve(base, name); };
    struct Case {
        const char* what;
        std::function<bool()> op;  // true when the operation claims success
    };
    // The last row skips Resolve and hands over a full path, so ClearFolder has to notice the link
    // by itself.
    const Case cases[] = {
        {"read text", [&] { return Files::ReadText(at("out/secret.txt")).has_value(); }},
        {"read bytes", [&] { return Files::ReadBytes(at("out/secret.txt")).has_value(); }},
        {"probe for a file", [&] { return Files::IsFile(at("out/secret.txt")); }},
        {"read under the host folder",
         [&] { return Files::ReadText(Files::Persistent("out/secret.txt")).has_value(); }},
        {"write a new file", [&] { return Files::WriteAtomic(at("out/new.txt"), std::string_view("x")); }},
        {"overwrite a file", [&] { return Files::WriteAtomic(at("out/secret.txt"), std::string_view("x")); }},
        {"append", [&] { return Files::AppendLine(at("out/secret.txt"), "x"); }},
        {"append through a link to a missing file", [&] { return Files::AppendLine(at("dangling"), "x"); }},
        {"create folders", [&] { return Files::CreateFolders(at("out/made/deeper")); }},
        {"remove a file", [&] { return Files::RemoveTree(at("out/secret.txt")); }},
        {"remove a tree", [&] { return Files::RemoveTree(at("out/sub")); }},
        {"clear a folder", [&] { return Files::ClearFolder(at("out")); }},
        {"clear the link given as a full path", [&] { return Files::ClearFolder(base / "out"); }},
    };
    const auto before = Snapshot(outside);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled per row, so damage done by one operation cannot make the following rows fail.
        FillOutside();
        log.Clear();
        EXPECT_FALSE(c.op());
        // At least one, since both resolving and the operation may report the same refusal.
        EXPECT_GE(log.Count(LogType::Error, "[Files]"), 1);
        EXPECT_EQ(Snapshot(outside), before);
    }
    EXPECT_TRUE(fs::is_symlink(base / "out"));
}

TEST_F(FilesLinkTest, RemovalsTakeLinksAwayButNotWhatTheyPointTo) {
    const auto before = Snapshot(outside);
    fs::create_directory_symlink(outside, base / "real/out");
    fs::create_directory_symlink(outside / "sub", base / "real/sub");

    EXPECT_TRUE(Files::RemoveTree(base / "out"));
    // symlink_status looks at the link itself. For "dangling", a plain exists() would answer false
    // even if the link were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(base / "out")));
    EXPECT_TRUE(Files::RemoveTree(base / "dangling"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(base / "dangling")));
    EXPECT_TRUE(Files::ClearFolder(base / "real"));
    EXPECT_TRUE(fs::is_empty(base / "real"));
    fs::create_directory_symlink(outside, base / "real/out");
    // The trailing slash leaves an empty last component, and the folder has to go all the same.
    EXPECT_TRUE(Files::RemoveTree(base / "real/"));
    EXPECT_FALSE(fs::exists(base / "real"));
    fs::create_directory_symlink(outside, base / "again");
    // This is the base with a trailing slash. By now it holds "again" and the link "in", whose
    // target was removed above.
    EXPECT_TRUE(Files::ClearFolder(base / ""));
    EXPECT_TRUE(fs::is_empty(base));

    EXPECT_EQ(Snapshot(outside), before);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(FilesLinkTest, LinksThatStayInsideTheBaseStillWork) {
    // The returned path keeps the link's name and is not rewritten to the real folder.
    EXPECT_EQ(Files::Resolve(base, "in/data.txt"), base / "in/data.txt");
    EXPECT_EQ(Files::ReadText(Files::Resolve(base, "in/data.txt")), "data");
    EXPECT_TRUE(Files::WriteAtomic(Files::Resolve(base, "in/new.txt"), std::string_view("new")));
    EXPECT_TRUE(Files::AppendLine(Files::Resolve(base, "in/new.txt"), "line"));
    // WriteAtomic adds no line break, so "new" and the appended "line" run together.
    EXPECT_EQ(Files::ReadText(base / "real/new.txt"), "newline\n");
    EXPECT_TRUE(Files::CreateFolders(Files::Resolve(base, "in/made")));
    EXPECT_TRUE(fs::is_directory(base / "real/made"));

    // A base folder reached through a link of its own.
    fs::create_directory_symlink(base, temp.path() / "alias");
    // The alias and the base are one folder under two names, so a check on the spelling of the
    // paths alone would refuse this.
    EXPECT_EQ(Files::ReadText(Files::Resolve(temp.path() / "alias", "in/data.txt")), "data");
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // A link to the base folder itself names the base folder.
    fs::create_directory_symlink(".", base / "self");
    EXPECT_EQ(Files::ReadText(Files::Resolve(base, "self/real/data.txt")), "data");
    // Passing through "self" is fine, but as the final target it is the base itself and is refused
    // like "a/..".
    EXPECT_TRUE(Files::Resolve(base, "self").empty());
    EXPECT_EQ(log.Count(LogType::Error, "[Files] refused path 'self'"), 1);
}

}  // namespace
