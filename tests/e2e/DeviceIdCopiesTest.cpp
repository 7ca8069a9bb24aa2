// The install's device id as the client keeps it across runs: a damaged
// device-id file is restored from its copy in the store, and with both
// copies lost the run says plainly that the install now has a new account and
// starts it clean, without the old account's caches.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ClientProcess.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;

// No server listens there.
constexpr const char* kClosedAddress = "wss://127.0.0.1:9/";

class DeviceIdCopiesTest : public ::testing::Test {
protected:
    qxtest::ClientRun RunOnce() {
        const qxtest::ClientRun run = qxtest::ClientProcess::Run(
            {"--frames", "1", "--data-dir", folder.string()}, {{"QX_SERVER_URLS", kClosedAddress}},
            temp.path() / ("run" + std::to_string(++runs) + ".out"));
        EXPECT_EQ(run.status, 0) << run.output;
        return run;
    }
    std::string Log() const { return ReadAll(folder / "quorlantix.log"); }
    std::string DeviceId() const { return ReadAll(folder / "device-id"); }

    qxtest::TempDir temp;
    fs::path folder = temp.path() / "player";
    int runs = 0;
};

TEST_F(DeviceIdCopiesTest, ADamagedDeviceIdFileIsRestoredFromTheStore) {
    RunOnce();
    const std::string id = DeviceId();
    ASSERT_EQ(id.rfind("headless-", 0), 0u) << id;
    std::ofstream(folder / "device-id", std::ios::trunc) << "headless-12";

    RunOnce();
    EXPECT_EQ(DeviceId(), id);
    EXPECT_NE(Log().find("[InstallIdentity] the device id file is missing or damaged; it is restored"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("new account"), std::string::npos) << Log();
}

TEST_F(DeviceIdCopiesTest, WithBothCopiesLostTheRunSaysTheInstallHasANewAccountAndDropsTheOldCaches) {
    RunOnce();
    const std::string id = DeviceId();
    const fs::path oldCache = folder / "Data" / "Cache" / "old-account.bytes";
    fs::create_directories(oldCache.parent_path());
    std::ofstream(oldCache) << "the old account's record";
    std::ofstream(folder / "device-id", std::ios::trunc) << "garbage";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("prefs.sqlite", 0) == 0) fs::remove(entry.path());
    }

    RunOnce();
    EXPECT_NE(DeviceId(), id);
    EXPECT_EQ(DeviceId().rfind("headless-", 0), 0u);
    EXPECT_NE(Log().find("[InstallIdentity] neither copy of the device id survived: this install now has a new "
                         "account on the game server"),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find("The player id and the caches of the previous account are reset"), std::string::npos)
        << Log();
    EXPECT_FALSE(fs::exists(oldCache));
    EXPECT_EQ(Log().find(id.substr(0, id.size() - 1)), std::string::npos) << "no device id is logged";
}

}  // namespace
