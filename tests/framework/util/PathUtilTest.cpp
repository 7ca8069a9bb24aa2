/*
 * Checks which data folder is used for each platform and setting, and what the directory helpers
 * leave on disk. The path test sets the packaged switch, platform and editor flag for each case
 * and compares the results with the host's own folders. The directory tests work on real files
 * below a temporary folder, and cover filled, absent and blocked targets.
 */
#include "framework/util/engineutil/PathUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/core/AppSetting.h"
#include "support/FrameworkTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Platform;
using ZendricCore::AppSetting;
using ZendricCore::DirectoryUtil;
using ZendricCore::PathUtil;

class PathUtilTest : public qxtest::FrameworkTest {
protected:
    // Uses forward slashes on each system and adds the closing slash that PathUtil is expected to
    // return, so the texts can be compared directly.
    std::string persistent() const { return host->app().persistentDataPath.generic_string() + "/"; }
    std::string packaged() const { return host->app().packagedDataPath.generic_string() + "/"; }

    // A folder holding files and a sub-folder with a file.
    fs::path FilledFolder(const std::string& name) {
        const fs::path dir = temp.path() / name;
        fs::create_directories(dir / "sub" / "deeper");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a helper touches the folder.
        std::ofstream(dir / "a.txt") << "a";
        std::ofstream(dir / "sub" / "b.txt") << "b";
        return dir;
    }
};

TEST_F(PathUtilTest, LocalDataRootFollowsThePackagedSwitchAndThePlatform) {
    struct Case {
        bool packagedData;
        Platform platform;
        bool editor;
        const char* root;  // "packaged", "persistent" or null for none
        const char* platformFolder;
    };
    // The packaged switch wins over the platform. Without it, the editor, the phones and the
    // Windows player use the persistent folder, and the other desktop players have no root. Linux
    // has no folder name of its own, which leaves the two slashes in "www//".
    const Case cases[] = {
        {true, Platform::LinuxPlayer, false, "packaged", "www//"},
        {true, Platform::Android, false, "packaged", "www/Android/"},
        {false, Platform::Android, false, "persistent", "www/Android/"},
        {false, Platform::IPhone, false, "persistent", "www/iOS/"},
        {false, Platform::WindowsPlayer, false, "persistent", "www/Windows/"},
        {false, Platform::OSXPlayer, true, "persistent", "www/OSX/"},  // the macOS editor
        {false, Platform::LinuxEditor, true, "persistent", "www//"},
        {false, Platform::OSXPlayer, false, nullptr, "www/OSX/"},
        {false, Platform::LinuxPlayer, false, nullptr, "www//"},
    };
    for (const auto& c : cases) {
        // Adds the case to the failure messages, since the expectations in the loop share the same
        // lines for each case.
        SCOPED_TRACE(std::string(engine::PlatformName(c.platform)) +
                     (c.packagedData ? ", packaged" : ", persistent") + (c.editor ? ", editor" : ""));
        AppSetting::UsePackagedData = c.packagedData;
        host->app().platform = c.platform;
        host->app().isEditor = c.editor;
        std::optional<std::string> expected;
        if (c.root) expected = std::string(c.root) == "packaged" ? packaged() : persistent();
        EXPECT_EQ(PathUtil::LocalDataRoot(), expected);
        EXPECT_EQ(PathUtil::PlatformFolder(), c.platformFolder);
        // Without a root the path is just the relative folder, for example "www/OSX/", so a caller
        // can't tell from this text alone that a root is absent.
        EXPECT_EQ(PathUtil::PlatformDataPath(), expected.value_or("") + c.platformFolder);
    }
    // Runs with the settings of the last case, which has no local root: both plain paths are still
    // given.
    EXPECT_EQ(PathUtil::PersistentDataPath(), persistent());
    EXPECT_EQ(PathUtil::PackagedDataPath(), packaged());
}

TEST_F(PathUtilTest, RecreateDirectoryLeavesAnEmptyFolder) {
    const fs::path filled = FilledFolder("filled");
    EXPECT_TRUE(PathUtil::RecreateDirectory(filled.generic_string() + "/"));
    EXPECT_TRUE(fs::is_directory(filled));
    EXPECT_TRUE(fs::is_empty(filled));

    const fs::path missing = temp.path() / "missing" / "nested";
    // Passed without a closing slash, unlike the call above, and with a parent that does not exist
    // either, so both levels have to be created.
    EXPECT_TRUE(PathUtil::RecreateDirectory(missing.generic_string()));
    EXPECT_TRUE(fs::is_directory(missing));
    EXPECT_TRUE(fs::is_empty(missing));
}

TEST_F(PathUtilTest, EnsureDirectoryKeepsWhatIsThere) {
    const fs::path filled = FilledFolder("kept");
    EXPECT_TRUE(PathUtil::EnsureDirectory(filled.generic_string()));
    EXPECT_TRUE(fs::exists(filled / "sub" / "b.txt"));
    EXPECT_TRUE(PathUtil::EnsureDirectory((temp.path() / "new" / "one").generic_string()));
    EXPECT_TRUE(fs::is_directory(temp.path() / "new" / "one"));

    // A file in the way is a logged failure, not an exception.
    EXPECT_FALSE(PathUtil::EnsureDirectory((filled / "a.txt").generic_string()));
    // Asks for at least one entry, so the test does not depend on how many messages a failure
    // writes.
    EXPECT_GE(log.Count(engine::LogType::Error, "[Files]"), 1);
}

TEST_F(PathUtilTest, ClearEmptiesTheFolderAndKeepsIt) {
    const fs::path filled = FilledFolder("clear");
    EXPECT_TRUE(DirectoryUtil::Clear(filled.generic_string()));
    EXPECT_TRUE(fs::is_directory(filled));
    EXPECT_TRUE(fs::is_empty(filled));
    // An absent folder is reported as false, whereas RecreateDirectory would make it.
    EXPECT_FALSE(DirectoryUtil::Clear((temp.path() / "absent").generic_string()));
}

}  // namespace
