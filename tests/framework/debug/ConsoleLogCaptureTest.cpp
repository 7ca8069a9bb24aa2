/*
 * Feeds log lines into a ConsoleLogCapture and checks the snapshot that Read returns. One table
 * maps each log kind to its entry label, its counter and the state colour. Two further tests cover
 * how the colour behaves over several lines and how a small capacity trims the list without
 * touching the counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug/ConsoleLogCapture.h"

namespace {

using ZendricCore::ConsoleLevel;
using ZendricCore::ConsoleLogCapture;
using ZendricCore::ConsoleStateColor;

// One row gives the log kind sent in and the complete state expected after that single line, so a
// kind that raised a second counter would fail too.
struct KindCase {
    engine::LogType type;
    const char* expectedType;  // nullptr: not captured
    int warnings, errors, fatals;
    ConsoleStateColor color;
};

class ConsoleLogKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ConsoleLogKindTest, EachLogKindIsMarkedAndCountedByItsLevel) {
    const KindCase& c = GetParam();
    ConsoleLogCapture capture;
    capture.Capture(c.type, "10:00:00", "line", "trace");
    const ConsoleLogCapture::Snapshot read = capture.Read();
    // A kind that is not captured must leave no entry, and the counter and colour checks below
    // still run for it.
    if (!c.expectedType) {
        EXPECT_TRUE(read.entries.empty());
    } else {
        ASSERT_EQ(read.entries.size(), 1u);
        EXPECT_EQ(read.entries[0].type, c.expectedType);
        EXPECT_EQ(read.entries[0].time, "10:00:00");
        EXPECT_EQ(read.entries[0].stackTrace, "trace");
    }
    EXPECT_EQ(read.warningCount, c.warnings);
    EXPECT_EQ(read.errorCount, c.errors);
    EXPECT_EQ(read.fatalCount, c.fatals);
    EXPECT_EQ(read.stateColor, c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConsoleLogKindTest,
    ::testing::Values(KindCase{engine::LogType::Info, nullptr, 0, 0, 0, ConsoleStateColor::Green},
                      KindCase{engine::LogType::Warning, "Warning", 1, 0, 0, ConsoleStateColor::Yellow},
                      KindCase{engine::LogType::Error, "Error", 0, 1, 0, ConsoleStateColor::Red},
                      KindCase{engine::LogType::Exception, "Error", 0, 1, 0, ConsoleStateColor::Red},
                      // An assertion is counted but leaves the colour as it was.
                      KindCase{engine::LogType::Assert, "Fatal", 0, 0, 1, ConsoleStateColor::Green}));

TEST(ConsoleLogCaptureTest, RedWinsOverYellowAndClearTurnsGreenAgain) {
    ConsoleLogCapture capture;
    capture.Capture(engine::LogType::Error, "10:00:00", "first error", "");
    capture.Capture(engine::LogType::Warning, "10:00:01", "later warning", "");
    // The later warning must not lower the colour: Error then Warning stays Red, though Yellow
    // would be the colour of the newest line.
    EXPECT_EQ(capture.Read().stateColor, ConsoleStateColor::Red);
    capture.Clear();
    const ConsoleLogCapture::Snapshot read = capture.Read();
    EXPECT_TRUE(read.entries.empty());
    // The counters only rise from zero, so a zero sum means that all three were reset.
    EXPECT_EQ(read.warningCount + read.errorCount + read.fatalCount, 0);
    EXPECT_EQ(read.stateColor, ConsoleStateColor::Green);
}

TEST(ConsoleLogCaptureTest, TheListKeepsTheNewestEntriesWhileTheCountsKeepEveryLine) {
    // The capacity is 3. Five warnings push out w1 and w2, leaving w3 to w5 with serials 3 to 5,
    // since numbering starts at 1 and is independent of the position in the list. The warning
    // count still reads 5.
    ConsoleLogCapture capture(3);
    for (const char* message : {"w1", "w2", "w3", "w4", "w5"})
        capture.Capture(engine::LogType::Warning, "10:00:00", message, "");
    const ConsoleLogCapture::Snapshot read = capture.Read();
    std::vector<std::string> kept;
    std::vector<uint64_t> serials;
    for (const auto& entry : read.entries) {
        kept.push_back(entry.message);
        serials.push_back(entry.serial);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"w3", "w4", "w5"}));
    EXPECT_EQ(serials, (std::vector<uint64_t>{3, 4, 5})) << "an entry keeps its number as older ones go";
    EXPECT_EQ(read.warningCount, 5);
}

}  // namespace
