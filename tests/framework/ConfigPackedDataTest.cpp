// The build's packer and the client's parser agree on the built-in file form:
// a small source folder packed by the build loads through JsonConfigParser, and
// the packaged data folder's two built-in files decode to tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/JsonConfigParser.h"
#include "framework/config/BaseVO.h"
#include "framework/core/AppSetting.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

struct AlphaVO : BaseVO {
    std::string name;
    std::vector<double> weights;
    ZC_JSON_DERIVED_RECORD(AlphaVO, BaseVO, name, weights);
};

class ConfigPackedDataTest : public qxtest::FrameworkTest {
protected:
    ConfigPackedDataTest() { qxtest::UsePackagingKey(); }
};

TEST_F(ConfigPackedDataTest, PackedFixtureLoadsThroughTheParser) {
    host->app().packagedDataPath = QX_CONFIG_PACK_FIXTURE;
    std::optional<std::vector<std::shared_ptr<AlphaVO>>> alpha;
    JsonConfigParser parser("Data/Config/Local_Config", "Alpha", true,
                            [&](JsonConfigParser& p) { alpha = p.ParseList<AlphaVO>(); });
    ASSERT_FALSE(parser.IsFailed());
    ASSERT_TRUE(alpha);
    ASSERT_EQ(alpha->size(), 2u);
    EXPECT_EQ((*alpha)[0]->id, 1);
    EXPECT_EQ((*alpha)[0]->key, "first");
    EXPECT_EQ((*alpha)[0]->name, "Ålpha one");
    EXPECT_EQ((*alpha)[0]->weights, (std::vector<double>{1, 2.5}));
    EXPECT_EQ((*alpha)[1]->name, "alpha two");

    // One member per source file, in file-name order; other files are no sources.
    const JsonConfigParser::ParsedConfig* parsed = parser.GetParsedConfig();
    ASSERT_NE(parsed, nullptr);
    ASSERT_EQ(parsed->root.size(), 2u);
    EXPECT_EQ(parsed->root.KeyAt(0), "Alpha");
    EXPECT_EQ(parsed->root.KeyAt(1), "Beta");
    EXPECT_EQ(parsed->root.Find("Beta").size(), 0u);
    JsonConfigParser::ReleaseLocalConfig();
}

TEST_F(ConfigPackedDataTest, PackagedBuiltInFilesHoldTablesOfRows) {
    host->app().packagedDataPath = qxtest::PackagedAssets();
    AppSetting::ConfigRollbackEnabled = true;  // the client kind then reads its built-in file
    struct Case {
        std::string path;
        bool isLocal;
    };
    const Case cases[] = {
        {"Data/Config/Local_Config", true},
        {"Data/Config/Client_20220507150813", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The table name is only needed to start a parser; the root is what is checked.
        JsonConfigParser parser(c.path, "AnyTable", c.isLocal, [](JsonConfigParser&) {});
        ASSERT_FALSE(parser.IsFailed());
        const JsonConfigParser::ParsedConfig* parsed = parser.GetParsedConfig();
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(parsed->path, c.path);
        ASSERT_TRUE(parsed->root.IsObject());
        for (size_t i = 0; i < parsed->root.size(); ++i) {
            SCOPED_TRACE(std::string(parsed->root.KeyAt(i)));
            const JsonView rows = parsed->root[i];
            ASSERT_TRUE(rows.IsArray());
            for (size_t r = 0; r < rows.size(); ++r) EXPECT_TRUE(rows[r].IsObject()) << "row " << r;
        }
    }
    JsonConfigParser::ReleaseLocalConfig();
    JsonConfigParser::ReleaseClientConfig();
}

}  // namespace
