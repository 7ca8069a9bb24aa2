/*
 * Checks the number, money, colour, word and address helpers of KVStrConst and KVUrlConst, and the
 * IP country that GameCommonHelper gives them. Helpers that need no surroundings are tested with
 * plain tables. The others read shared state, which the KVConstTest fixture builds: LoginFrom
 * passes a country through the login model, while LoadCountryRows and LoadTexts write a config
 * file, register its model and load it. A helper's answer therefore depends on which of these
 * steps ran before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/engineutil/ColorConst.h"
#include "game/data/CardLocalVOModel.h"
#include "game/data/LanguageVOModel.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/net/KVStrConst.h"
#include "game/net/KVUrlConst.h"
#include "game/net/LanguageCtrl.h"
#include "game/net/LoginModel.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::CardLocalVOModel;
using ProjectApp::GameCommonHelper;
using ProjectApp::LanguageCtrl;
using ProjectApp::LanguageVOModel;
using ProjectApp::LoginModel;
using ZendricCore::ColorConst;
namespace KVStrConst = ProjectApp::KVStrConst;
namespace KVUrlConst = ProjectApp::KVUrlConst;

// The order GetSort gives when no country row matches; the test of fixed texts checks that
// KVUrlConst::defultSort holds the same numbers.
const std::vector<int> kDefaultSort{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A framework with the login model bound to GameCommonHelper, so a test can
// give the player an IP country, and table loaders for the country rows.
class KVConstTest : public qxtest::FrameworkTest {
protected:
    // Used both for the setting and for the file that LoadCountryRows writes, so that the two name
    // the same version.
    static constexpr const char* kClientVersion = "20220507150813";

    KVConstTest() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kClientVersion;
        // No downloaded settings file exists here: the built-in client file stands in.
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
        // The models are registered before any test calls GameCommonHelper's Init, which binds to
        // the login model. The login member already exists at this point, since default member
        // initialisers run before the constructor body.
        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        modules.RegisterModel(ProjectApp::InfoModel::kModelName, std::make_shared<ProjectApp::InfoModel>());
        modules.RegisterModel(LoginModel::kModelName, login);
    }

    // A login reply with the IP country, read through GameCommonHelper.
    void LoginFrom(const std::string& ipCountry) {
        // Binding happens once; later calls in a loop of cases only apply a new reply, and the
        // helper then gives the newer country.
        if (!GameCommonHelper::Instance().isInited()) GameCommonHelper::Instance().Init();
        ProjectApp::Protocol::S2C_reg_login_data data;
        data.ip_country = ipCountry;
        login->Apply(data, 1700000000);
    }

    // The country rows as the built-in client file; true when they loaded.
    bool LoadCountryRows(std::string_view rootJson) {
        // The file must be on disk and the model registered before ParseClientConfigs runs. A
        // failed parse comes back as false, so tests assert on the result before relying on the
        // rows.
        qxtest::WriteClientConfig(packaged, kClientVersion, rootJson);
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(CardLocalVOModel::Instance().VOName(), CardLocalVOModel::InstancePtr());
        configs.ParseClientConfigs();
        return configs.ClientConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }

    // The texts as the built-in local file; true when they loaded.
    bool LoadTexts(std::string_view rootJson) {
        qxtest::WriteLocalConfig(packaged, rootJson);
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(LanguageVOModel::Instance().VOName(), LanguageVOModel::InstancePtr());
        // The local group is loaded by Init, unlike the country rows, which go through
        // ParseClientConfigs; each loader checks the state of its own group.
        configs.Init();
        return configs.LocalConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }

    std::filesystem::path packaged;
    // Shared with ModuleMgr. The model goes away only when both have let go of it, which the IP
    // country test relies on.
    std::shared_ptr<LoginModel> login = std::make_shared<LoginModel>();
};

using KVStrConstTest = KVConstTest;
using KVUrlConstTest = KVConstTest;
using GameCommonHelperIpCountryTest = KVConstTest;

// ---- numbers ----

TEST(KVStrConstGroupingTest, ThousandsGroupFromTheRightAndTheSignIsNoDigit) {
    struct Case {
        int64_t value;
        const char* separator;
        const char* text;
    };
    // Groups are counted over the digits alone: -123456 becomes -123,456, with no separator after
    // the sign. The lowest int64_t needs its own care, since its magnitude is one more than the
    // type can hold and a plain negation would overflow. The separator may be empty or several
    // characters long.
    const Case cases[] = {
        {1234567, ",", "1,234,567"},
        {1000, ",", "1,000"},
        {999, ",", "999"},
        {0, ",", "0"},
        {1234567, ".", "1.234.567"},
        {12, ",", "12"},
        {100000, ",", "100,000"},
        {-1234, ",", "-1,234"},
        {-123, ",", "-123"},
        {-123456, ",", "-123,456"},
        {-1000000, ".", "-1.000.000"},
        {std::numeric_limits<int64_t>::max(), ",", "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
        {1234, "", "1234"},
        {1234567, " | ", "1 | 234 | 567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KVStrConst::ConverLong(c.value, c.separator), c.text);
    }
}

// The float form picks the separator itself by an exact match on the language: "in" and "@in "
// with a trailing space both keep the comma. The nearest float to 1234567.9 is 1234567.875, and
// cutting the fraction gives 1234567, where rounding would give 1234568.
TEST_F(KVStrConstTest, FloatGroupingTruncatesAndTakesTheDotOnlyForTheAtInLanguage) {
    // No controller running: the comma.
    EXPECT_EQ(KVStrConst::ConverLong(1234567.9f), "1,234,567");

    // Init makes this local object the running controller, which ConverLong then consults for its
    // language.
    LanguageCtrl ctrl;
    ctrl.Init();
    // Running, but no language chosen yet.
    EXPECT_EQ(KVStrConst::ConverLong(1234567.9f), "1,234,567");
    struct Case {
        const char* language;
        float value;
        const char* text;
    };
    // NaN and negative infinity give 0, while finite values beyond the range of int64_t stop at
    // its limits, as with 1e30. Converting such floats directly to an integer is undefined in C++,
    // so they have to be caught before the cast.
    const Case cases[] = {
        {"en", 1234567.9f, "1,234,567"},
        {"fr", 1234567.9f, "1,234,567"},
        {"@in", 1234567.9f, "1.234.567"},
        {"in", 1234567.9f, "1,234,567"},
        {"@in ", 1234567.9f, "1,234,567"},
        {"en", -1234.9f, "-1,234"},  // toward zero, not down
        {"en", 0.9f, "0"},
        {"en", std::nanf(""), "0"},
        {"en", -std::numeric_limits<float>::infinity(), "0"},
        {"en", -1e30f, "-9,223,372,036,854,775,808"},
        {"en", 1e30f, "9,223,372,036,854,775,807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value));
        ctrl.SetLanguage(c.language);
        EXPECT_EQ(KVStrConst::ConverLong(c.value), c.text);
    }
    // Ends its time as the running controller before the local object goes out of scope, so that
    // no later lookup reaches it.
    ctrl.Dispose();
}

TEST(KVStrConstFloorTest, GoldAndGiftCardAmountsRoundDown) {
    struct Case {
        float value;
        const char* gold;
        const char* giftCard;
    };
    // Both forms round down rather than toward zero, so -0.5 gives -1 and -1234.5 gives -1235,
    // where ConverLong would cut to -1234. They differ in grouping: gold shows 1,234,567 and the
    // gift card 1234567. NaN becomes 0 in both.
    const Case cases[] = {
        {999.99f, "999", "999"},   {5.5f, "5", "5"},    {1234567.5f, "1,234,567", "1234567"},
        {0.0f, "0", "0"},          {-0.5f, "-1", "-1"}, {-1234.5f, "-1,235", "-1235"},
        {std::nanf(""), "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KVStrConst::ConverByGold(c.value), c.gold);
        EXPECT_EQ(KVStrConst::ConverByAmazon(c.value), c.giftCard);
    }
}

TEST_F(KVStrConstTest, MainCardAmountsDropTheCentsOnlyWhereTheCountryHasNone) {
    // No login reply: no country, so two decimals.
    EXPECT_EQ(KVStrConst::ConverByMainCard(12.5f), "12.50");
    struct Case {
        const char* ipCountry;
        float value;
        const char* text;
    };
    // A country code counts when the login's text contains it, so xxINyy is treated like IN, but
    // the letter case must match. Without cents the amount is rounded down, as -0.5 to -1 shows
    // for JP. With cents there are two decimals and no grouping: 1234.5 gives 1234.50.
    const Case cases[] = {
        {"US", 12.5f, "12.50"}, {"", 12.5f, "12.50"},          {"xxINyy", 12.5f, "12"},
        {"ID", 12.5f, "12"},    {"IN", 12.5f, "12"},           {"RU", 12.5f, "12"},
        {"TH", 12.5f, "12"},    {"PH", 12.5f, "12"},           {"VN", 12.5f, "12"},
        {"JP", 12.5f, "12"},    {"KR", 12.5f, "12"},           {"in", 12.5f, "12.50"},  // case as given
        {"JP", -0.5f, "-1"},    {"US", 1234.5f, "1234.50"},    {"US", 3.14159f, "3.14"},
        {"US", 0.0f, "0.00"},   {"US", std::nanf(""), "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ipCountry) + " " + std::to_string(c.value));
        // Each case sends a new login reply, and the amount follows the country of the latest one.
        LoginFrom(c.ipCountry);
        EXPECT_EQ(KVStrConst::ConverByMainCard(c.value), c.text);
    }
}

// ---- country rows ----

TEST_F(KVStrConstTest, WithoutTheCountryTableTheDefaultsStand) {
    // The country is known here and only the table is lacking, so the dollar sign, the multiplier
    // 1 and the default order come from the missing rows, not from a missing login.
    LoginFrom("BR");
    EXPECT_EQ(KVStrConst::Money(), "$");
    EXPECT_FLOAT_EQ(KVStrConst::RewardByRedeem(), 1.0f);
    EXPECT_EQ(KVUrlConst::GetSort(), kDefaultSort);
    EXPECT_TRUE(KVStrConst::GetVoList().empty());
    EXPECT_TRUE(KVUrlConst::GetVoList().empty());
}

TEST_F(KVStrConstTest, TheFirstRowWithACodeInTheCountryGivesMoneyMultiplierAndOrder) {
    // US stands in rows 1 and 2 with different values, so the expected 1.5 and not 55 proves that
    // the order of the rows decides.
    ASSERT_TRUE(LoadCountryRows(R"({"CardLocal":[
        {"id":1,"Codename":["US"],"redeemValue":1.5,"currency":"US$","cardSort":[3,1,2]},
        {"id":2,"Codename":["PH","US"],"redeemValue":55,"currency":"P","cardSort":[5,1]},
        {"id":3,"Codename":["BR"],"redeemValue":5,"currency":"R$","cardSort":[2,1]}
    ]})"));
    struct Case {
        const char* ipCountry;
        const char* money;
        float redeem;
        std::vector<int> sort;
    };
    // The row's code is looked for inside the login's country, not the other way round: BR-SP
    // contains BR and gets R$, while br matches no row and gets the defaults.
    const Case cases[] = {
        {"US", "US$", 1.5f, {3, 1, 2}},                                  // in two rows: the first one
        {"PH", "P", 55.0f, {5, 1}},      {"BR-SP", "R$", 5.0f, {2, 1}},  // contained, not equal
        {"br", "$", 1.0f, kDefaultSort},                                 // case as stored
        {"FR", "$", 1.0f, kDefaultSort}, {"", "$", 1.0f, kDefaultSort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ipCountry);
        LoginFrom(c.ipCountry);
        EXPECT_EQ(KVStrConst::Money(), c.money);
        EXPECT_FLOAT_EQ(KVStrConst::RewardByRedeem(), c.redeem);
        EXPECT_EQ(KVUrlConst::GetSort(), c.sort);
    }
    // Both functions return the same rows in file order. The list is not narrowed by country: the
    // last case above matched no row, yet all three are here.
    for (const auto& rows : {KVStrConst::GetVoList(), KVUrlConst::GetVoList()}) {
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->id, 1);
        EXPECT_EQ(rows[1]->id, 2);
        EXPECT_EQ(rows[2]->id, 3);
    }
}

TEST_F(KVStrConstTest, AnEmptyCodeMatchesEveryCountryEvenAnEmptyOne) {
    // A text contains the empty text at any position, so the second row catches each country that
    // gets past the first.
    ASSERT_TRUE(LoadCountryRows(R"({"CardLocal":[
        {"id":1,"Codename":["JP"],"redeemValue":150,"currency":"Y","cardSort":[4]},
        {"id":2,"Codename":[""],"redeemValue":2,"currency":"E","cardSort":[6,7]}
    ]})"));
    for (const char* country : {"", "DE"}) {
        SCOPED_TRACE(country);
        LoginFrom(country);
        EXPECT_EQ(KVStrConst::Money(), "E");
        EXPECT_FLOAT_EQ(KVStrConst::RewardByRedeem(), 2.0f);
        EXPECT_EQ(KVUrlConst::GetSort(), (std::vector<int>{6, 7}));
    }
    // Both rows match JP, and the earlier one wins. A catch-all row therefore has to stand after
    // the rows for particular countries, or it would hide them.
    LoginFrom("JP");
    EXPECT_EQ(KVStrConst::Money(), "Y");
}

// ---- colours ----

TEST(KVStrConstColorTest, RewardKindsTakeTheirColours) {
    struct Case {
        int32_t rewardType;
        const char* color;
    };
    // Types 1 and 2 have colours of their own; 3 and -1 fall back to the colour of type 0.
    const Case cases[] = {
        {0, "94F235ff"}, {1, "F0FF00ff"}, {2, "FFFFFFff"}, {3, "94F235ff"}, {-1, "94F235ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardType);
        EXPECT_EQ(KVStrConst::GetRewardColor(c.rewardType), ColorConst::ParseHexRGBA(c.color));
    }
    // Each byte over 255: gold is (240, 255, 0, 255).
    const engine::Color gold = KVStrConst::GetRewardColor(1);
    // The table above gets its expected colours from ParseHexRGBA, so it could not notice wrong
    // components from the parser. These lines compare the numbers directly, for example F0 as 240
    // of 255.
    EXPECT_FLOAT_EQ(gold.r, 240.0f / 255.0f);
    EXPECT_FLOAT_EQ(gold.g, 1.0f);
    EXPECT_FLOAT_EQ(gold.b, 0.0f);
    EXPECT_FLOAT_EQ(gold.a, 1.0f);
}

TEST(KVStrConstColorTest, PaletteIndicesAndTheColourOfEveryOtherIndex) {
    struct Case {
        int index;
        const char* color;
    };
    // The fallback colour 7DCAE9 serves not only indices outside the palette, such as 0, 19 and
    // -1, but also 2 and 3 in its middle. Indices 14 and 15 share one colour as well.
    const Case cases[] = {
        {1, "2B87F5ff"},  {4, "FEA20Cff"},  {5, "0579C3ff"},  {6, "FECA80ff"},  {7, "3993F9ff"},
        {8, "69DD9Fff"},  {9, "2B81E0ff"},  {10, "FFD582ff"}, {11, "53DCC2ff"}, {12, "CD308Aff"},
        {13, "000000ff"}, {14, "2986F4ff"}, {15, "2986F4ff"}, {16, "2276CFff"}, {17, "2C8FF3ff"},
        {18, "DF0117ff"}, {2, "7DCAE9ff"},  {3, "7DCAE9ff"},  {0, "7DCAE9ff"},  {19, "7DCAE9ff"},
        {-1, "7DCAE9ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Both sides are turned back into hex text, so a mismatch prints as readable colours and
        // the letter case used in the table does not matter.
        EXPECT_EQ(ColorConst::ToHexRGBA(KVStrConst::GetColor(c.index)),
                  ColorConst::ToHexRGBA(ColorConst::ParseHexRGBA(c.color)));
    }
}

// ---- words ----

TEST_F(KVStrConstTest, ButtonWordsAreLookedUpInTheCurrentLanguage) {
    struct Case {
        // The words are functions, not constants: each call looks the key up again, so a change of
        // language shows at the next call. That lets the same table serve before and after the
        // switch to French.
        std::string (*word)();
        const char* key;
        const char* french;
    };
    const Case cases[] = {
        {KVStrConst::TIPS, "TIPS", "CONSEILS"},
        {KVStrConst::YES, "YES", "OUI"},
        {KVStrConst::NO, "NO", "NON"},
        {KVStrConst::OK, "OK", "D'ACCORD"},
        {KVStrConst::CANCEL, "CANCEL", "ANNULER"},
        {KVStrConst::NO_THANKS, "NO, THANKS!", "NON, MERCI !"},
        {KVStrConst::GET, "GET", "OBTENIR"},
        {KVStrConst::GiveUP, "GIVE UP", "ABANDONNER"},
    };
    // No controller: the key itself.
    for (const Case& c : cases) EXPECT_EQ(c.word(), c.key);

    // From here the same functions must give the French column. The key is the English wording
    // with its punctuation, so "NO, THANKS!" has to match the row exactly.
    ASSERT_TRUE(LoadTexts(R"({"Language":[
        {"id":1,"key":"TIPS","en":"TIPS","fr":"CONSEILS"},
        {"id":2,"key":"YES","en":"YES","fr":"OUI"},
        {"id":3,"key":"NO","en":"NO","fr":"NON"},
        {"id":4,"key":"OK","en":"OK","fr":"D'ACCORD"},
        {"id":5,"key":"CANCEL","en":"CANCEL","fr":"ANNULER"},
        {"id":6,"key":"NO, THANKS!","en":"NO, THANKS!","fr":"NON, MERCI !"},
        {"id":7,"key":"GET","en":"GET","fr":"OBTENIR"},
        {"id":8,"key":"GIVE UP","en":"GIVE UP","fr":"ABANDONNER"}
    ]})"));
    LanguageCtrl ctrl;
    ctrl.Init();
    // Chooses French directly, without a device locale.
    ctrl.SetLanguage("fr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.word(), c.french);
    }
    // Leaves no running controller behind when the local object ends.
    ctrl.Dispose();
}

TEST(KVStrConstTextTest, FixedTextsAndPaths) {
    struct Case {
        const char* value;
        const char* text;
    };
    // The lower-case names are fixed texts, while their upper-case namesakes are the lookups
    // tested above. The {0} in ExitToRetaion_Tx1 is stored unfilled. Some names share an address,
    // such as OpenedChestUrl and GoldBig.
    const Case cases[] = {
        {KVStrConst::COLLECT, "COLLECT"},
        {KVStrConst::DOUBEL, "DOUBLE COLLECT"},
        {KVStrConst::ExitToRetaion_Tx1, "You haven' t redeemed Rp{0}.\nPlay more and earn more coins!"},
        {KVStrConst::tips, "TIPS"},
        {KVStrConst::yes, "YES"},
        {KVStrConst::no, "NO"},
        {KVStrConst::ok, "OK"},
        {KVStrConst::cancel, "CANCEL"},
        {KVStrConst::no_thanks, "NO, THANKS!"},
        {KVStrConst::get, "GET"},
        {KVStrConst::giveUP, "GIVE UP"},
        {KVStrConst::Effect_hand, "Prefab/Effect/effect_hand"},
        {KVStrConst::Effect_character, "Prefab/Effect/effect_character"},
        {KVStrConst::Effect_panel, "Prefab/Effect/effect_panel"},
        {KVUrlConst::christmasDebrisUrl, "ui://A000_common/debris_"},
        {KVUrlConst::christmasItemUrl, "ui://A000_common/item_"},
        {KVUrlConst::OpenedChestUrl, "ui://A000_common/icon_box"},
        {KVUrlConst::VideoIconUrl, "ui://A000_common/icon_ad"},
        {KVUrlConst::PhoneUrl, "ui://A000_common/icon_phone"},
        {KVUrlConst::CoinIconUrl, "ui://A000_common/card_coinis"},
        {KVUrlConst::CoinBigGift, "ui://A000_common/coin_bigGift"},
        {KVUrlConst::christmasDebris_yellow, "ui://A000_common/debris_yellow"},
        {KVUrlConst::x1, "ui://A000_common/icon_star_"},
        {KVUrlConst::GpCardSmallIconUrl, "ui://A000_common/mainCardSmall"},
        {KVUrlConst::GpCardMiddleIconUrl, "ui://A000_common/redeem_middle"},
        {KVUrlConst::GpCardBigIconUrl, "ui://A000_common/redeem_big"},
        {KVUrlConst::MainCardBig, "ui://A000_common/mainCardBig"},
        {KVUrlConst::AmazonTitle, "ui://A000_common/redeem_title_11"},
        {KVUrlConst::AmazonCardBig, "ui://A000_common/redeem_big_11"},
        {KVUrlConst::AmazonIcon, "ui://A000_common/redeem_small_11"},
        {KVUrlConst::GoldBig, "ui://A000_common/icon_box"},
        {KVUrlConst::CoinSmallIconUrl, "ui://A000_common/card_coinis"},
    };
    // Compares the characters; EXPECT_EQ on two const char pointers would compare their addresses
    // instead.
    for (const Case& c : cases) EXPECT_STREQ(c.value, c.text);
    // Copied into a vector, since kDefaultSort is one and the comparison needs the same type on
    // both sides.
    EXPECT_EQ(std::vector<int>(KVUrlConst::defultSort.begin(), KVUrlConst::defultSort.end()), kDefaultSort);
}

// ---- addresses and the language test ----

TEST(KVUrlConstTitleTest, CardTitlesClampTheNumberToOneThroughTen) {
    struct Case {
        int number;
        const char* url;
    };
    // Numbers outside the range go to the nearer end: -3 gives title 1 and 15 gives title 10. The
    // int limits check that the clamping itself does not overflow.
    const Case cases[] = {
        {0, "ui://A000_common/redeem_title_1"},
        {1, "ui://A000_common/redeem_title_1"},
        {5, "ui://A000_common/redeem_title_5"},
        {10, "ui://A000_common/redeem_title_10"},
        {15, "ui://A000_common/redeem_title_10"},
        {-3, "ui://A000_common/redeem_title_1"},
        {std::numeric_limits<int>::min(), "ui://A000_common/redeem_title_1"},
        {std::numeric_limits<int>::max(), "ui://A000_common/redeem_title_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(KVUrlConst::MainCardTitle(c.number), c.url);
        // Both functions must give the same address for the same number, clamped ones included.
        EXPECT_EQ(KVUrlConst::GetSortUrl(c.number), c.url);
    }
}

TEST_F(KVUrlConstTest, EnglishStaysUnlessTheDefaultLanguageHasTextsOfItsOwn) {
    EXPECT_TRUE(KVUrlConst::IsUseEn());  // built in as "en"
    struct Case {
        const char* language;
        bool useEn;
    };
    // Languages are matched as whole, case-sensitive names: hi_IN has texts of its own but hi does
    // not, and fr does but fr_FR does not. A name that is not listed counts as English.
    const Case cases[] = {
        {"hi_IN", false}, {"vi", false}, {"th", false}, {"ko", false}, {"pl", false},  {"es", false},
        {"tr", false},    {"ru", false}, {"ms", false}, {"fr", false}, {"de", false},  {"ar", false},
        {"pt", false},    {"uk", false}, {"ro", false}, {"ja", false}, {"@in", false}, {"en", true},
        {"EN", true},     {"zh", true},  {"hi", true},  {"in", true},  {"", true},     {"fr_FR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // IsUseEn follows this setting at each call, so no controller has to run here.
        ZendricCore::AppSetting::DefaultLanguage = c.language;
        EXPECT_EQ(KVUrlConst::IsUseEn(), c.useEn);
    }
}

// ---- the IP country ----

TEST_F(GameCommonHelperIpCountryTest, TheCountryOfTheLastLoginReplyElseEmpty) {
    // Before Init the helper has no model to ask, and after it the model has no reply yet; both
    // give the empty text rather than a failure.
    EXPECT_EQ(GameCommonHelper::Instance().GetIpCountry(), "");  // not bound
    GameCommonHelper::Instance().Init();
    EXPECT_EQ(GameCommonHelper::Instance().GetIpCountry(), "");  // no reply yet
    LoginFrom("ID");
    EXPECT_EQ(GameCommonHelper::Instance().GetIpCountry(), "ID");
    LoginFrom("BR");
    EXPECT_EQ(GameCommonHelper::Instance().GetIpCountry(), "BR");
    // A new model replaces the bound one, which then goes away.
    ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, std::make_shared<LoginModel>());
    // Drops the fixture's share after the manager has swapped its own for the new model. The
    // answer falls from BR to empty, so the helper neither keeps the old model alive nor remembers
    // its last country.
    login.reset();
    EXPECT_EQ(GameCommonHelper::Instance().GetIpCountry(), "");  // the model is gone
}

}  // namespace
