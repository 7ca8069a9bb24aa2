// Two clients on one data folder would write one saved game in turns: while
// a client runs, a second one started on its folder refuses with one line
// naming the folder and the status 2, and leaves the first one's files alone;
// once the first has ended, even by a signal, the folder takes a client again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ClientProcess.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;

// No server listens there.
constexpr const char* kClosedAddress = "wss://127.0.0.1:9/";

TEST(OneClientPerDataFolderTest, ASecondClientOnTheFolderRefusesToStartUntilTheFirstHasEnded) {
    qxtest::TempDir temp;
    const fs::path folder = temp.path() / "player";
    const qxtest::ClientProcess::Environment environment = {{"QX_SERVER_URLS", kClosedAddress}};
    const fs::path log = folder / "quorlantix.log";

    qxtest::ClientRun second;
    std::string firstLogMeanwhile;
    // A timed run far longer than the test, ended by SIGINT once the second client was tried.
    const qxtest::ClientRun first = qxtest::ClientProcess::RunInterrupted(
        {"--frames", "10000000", "--data-dir", folder.string()}, environment, temp.path() / "first.out",
        [&](const std::string&) {
            if (ReadAll(log).find("host started") == std::string::npos) return false;
            second = qxtest::ClientProcess::Run({"--frames", "1", "--data-dir", folder.string()}, environment,
                                                temp.path() / "second.out");
            firstLogMeanwhile = ReadAll(log);
            return true;
        });
    EXPECT_NE(first.status, 0) << "the first client ran until it was stopped: " << first.output;

    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_EQ(second.output.rfind("quorlantix: the data folder " + folder.string() + " is in use by another", 0), 0u)
        << second.output;
    EXPECT_NE(firstLogMeanwhile.find("host started"), std::string::npos)
        << "the refused client did not start the log over: " << firstLogMeanwhile;
    EXPECT_EQ(firstLogMeanwhile.find("ran 1 frames"), std::string::npos) << firstLogMeanwhile;

    const qxtest::ClientRun after = qxtest::ClientProcess::Run({"--frames", "1", "--data-dir", folder.string()},
                                                               environment, temp.path() / "after.out");
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_NE(ReadAll(log).find("ran 1 frames"), std::string::npos) << ReadAll(log);
}

}  // namespace
