#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/Files.h"
#include "framework/util/tables/IniFile.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IniFile, ParsesSectionsEntriesAndCarriedComments) {
    IniFile ini;
    ASSERT_TRUE(ini.Parse("#c\na=1\n[s]\nb = x=y\n"));

    const IniEntry* a = ini.GetEntry("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Value, "1");
    EXPECT_EQ(a->Comment, "#c");
    const IniEntry* b = ini.GetEntry("s", "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Value, "x=y");
    EXPECT_EQ(b->Comment, "#c");  // the comment is carried on, even into the next section
}

TEST(IniFile, LineRules) {
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"[ s ]\nk=v", " s ", "k", "v"},            // blanks inside the brackets stay
        {"k=1\nk=2", "", "k", "2"},                 // a repeated key takes the later value
        {"[s]\na=1\n[t]\n[s]\nb=2", "s", "b", "2"},  // a section that comes again continues
        {"a=1\r\n[s]\r\nb=2\r\n", "s", "b", "2"},    // carriage returns go with the trim
        {"k=a#b;c", "", "k", "a#b;c"},              // no comments inside values
        {"// x=1\n; y=2\nz=3", "", "x", std::nullopt},
        {"=v", "", "", "v"},
        {"  k  =  v  ", "", "k", "v"},
        {"[]\nk=v", "", "k", "v"},                  // "[]" names the unnamed section
        {"k=v", "missing", "k", std::nullopt},
    };
    for (const auto& c : cases) {
        IniFile ini;
        EXPECT_TRUE(ini.Parse(c.text)) << c.text;
        EXPECT_EQ(ini.GetValue(c.section, c.key), c.want) << c.text;
    }
}

TEST(IniFile, LineWithoutEqualsSignFailsWithItsLineNumber) {
    IniFile ini;
    const TextFileResult result = ini.Parse("k=1\noops");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(),
              "initialize is error : 2 行填写错误, 注释使用 # ; //  数据格式为 key=value, 不支持回车");
    EXPECT_EQ(ini.GetValue("k"), "1");  // what came before the bad line stays

    EXPECT_NE(ini.Parse("[s]\n\n#c\nk=1\n\nbad line\nz=1").Error().find(": 6 行"), std::string::npos);
    EXPECT_FALSE(ini.HasKey("s", "z"));
}

TEST(IniFile, ToTextWritesUnnamedFirstThenSectionsByName) {
    IniFile ini;
    ASSERT_TRUE(ini.SetValue("b", "x", "1"));
    ASSERT_TRUE(ini.SetValue("a", "y", "2"));
    ASSERT_TRUE(ini.SetValue("B", "z", "3"));
    ASSERT_TRUE(ini.SetValue("k", "v"));
    ASSERT_TRUE(ini.SetValue("empty", "gone", "0"));
    ini.RemoveKey("empty", "gone");
    EXPECT_EQ(ini.ToText(), "k=v\n[B]\nz=3\n[a]\ny=2\n[b]\nx=1\n[empty]\n");
}

TEST(IniFile, RoundTripKeepsCommentsAndOrder) {
    const std::string text =
        "; top of file\n"
        "name=demo\n"
        "# audio settings\n"
        "# volume from 0 to 1\n"
        "[audio]\n"
        "volume=0.5\n"
        "; 0 or 1\n"
        "muted=0\n"
        "zeta=1\n"
        "alpha=2\n"
        "[video]\n"
        "fps=45\n"
        "// end of file\n";
    IniFile ini;
    ASSERT_TRUE(ini.Parse(text));
    EXPECT_EQ(ini.GetEntry("audio", "volume")->Comment, "# audio settings\n# volume from 0 to 1");
    EXPECT_EQ(ini.GetEntry("video", "fps")->Comment, "; 0 or 1");
    EXPECT_EQ(ini.ToText(), text);

    IniFile again;
    ASSERT_TRUE(again.Parse(ini.ToText()));
    EXPECT_EQ(again.ToText(), text);
}

TEST(IniFile, EditsKeepOrderAndComments) {
    IniFile ini;
    ASSERT_TRUE(ini.Parse("[s]\n# first\na=1\nb=2\nc=3\n"));
    ASSERT_TRUE(ini.SetValue("s", "b", "20"));                 // keeps its comment and its place
    ASSERT_TRUE(ini.SetValue("s", "c", std::nullopt, "; third"));  // comment only
    ASSERT_TRUE(ini.SetValue("s", "d", "4"));
    ini.RemoveKey("s", "a");
    ini.RemoveKey("s", "missing");
    ini.RemoveSection("missing");
    EXPECT_EQ(ini.GetEntry("s", "b")->Comment, "# first");
    EXPECT_EQ(ini.GetValue("s", "c"), "3");
    EXPECT_EQ(ini.ToText(), "[s]\n# first\nb=20\n; third\nc=3\nd=4\n");

    ini.RemoveSection("s");
    EXPECT_EQ(ini.GetSection("s"), nullptr);
    ASSERT_TRUE(ini.SetValue("k", "v"));
    EXPECT_EQ(ini.GetValue("k"), "v");
    EXPECT_TRUE(ini.HasKey("k"));
    ini.RemoveSection();
    EXPECT_EQ(ini.GetSection(), nullptr);
    EXPECT_FALSE(ini.HasKey("k"));
}

