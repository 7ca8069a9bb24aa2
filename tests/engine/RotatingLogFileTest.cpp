/*
 * Checks the log writer from the outside: tests write lines through the log object, then read the
 * files back from disk and compare their content. The fixture supplies a temporary directory and
 * the two paths that matter, the live file and its one rotated copy. Most expectations follow from
 * counting bytes against the cap, with the newline counted as part of a line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log/RotatingLogFile.h"
#include "support/TestHost.h"

using engine::RotatingLogFile;

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;

class RotatingLogFileTest : public ::testing::Test {
protected:
    fs::path file() const { return temp.path() / "run.log"; }
    fs::path rotated() const { return temp.path() / "run.log.1"; }

    // A fixture member, so the directory outlives the log objects that test bodies hold as locals.
    qxtest::TempDir temp;
};

TEST_F(RotatingLogFileTest, EachLineIsInTheFileAsSoonAsItIsWritten) {
    RotatingLogFile log(file());
    ASSERT_TRUE(log.isOpen()) << log.Failure();
    EXPECT_TRUE(log.WriteLine("[Info] first"));
    EXPECT_EQ(ReadAll(file()), "[Info] first\n") << "a reader following the file sees the line at once";
    EXPECT_TRUE(log.WriteLine("[Error] second"));
    EXPECT_EQ(ReadAll(file()), "[Info] first\n[Error] second\n");
}

TEST_F(RotatingLogFileTest, ALineThatWouldPassTheCapMovesTheFileAsideFirst) {
    // Lines of 10 bytes with their end, under a cap of 25: two fit, the third starts a new file.
    RotatingLogFile log(file(), 25);
    for (const char* line : {"line-0001", "line-0002", "line-0003", "line-0004", "line-0005"})
        ASSERT_TRUE(log.WriteLine(line));
    EXPECT_EQ(ReadAll(file()), "line-0005\n");
    // line-0003 would bring the file to 30 bytes, so the first two lines move aside. line-0005
    // does the same to the next two, whose move overwrites the first rotated file.
    EXPECT_EQ(ReadAll(rotated()), "line-0003\nline-0004\n") << "one rotated file, the older one replaced";
    EXPECT_FALSE(fs::exists(temp.path() / "run.log.2"));
}

TEST_F(RotatingLogFileTest, ALineLongerThanTheCapGoesInWholeInAFreshFile) {
    RotatingLogFile log(file(), 8);
    ASSERT_TRUE(log.WriteLine("short"));
    // "short" and its newline fill 6 of the 8 bytes, so this line forces a rotation and then
    // exceeds the cap alone, without being cut or refused.
    ASSERT_TRUE(log.WriteLine("a line far longer than the cap"));
    EXPECT_EQ(ReadAll(file()), "a line far longer than the cap\n");
    EXPECT_EQ(ReadAll(rotated()), "short\n");
}

TEST_F(RotatingLogFileTest, OpeningKeepsThePreviousRunsFileAsTheRotatedOne) {
    std::ofstream(rotated()) << "the run before the last\n";
    std::ofstream(file()) << "the last run\n";
    RotatingLogFile log(file());
    ASSERT_TRUE(log.isOpen()) << log.Failure();
    EXPECT_EQ(ReadAll(file()), "");
    EXPECT_EQ(ReadAll(rotated()), "the last run\n");
}

TEST_F(RotatingLogFileTest, AFileThatCannotBeOpenedMakesTheWriterQuiet) {
    RotatingLogFile log(temp.path() / "no-such-folder" / "run.log");
    EXPECT_FALSE(log.isOpen());
    EXPECT_FALSE(log.WriteLine("lost"));
    EXPECT_NE(log.Failure().find("cannot open"), std::string::npos) << log.Failure();
}

TEST_F(RotatingLogFileTest, LinesOfConcurrentWritersNeverMix) {
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    {
        // A small cap, so that rotations happen while the threads write.
        RotatingLogFile log(file(), 4096);
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&log, t] {
                for (int i = 0; i < kLines; ++i)
                    log.WriteLine("writer " + std::to_string(t) + " line " + std::to_string(i) + " end");
            });
        }
        for (std::thread& writer : writers) writer.join();
    }
    std::istringstream lines(ReadAll(rotated()) + ReadAll(file()));
    int whole = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.rfind("writer ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 4), " end") << line;
        ++whole;
    }
    // The threads write about 26,000 bytes in total, far more than two files of 4096 hold, so
    // older lines are rotated away and the exact count can't be asserted.
    EXPECT_GT(whole, 0);
    EXPECT_LE(ReadAll(file()).size(), 4096u);
}

}  // namespace
