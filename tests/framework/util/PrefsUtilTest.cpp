/*
 * Drives the preference helpers through a test host and looks at each call from three sides: the
 * value read back, the raw value in the host's store, and the lines captured in the log. The log
 * texts count as behaviour here, so a change of wording or masking breaks these tests. The log
 * keeps growing during a test; cases that count lines clear it after their set-up, so that just
 * the read under test is seen. The later tests deal with secret and personal values, which must be
 * stored whole but masked when logged.
 */
#include "framework/util/engineutil/PrefsUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JsonTestRecords.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/LogUtil.h"
#include "framework/core/LoginSession.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

// store() reads beneath PrefsUtil, so a check sees the stored form itself and not what PrefsUtil
// makes of it.
class PrefsUtilTest : public qxtest::FrameworkTest {
protected:
    engine::KeyValueStore& store() { return host->store(); }
    // Counts Info lines holding the given text, so a line logged at another level does not satisfy
    // the check.
    int InfoLines(const std::string& contains) const { return log.Count(LogType::Info, contains); }
};

TEST_F(PrefsUtilTest, BooleansAreOneForTrueAndTwoForFalse) {
    // Rows that hold a value use a default opposite to the expected result, so a read that wrongly
    // fell back to the default would fail.
    struct Case {
        std::function<void(const std::string&)> write;  // null: the key stays missing
        bool defaultValue;
        bool expected;
        int stored;  // the integer under the key afterwards; -1 when missing
    };
    // A stored 1 reads as true; 2, 0 and 7 read as false even with a default of true, so a present
    // integer never falls back. The text "1" is not turned into a number: it reads as false
    // although the default is true.
    const Case cases[] = {
        {[](const std::string& k) { PrefsUtil::WriteBool(k, false); }, true, false, 2},
        {[](const std::string& k) { PrefsUtil::WriteBool(k, true); }, false, true, 1},
        {[](const std::string& k) { PrefsUtil::WriteInt(k, 0); }, true, false, 0},
        {[](const std::string& k) { PrefsUtil::WriteInt(k, 1); }, false, true, 1},
        {[](const std::string& k) { PrefsUtil::WriteInt(k, 7); }, true, false, 7},
        {[](const std::string& k) { PrefsUtil::WriteString(k, "1"); }, true, false, -1},
        {nullptr, true, true, -1},
        {nullptr, false, false, -1},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A fresh key for each case keeps an earlier value from showing up where the key should be
        // missing.
        const std::string key = "Flags_case" + std::to_string(i++);
        if (c.write) c.write(key);
        log.Clear();
        EXPECT_EQ(PrefsUtil::ReadBool(key, c.defaultValue), c.expected) << key;
        // A negative stored marks a row without an integer to check.
        if (c.stored >= 0) {
            EXPECT_EQ(store().GetInt(key, -1), c.stored) << key;
        }
        // A missing key gives the default without a line.
        EXPECT_EQ(InfoLines("[PrefsUtil ReadBool]Key: " + key), c.write ? 1 : 0) << key;
    }
    // The log shows the word True, while the store holds the integer 1.
    PrefsUtil::WriteBool("Flags_on", true);
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteBool]Key: Flags_on\nTrue"));
}

