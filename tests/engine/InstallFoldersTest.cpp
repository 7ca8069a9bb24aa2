// The install's own device id and the desktop's player-data folder.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "engine/native/InstallIdentity.h"
#include "engine/native/UserDataFolder.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::InstallIdentity::LoadOrCreate;

std::string Stored(const fs::path& folder) {
    std::ifstream in(folder / engine::InstallIdentity::FileName);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(InstallIdentityTest, TheFirstStartMakesAnIdAndEveryLaterStartReadsItBack) {
    qxtest::TempDir temp;
    const fs::path folder = temp.path() / "not-yet-made";
    const std::string first = LoadOrCreate(folder);
    EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(first)) << first;
    EXPECT_EQ(first.rfind("headless-", 0), 0u);
    EXPECT_EQ(first.size(), 9u + 16u);
    EXPECT_EQ(Stored(folder), first);
    EXPECT_EQ(LoadOrCreate(folder), first);

    qxtest::TempDir other;
    EXPECT_NE(LoadOrCreate(other.path()), first) << "each install has its own id";
}

TEST(InstallIdentityTest, AFileThatHoldsNoIdIsReplacedByANewOne) {
    for (const std::string& bad : std::vector<std::string>{"", "headless-0123", "headless-0123456789ABCDEF", "something else entirely",
                                  "headless-0123456789abcdef extra", std::string(200, 'x')}) {
        qxtest::TempDir temp;
        std::ofstream(temp.path() / engine::InstallIdentity::FileName) << bad;
        qxtest::LogRecorder log;
        const std::string id = LoadOrCreate(temp.path());
        EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(id)) << "from '" << bad << "'";
        EXPECT_EQ(Stored(temp.path()), id);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "[InstallIdentity]"), 1);
        EXPECT_FALSE(log.Contains(id)) << "the id is never logged";
        EXPECT_FALSE(fs::exists(temp.path() / "device-id.partial"));
    }
}

TEST(InstallIdentityTest, AFolderThatCannotBeWrittenStillGivesThisRunAnId) {
    qxtest::TempDir temp;
    const fs::path blocked = temp.path() / "a-file";
    std::ofstream(blocked) << "not a folder";
    qxtest::LogRecorder log;
    EXPECT_TRUE(engine::InstallIdentity::IsWellFormed(LoadOrCreate(blocked / "data")));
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
