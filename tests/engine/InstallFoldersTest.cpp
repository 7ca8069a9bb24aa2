// The install's own device id and the desktop's player-data folder.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "engine/native/InstallIdentity.h"
#include "engine/store/KeyValueStore.h"
#include "engine/native/UserDataFolder.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::InstallIdentity::Loaded;
using engine::InstallIdentity::Origin;

// One start of an install kept in `folder`: its store opened afresh, as a new process does.
Loaded Start(const fs::path& folder) {
    engine::KeyValueStore store(folder / "store.sqlite");
    return engine::InstallIdentity::LoadOrCreate(folder, store);
}

std::string Stored(const fs::path& folder) {
    std::ifstream in(folder / engine::InstallIdentity::FileName);
    std::string text;
    std::getline(in, text);
    return text;
}

std::string StoreCopy(const fs::path& folder) {
    return engine::KeyValueStore(folder / "store.sqlite").GetString(engine::InstallIdentity::StoreKey);
}

TEST(InstallIdentityTest, TheFirstStartMakesAnIdKeptInBothCopiesAndEveryLaterStartReadsItBack) {
    qxtest::TempDir temp;
    const fs::path folder = temp.path() / "install";
    fs::create_directories(folder);
    qxtest::LogRecorder log;
    const Loaded first = Start(folder);
    EXPECT_EQ(first.origin, Origin::FirstStart);
    EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(first.id)) << first.id;
    EXPECT_EQ(first.id.rfind("headless-", 0), 0u);
    EXPECT_EQ(first.id.size(), 9u + 16u);
    EXPECT_EQ(Stored(folder), first.id);
    EXPECT_EQ(StoreCopy(folder), first.id);
    const Loaded second = Start(folder);
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.origin, Origin::Kept);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);

    qxtest::TempDir other;
    EXPECT_NE(Start(other.path()).id, first.id) << "each install has its own id";
}

// A damaged file, an id file gone or a folder in its place: the store's copy brings the id back.
TEST(InstallIdentityTest, ADamagedFileIsRestoredFromTheCopyInTheStore) {
    struct Row {
        const char* what;
        std::function<void(const fs::path& file)> damage;
    };
    const Row rows[] = {
        {"emptied", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
        {"truncated", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "headless-0123"; }},
        {"upper case", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "headless-0123456789ABCDEF"; }},
        {"with more after it",
         [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "headless-0123456789abcdef extra"; }},
        {"overlong", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(200, 'x'); }},
        {"removed", [](const fs::path& f) { fs::remove(f); }},
        {"a folder in its place", [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f / "inner");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        qxtest::TempDir temp;
        const std::string id = Start(temp.path()).id;
        row.damage(temp.path() / engine::InstallIdentity::FileName);
        qxtest::LogRecorder log;
        const Loaded again = Start(temp.path());
        EXPECT_EQ(again.id, id);
        EXPECT_EQ(again.origin, Origin::Restored);
        EXPECT_EQ(Stored(temp.path()), id) << "the file is written again";
        EXPECT_EQ(log.Count(engine::LogType::Warning, "[InstallIdentity]"), 1);
        EXPECT_FALSE(log.Contains(id)) << "the id is never logged";
        EXPECT_FALSE(fs::exists(temp.path() / "device-id.partial"));
        EXPECT_EQ(Start(temp.path()).origin, Origin::Kept);
    }
}

TEST(InstallIdentityTest, ALostStoreIsGivenTheFilesIdAgain) {
    qxtest::TempDir temp;
    const std::string id = Start(temp.path()).id;
    fs::remove(temp.path() / "store.sqlite");
    const Loaded again = Start(temp.path());
    EXPECT_EQ(again.id, id);
    EXPECT_EQ(again.origin, Origin::Kept);
    EXPECT_EQ(StoreCopy(temp.path()), id);
}

TEST(InstallIdentityTest, WhenNeitherCopySurvivesTheInstallIsToldToHaveANewAccount) {
    qxtest::TempDir temp;
    const std::string id = Start(temp.path()).id;
    {
        engine::KeyValueStore store(temp.path() / "store.sqlite");
        store.SetString(engine::InstallIdentity::StoreKey, "headless-0123");
        store.SetString("LoginCtrl_localUid", "kept by the game");
    }
    std::ofstream(temp.path() / engine::InstallIdentity::FileName, std::ios::trunc) << "garbage";
    qxtest::LogRecorder log;
    const Loaded again = Start(temp.path());
    EXPECT_EQ(again.origin, Origin::NewAccount);
    EXPECT_NE(again.id, id);
    EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(again.id));
    EXPECT_EQ(Stored(temp.path()), again.id);
    EXPECT_EQ(StoreCopy(temp.path()), again.id);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "this install now has a new account on the game server"), 1);
    EXPECT_FALSE(log.Contains(again.id) || log.Contains(id)) << "no id is logged";
    EXPECT_EQ(Start(temp.path()).origin, Origin::Kept);
}

TEST(InstallIdentityTest, AFolderThatCannotBeWrittenStillGivesThisRunAnId) {
    qxtest::TempDir temp;
    const fs::path blocked = temp.path() / "a-file";
    std::ofstream(blocked) << "not a folder";
    engine::KeyValueStore store(temp.path() / "store.sqlite");
    qxtest::LogRecorder log;
    const Loaded loaded = engine::InstallIdentity::LoadOrCreate(blocked / "data", store);
    EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(loaded.id));
    EXPECT_EQ(loaded.origin, Origin::FirstStart);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[InstallIdentity]"), 1);
}

TEST(UserDataFolderTest, TheDataHomeComesFromXdgWhenAbsoluteElseFromHome) {
    struct Case {
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/srv/data"}, {"HOME", "/home/ann"}}, "/srv/data/quorlantix"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/quorlantix"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/quorlantix"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/quorlantix"},
        {{{"HOME", "relative-home"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const auto env = [&c](std::string_view name) -> std::optional<std::string> {
            const auto it = c.env.find(std::string(name));
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(engine::UserDataFolder::ForApplication("quorlantix", env), c.expected);
    }
}

}  // namespace