// Round trips of the three plain kinds, then the defaults, the exact log lines and the effect of
// the log switch. Each key is written before it is read, and the lines gather until they are
// counted.
TEST_F(PrefsUtilTest, TypedValuesAndTheirLines) {
    PrefsUtil::WriteInt("Game_level", -7);
    PrefsUtil::WriteFloat("Sound_volume", 0.1f);
    // The last letter is two bytes in UTF-8; both must survive storing and logging unchanged.
    PrefsUtil::WriteString("Game_name", "Zo\xc3\xab");
    EXPECT_EQ(PrefsUtil::ReadInt("Game_level", 5), -7);
    // Compared exactly, not nearly: the float must come back without any rounding from the store.
    EXPECT_EQ(PrefsUtil::ReadFloat("Sound_volume", 1), 0.1f);
    EXPECT_EQ(PrefsUtil::ReadString("Game_name"), "Zo\xc3\xab");

    // Missing keys give the defaults and log them.
    EXPECT_EQ(PrefsUtil::ReadInt("Missing_int", 5), 5);
    EXPECT_EQ(PrefsUtil::ReadFloat("Missing_float", 2.5f), 2.5f);
    EXPECT_EQ(PrefsUtil::ReadString("Missing_text"), "");
    // A key of another kind reads as the default.
    EXPECT_EQ(PrefsUtil::ReadInt("Game_name", 3), 3);

    // Write and read lines of one key carry the same value and differ in the method name, so each
    // must occur exactly once. Floats are logged in short form, 0.1 rather than a long decimal
    // expansion.
    for (const char* line : {
             "[PrefsUtil WriteInt]Key: Game_level\n-7",
             "[PrefsUtil WriteFloat]Key: Sound_volume\n0.1",
             "[PrefsUtil WriteString]Key: Game_name\nZo\xc3\xab",
             "[PrefsUtil ReadInt]Key: Game_level\n-7",
             "[PrefsUtil ReadFloat]Key: Sound_volume\n0.1",
             "[PrefsUtil ReadString]Key: Game_name\nZo\xc3\xab",
             "[PrefsUtil ReadInt]Key: Missing_int\n5",
             "[PrefsUtil ReadFloat]Key: Missing_float\n2.5",
         }) {
        EXPECT_EQ(InfoLines(line), 1) << line;
    }
    // Missing keys and the integer read of a text key above count as normal, not as errors.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // Info lines obey the log switch; the values are still stored.
    LogUtil::EnableLog(false, nullptr);
    // Clearing after the switch drops the earlier lines, so the empty log below speaks for this
    // write and read alone.
    log.Clear();
    PrefsUtil::WriteInt("Game_level", 8);
    EXPECT_EQ(PrefsUtil::ReadInt("Game_level"), 8);
    EXPECT_TRUE(log.Lines().empty());
}

// Objects are kept as JSON text, so the exact string is checked in the store as well as the object
// read back.
TEST_F(PrefsUtilTest, ObjectsAreStoredAsCompactJson) {
    const qxtest::PlayerProfile p = qxtest::SampleProfile();
    PrefsUtil::WriteObject("Player_profile", p);
    EXPECT_EQ(store().GetString("Player_profile"), qxtest::SampleProfileJson());
    EXPECT_EQ(InfoLines(std::string("[PrefsUtil WriteObject]Key: Player_profile\n") + qxtest::SampleProfileJson()), 1);

    const auto back = PrefsUtil::ReadObject<qxtest::PlayerProfile>("Player_profile");
    ASSERT_TRUE(back);
    // Turning the result back into JSON compares the whole serialised record in one step.
    EXPECT_EQ(JsonUtil::ToJson(*back), qxtest::SampleProfileJson());
    EXPECT_EQ(InfoLines(std::string("[PrefsUtil ReadObject]Key: Player_profile\n") + qxtest::SampleProfileJson()), 1);

    // Plain containers are objects too.
    PrefsUtil::WriteObject("RedDot_records", std::vector<uint32_t>{3, 4000000000u});
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so it must pass through as
    // unsigned to stay positive.
    EXPECT_EQ(store().GetString("RedDot_records"), "[3,4000000000]");
    EXPECT_EQ(PrefsUtil::ReadObject<std::vector<uint32_t>>("RedDot_records"),
              (std::vector<uint32_t>{3, 4000000000u}));
}