TEST(IniFile, RefusesTextsThatWouldNotReadBack) {
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string_view> value;
        std::optional<std::string_view> comment;
    };
    const Case cases[] = {
        {"s", "a=b", "1", std::nullopt},   {"s", " k", "1", std::nullopt},   {"s", "#k", "1", std::nullopt},
        {"s", "k\nx", "1", std::nullopt},  {"s", "k", "x\ny", std::nullopt}, {"s", "k", " v", std::nullopt},
        {"s", "k", "1", "no marker"},      {"s", "k", "1", "# a\nb"},        {"s\nt", "k", "1", std::nullopt},
        {"s", "[a", "b]", std::nullopt},
    };
    for (const auto& c : cases) {
        IniFile ini;
        EXPECT_FALSE(ini.SetValue(c.section, c.key, c.value, c.comment)) << c.key;
        EXPECT_TRUE(ini.Sections().empty()) << c.key;
    }
    IniFile ini;
    EXPECT_TRUE(ini.SetValue("s", "k", "1", "# one\n; two"));
    IniFile again;
    ASSERT_TRUE(again.Parse(ini.ToText()));
    EXPECT_EQ(again.GetEntry("s", "k")->Comment, "# one\n; two");
}

class IniFileOnDisk : public ::testing::Test {
protected:
    qxtest::TempDir temp;
    qxtest::LogRecorder log;
};

TEST_F(IniFileOnDisk, SaveAndLoad) {
    IniFile ini;
    ASSERT_TRUE(ini.SetValue("net", "host", "example.org", "# server"));
    const auto path = temp.path() / "settings.ini";
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(ReadFile(path), "[net]\n# server\nhost=example.org\n");

    IniFile loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.GetValue("net", "host"), "example.org");

    // A shorter text replaces the whole file.
    ASSERT_TRUE(engine::Files::WriteAtomic(path, std::string(500, 'x')));
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(ReadFile(path), "[net]\n# server\nhost=example.org\n");
}

TEST_F(IniFileOnDisk, LoadSkipsTheByteOrderMarkAndCreatesAMissingFile) {
    const auto path = temp.path() / "bom.ini";
    ASSERT_TRUE(engine::Files::WriteAtomic(path, "\xEF\xBB\xBF[s]\nk=v\n"));
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.GetValue("s", "k"), "v");

    const auto missing = temp.path() / "new.ini";
    ASSERT_TRUE(ini.Load(missing));
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(missing));

    const std::string bytes = "\xEF\xBB\xBFk=1";
    ASSERT_TRUE(ini.ParseBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(ini.GetValue("k"), "1");
}

TEST_F(IniFileOnDisk, WriteFailuresAreReportedAndLeaveNoPartialFile) {
    IniFile ini;
    ASSERT_TRUE(ini.SetValue("k", "v"));

    const auto intoMissingFolder = temp.path() / "no-such-folder" / "a.ini";
    const TextFileResult missing = ini.Save(intoMissingFolder);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("[IniFile]Save"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(intoMissingFolder));

    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_GE(log.Count(engine::LogType::Error, "[IniFile]Save"), 1);
}

TEST_F(IniFileOnDisk, AFolderInTheWayIsMovedAsideWithWhatItHoldsAndTheSaveGoesOn) {
    IniFile ini;
    ASSERT_TRUE(ini.SetValue("k", "v"));
    const auto target = temp.path() / "taken.ini";
    std::filesystem::create_directories(target / "inside");
    EXPECT_TRUE(ini.Save(target).Ok());
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        if (entry.path().filename().string().starts_with("taken.ini.obstacle-")) {
            ++asides;
            EXPECT_TRUE(std::filesystem::is_directory(entry.path() / "inside")) << "nothing it held is lost";
        }
    }
    EXPECT_EQ(asides, 1);
}

TEST_F(IniFileOnDisk, LoadOfAFolderFails) {
    IniFile ini;
    ASSERT_TRUE(ini.SetValue("k", "v"));
    EXPECT_FALSE(ini.Load(temp.path()).Ok());
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_GE(log.Count(engine::LogType::Error, "[IniFile]Load"), 1);
}

}  // namespace
