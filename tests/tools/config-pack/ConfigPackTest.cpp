/*
 * Checks the packing of a folder of JSON tables into one enciphered root object, using real files
 * in a temporary folder. The tests write sources through the fixture, then call BuildRoot for the
 * plain text, or PackFolder and WritePackedFile for the enciphered form, which DecryptText turns
 * back for comparison. The fixture sets the static AppStrings values before each test body and
 * resets them afterwards. A refused source must yield no result, an error naming the file, and an
 * untouched earlier output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/core/AppStrings.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "support/TestHost.h"
#include "tools/config-pack/ConfigPack.h"

namespace {

namespace ConfigPack = ProjectTools::ConfigPack;
using ZendricCore::AppStrings;
using ZendricCore::JsonEncryptUtil;

class ConfigPackTest : public ::testing::Test {
protected:
    ConfigPackTest() {
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        source = temp.path() / "Source";
        std::filesystem::create_directories(source);
    }
    ~ConfigPackTest() override { AppStrings::Reset(); }

    // Binary mode keeps the line feeds as given, and truncation lets a test write the same name
    // again. The stream is a temporary, so the file is closed before the pack reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(source / name, std::ios::binary | std::ios::trunc) << text;
    }

    qxtest::TempDir temp;
    std::filesystem::path source;
};

TEST_F(ConfigPackTest, RootHoldsEverySourceByFileNameAndDeciphersBack) {
    // Written out of order; the root follows the file names whatever the listing order.
    Write("Zeta.json", R"([{"id":1,"text":"z"}])");
    // The spaces and line breaks here are gone from the expected root: the rows are written out
    // again in compact form, not copied as text.
    Write("Alpha.json", "[\n  {\"id\": 2, \"list\": [1, 2]},\n  {\"id\": 3}\n]\n");
    Write("Mid_test.json", "[]");
    Write("notes.txt", "not a source");
    std::filesystem::create_directories(source / "Nested.json");  // a folder is no source

    std::string error;
    const std::optional<std::string> root = ConfigPack::BuildRoot(source, error);
    ASSERT_TRUE(root) << error;
    // Each key is the file name without .json. The text file and the folder named like a source
    // leave no key.
    EXPECT_EQ(*root,
              R"({"Alpha":[{"id":2,"list":[1,2]},{"id":3}],"Mid_test":[],"Zeta":[{"id":1,"text":"z"}]})");

    const std::optional<std::string> packed = ConfigPack::PackFolder(source, error);
    ASSERT_TRUE(packed) << error;
    // root holds a value here, so a decipher that gives nothing cannot pass as equal.
    EXPECT_EQ(JsonEncryptUtil::DecryptText({}, *packed, {}), root);
    EXPECT_EQ(ConfigPack::PackFolder(source, error), packed) << "the same sources pack to the same file";
}

TEST_F(ConfigPackTest, EmptyFolderPacksAnEmptyRoot) {
    std::string error;
    EXPECT_EQ(ConfigPack::BuildRoot(source, error), "{}");
}

TEST_F(ConfigPackTest, SourceThatIsNotAnArrayOfObjectsRefusesThePack) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"id":1})", "expected an array of row objects, got an object"},
        {R"("rows")", "expected an array of row objects, got a text"},
        {R"([{"id":1},2])", "row 1 is an integer, not an object"},
        {R"([null])", "row 0 is null, not an object"},
        {R"([[{"id":1}]])", "row 0 is an array, not an object"},
        {R"([{"id":1},)", "not JSON"},
        {"", "not JSON"},
    };
    // The test creates none of the folders below temp, so WritePackedFile has to make
    // out/Data/Config itself.
    const std::filesystem::path output = temp.path() / "out/Data/Config/Local_Config.bytes";
    Write("Good.json", R"([{"id":1}])");
    std::string error;
    ASSERT_TRUE(ConfigPack::WritePackedFile(source, output, error)) << error;
    const std::optional<std::string> earlier =
        JsonEncryptUtil::DecryptText({},
                                     [&] {
                                         std::ifstream in(output, std::ios::binary);
                                         return std::string(std::istreambuf_iterator<char>(in), {});
                                     }(),
                                     {});
    // Fatal, because the comparisons in the loop mean nothing unless the first output deciphered
    // to the known text.
    ASSERT_EQ(earlier, R"({"Good":[{"id":1}]})");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Good.json stays valid beside it, so one bad source is enough to refuse the whole pack.
        Write("Bad.json", c.text);
        // Cleared so that the message of the previous case cannot satisfy the searches below.
        error.clear();
        EXPECT_FALSE(ConfigPack::WritePackedFile(source, output, error));
        EXPECT_NE(error.find((source / "Bad.json").string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The earlier output stays as it was.
        std::ifstream in(output, std::ios::binary);
        EXPECT_EQ(JsonEncryptUtil::DecryptText({}, std::string(std::istreambuf_iterator<char>(in), {}), {}),
                  earlier);
    }
}

TEST_F(ConfigPackTest, MissingFolderIsNamed) {
    std::string error;
    // A missing folder is an error, unlike an empty one, which gives "{}".
    EXPECT_FALSE(ConfigPack::BuildRoot(source / "Nope", error));
    EXPECT_NE(error.find("Nope"), std::string::npos) << error;
}

}  // namespace