// Each way of having no object gives an empty result, but the log tells them apart. A missing key,
// an empty text and a stored null are Info; text that does not parse or has a field of the wrong
// type is an Error with the reason.
TEST_F(PrefsUtilTest, ObjectsThatAreNotThere) {
    struct Case {
        const char* key;
        std::function<void()> prepare;
        const char* line;  // the line logged by the read
        LogType type;
    };
    const Case cases[] = {
        {"Save_missing", [] {}, "[PrefsUtil ReadObject]Key: Save_missing, Not Has Key", LogType::Info},
        {"Save_empty", [] { PrefsUtil::WriteString("Save_empty", ""); },
         "[PrefsUtil ReadObject]Key: Save_empty, Data Is Null", LogType::Info},
        {"Save_null", [] { PrefsUtil::WriteObject("Save_null", std::shared_ptr<qxtest::Reward>()); },
         "[PrefsUtil ReadObject]Key: Save_null\nnull", LogType::Info},
        {"Save_corrupt", [] { PrefsUtil::WriteString("Save_corrupt", R"({"item":"gem","count":)"); },
         "[PrefsUtil ReadObject]Key: Save_corrupt, Parse Error: parse error at line 1", LogType::Error},
        {"Save_wrong", [] { PrefsUtil::WriteString("Save_wrong", R"({"item":7})"); },
         "[PrefsUtil ReadObject]Key: Save_wrong, Parse Error: $.item: expected a text, got an integer",
         LogType::Error},
    };
    for (const auto& c : cases) {
        c.prepare();
        // Drops the lines written by prepare, leaving those of the read.
        log.Clear();
        EXPECT_FALSE(PrefsUtil::ReadObject<qxtest::Reward>(c.key)) << c.key;
        EXPECT_EQ(log.Count(c.type, c.line), 1) << c.key;
        // The count of errors is checked for the Info cases too, so a harmless absence may not log
        // an Error beside its Info line.
        EXPECT_EQ(log.Count(LogType::Error), c.type == LogType::Error ? 1 : 0) << c.key;
    }
    // A null pointer is written as the JSON text null, so the key exists, unlike Save_missing.
    EXPECT_EQ(store().GetString("Save_null"), "null");
    EXPECT_EQ(store().GetString("Save_corrupt"), R"({"item":"gem","count":)");  // left as it was
}

// Masking touches the log alone: the store and the reader still get the full value. The mask keeps
// the length, which helps when looking into a problem.
TEST_F(PrefsUtilTest, SecretValuesAreMaskedInTheLog) {
    const std::string token = "abcdefghijkl";
    PrefsUtil::WriteString("Login_userToken", token);
    EXPECT_EQ(PrefsUtil::ReadString("Login_userToken"), token);
    EXPECT_EQ(store().GetString("Login_userToken"), token);
    PrefsUtil::WriteInt("Player_UID", 123456);
    PrefsUtil::WriteObject("Login_accountCache", qxtest::Reward{"user@example.com", 2});
    EXPECT_TRUE(PrefsUtil::ReadObject<qxtest::Reward>("Login_accountCache"));

    EXPECT_TRUE(log.Contains("[PrefsUtil WriteString]Key: Login_userToken\n*** (12 chars)"));
    EXPECT_TRUE(log.Contains("[PrefsUtil ReadString]Key: Login_userToken\n*** (12 chars)"));
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteInt]Key: Player_UID\n*** (6 chars)"));
    // The length is that of the JSON text: 9 characters up to the address, 16 for the address, 10
    // up to the count and 2 for the count and brace make 37.
    EXPECT_TRUE(log.Contains("[PrefsUtil ReadObject]Key: Login_accountCache\n*** (37 chars)"));
    // The log was not cleared, so these checks cover all the writes and reads above.
    EXPECT_FALSE(log.Contains(token));
    EXPECT_FALSE(log.Contains("123456"));
    EXPECT_FALSE(log.Contains("example.com"));

    struct Case {
        const char* key;
        bool sensitive;
    };
    // Words are matched whatever their letter case: uid counts here in lower case, and Player_UID
    // was masked above. The false rows guard against masking ordinary settings.
    const Case cases[] = {
        {"Login_uid", true},         {"User_EMAIL", true},      {"Shop_payPalName", true},
        {"Net_sessionId", true},     {"Ads_IDFA", true},        {"Ads_gaid", true},
        {"Bind_mobileNumber", true}, {"Auth_Password", true},   {"Game_level", false},
        {"Sound_volume", false},     {"Common_isOpenVibration", false}, {"RedDotDispatcher_beforeRedDotRecords", false},
        {"Invite_friends", true},
    };
    for (const auto& c : cases) EXPECT_EQ(PrefsUtil::IsSensitiveKey(c.key), c.sensitive) << c.key;
    // The text is six bytes of UTF-8, three for each character, and is reported as 2.
    EXPECT_EQ(PrefsUtil::LogText("Login_token", "\xe4\xbd\xa0\xe5\xa5\xbd"), "*** (2 chars)");  // characters, not bytes
}

