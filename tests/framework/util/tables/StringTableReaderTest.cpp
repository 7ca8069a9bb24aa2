#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "framework/util/tables/StringTableReader.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

using Texts = std::vector<std::string>;

class StringTableReaderTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto path = temp.path() / ("table" + std::to_string(++files_) + ".txt");
        EXPECT_TRUE(engine::Files::WriteAtomic(path, text));
        return path;
    }
    static Texts LinesOf(const StringTableReader& reader) {
        return Texts(reader.Lines().begin(), reader.Lines().end());
    }

    qxtest::TempDir temp;
    qxtest::LogRecorder log;

private:
    int files_ = 0;
};

TEST_F(StringTableReaderTest, KeysAndValues) {
    const StringTableReader reader(Write("k=a=b\nsolo\na = b\nempty=\n"));
    ASSERT_TRUE(reader.LoadResult().Ok());
    ASSERT_NE(reader.Get("k"), nullptr);
    EXPECT_EQ(*reader.Get("k"), (Texts{"a", "b"}));
    ASSERT_NE(reader.Get("solo"), nullptr);
    EXPECT_TRUE(reader.Get("solo")->empty());
    ASSERT_NE(reader.Get("a "), nullptr);  // pieces are not trimmed
    EXPECT_EQ(*reader.Get("a "), (Texts{" b"}));
    EXPECT_EQ(*reader.Get("empty"), (Texts{""}));
    EXPECT_EQ(reader.Get("missing"), nullptr);
}

TEST_F(StringTableReaderTest, LinesAreTrimmedAndKeptInFileOrder) {
    const StringTableReader reader(Write("\xEF\xBB\xBF  x=1  \r\n\ny=2\rz=3"));
    ASSERT_TRUE(reader.LoadResult().Ok());
    EXPECT_EQ(LinesOf(reader), (Texts{"x=1", "", "y=2", "z=3"}));
    EXPECT_EQ(*reader.Get("x"), (Texts{"1"}));
}

TEST_F(StringTableReaderTest, RepeatedKeyFailsTheLoad) {
    StringTableReader reader;
    const TextFileResult result = reader.Load(Write("a=1\nb=2\na=3\nc=4\n"));
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("\"a\""), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[StringTableReader]Load"), 1);
    // What was read up to the failing line stays.
    EXPECT_EQ(LinesOf(reader), (Texts{"a=1", "b=2", "a=3"}));
    EXPECT_EQ(*reader.Get("a"), (Texts{"1"}));
    EXPECT_EQ(reader.Get("c"), nullptr);

    // A second empty line repeats the empty key.
    EXPECT_FALSE(reader.Load(Write("a=1\n\nb=2\n\n")).Ok());
    EXPECT_TRUE(reader.Load(Write("a=1\n\nb=2\n")).Ok());
}

TEST_F(StringTableReaderTest, MissingFileFailsAndDisposeEmpties) {
    const StringTableReader missing(temp.path() / "none.txt");
    EXPECT_FALSE(missing.LoadResult().Ok());
    EXPECT_EQ(log.Count(engine::LogType::Error, "no such file"), 1);

    StringTableReader reader(Write("k=v\n"));
    ASSERT_NE(reader.Get("k"), nullptr);
    reader.Dispose();
    EXPECT_EQ(reader.Get("k"), nullptr);
    EXPECT_TRUE(reader.Lines().empty());
}

}  // namespace