// Masking by what a value is: a model's save key carries the account uid and
// its saved record may hold a token, whatever the key's words say.
TEST_F(PrefsUtilTest, PersonalValuesAreMaskedWhateverTheKeySays) {
    // The account must be set before the writes, since its uid is what gets masked inside the
    // keys.
    LoginSession::SetAccount({"98765432"});
    PrefsUtil::WriteObject("M_PlayerModel_98765432", qxtest::Reward{"tk_5f2b9c1d7e3a4b6c8d0e", 3});
    // The value is harmless, but the uid in the key is enough to mask it as well: "blue gem" is
    // logged as 8 characters.
    PrefsUtil::WriteString("Shop_98765432_lastOrder", "blue gem");
    PrefsUtil::WriteString("Profile_contact", "player@example.org");
    PrefsUtil::WriteString("Profile_line", "+44 20 7946 0958");
    PrefsUtil::WriteString("Net_lastReply", R"({"code":0,"token":"x"})");
    // This text and the seven-digit score below are the counterexamples: neither looks personal,
    // so both must stay readable.
    PrefsUtil::WriteString("Game_levelName", "Forest 3");
    PrefsUtil::WriteInt("Game_bestScore", 1234567);
    // The account is dropped once the writes are logged; the checks below read finished lines and
    // no longer need it.
    LoginSession::Reset();

    EXPECT_FALSE(log.Contains("98765432"));
    EXPECT_FALSE(log.Contains("tk_5f2b9c1d7e3a4b6c8d0e"));
    EXPECT_FALSE(log.Contains("example.org"));
    // A group from the middle of the phone number, so masking just its ends would not pass.
    EXPECT_FALSE(log.Contains("7946"));
    EXPECT_FALSE(log.Contains(R"("token":"x")"));
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteObject]Key: M_PlayerModel_***\n*** ("));
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteString]Key: Shop_***_lastOrder\n*** (8 chars)"));
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteString]Key: Game_levelName\nForest 3"));
    EXPECT_TRUE(log.Contains("[PrefsUtil WriteInt]Key: Game_bestScore\n1234567"));
}

// Deleting one key must leave the others, and deleting everything must cover each kind of value.
// The closing counts show that removing an absent key is neither a warning nor an error.
TEST_F(PrefsUtilTest, DeletingKeys) {
    PrefsUtil::WriteInt("A_int", 1);
    PrefsUtil::WriteString("B_text", "x");
    PrefsUtil::WriteObject("C_object", qxtest::Reward{});
    EXPECT_TRUE(PrefsUtil::HasKey("A_int"));

    PrefsUtil::DeleteKey("A_int");
    PrefsUtil::DeleteKey("Never_there");  // silent
    EXPECT_FALSE(PrefsUtil::HasKey("A_int"));
    EXPECT_TRUE(PrefsUtil::HasKey("B_text"));

    PrefsUtil::DeleteAll();
    // A_int was already gone before DeleteAll and must stay gone.
    for (const char* key : {"A_int", "B_text", "C_object"}) EXPECT_FALSE(PrefsUtil::HasKey(key)) << key;
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

}  // namespace
