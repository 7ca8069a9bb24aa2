/*
 * Checks the mapping between C++ records and JSON text: exact output, reading back, number ranges,
 * reasons for refusal, free-form documents, conversion between records, date-time texts and
 * logging. Many tests run a table of cases, where an expected reason is looked for as a part of
 * the message. A read that fails returns an empty optional and puts the reason in the string it
 * was given, while one that succeeds leaves that string empty. The tests at the end use a fixture
 * because they inspect the log.
 */
#include "framework/util/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>

#include "framework/core/LogUtil.h"
#include "framework/util/json/DateTime.h"
#include "framework/util/json/ObjectSerializer.h"
#include "support/FrameworkTest.h"
#include "JsonTestRecords.h"

using namespace ZendricCore;
using qxtest::PlayerProfile;
using qxtest::Profile;
using qxtest::Reward;

namespace {

// Narrow signed, unsigned and 64-bit integers next to both floating widths, so that each kind of
// range limit can be reached.
struct Numbers {
    int8_t small = 0;
    uint32_t count = 0;
    int64_t big = 0;
    float f = 0;
    double d = 0;
    ZC_JSON_RECORD(Numbers, small, count, big, f, d);
};

struct Message {
    // Starts at -1 so that a 0 read from the text can be told from a member that was never read.
    int code = -1;
    JsonValue data;
    ZC_JSON_RECORD(Message, code, data);
};

struct Summary {
    std::string name;
    int level = 0;
    // Profile has no member of this name, so the default must survive a conversion from it.
    std::string note = "kept";
    ZC_JSON_RECORD(Summary, name, level, note);
};

struct TinyLevel {
    // Narrower than the level of Summary, so a value that fits there can be out of range here.
    int8_t level = 0;
    ZC_JSON_RECORD(TinyLevel, level);
};

struct Link {
    int id = 0;
    // May lead back to an earlier link; such a ring of shared pointers is not freed until one of
    // them is reset.
    std::shared_ptr<Link> next;
    ZC_JSON_RECORD(Link, id, next);
};

// The text without the whitespace outside strings.
std::string WithoutWhitespace(const std::string& json) {
    std::string out;
    // Spaces inside a string are content and must stay, so the loop tracks whether it is in one.
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            // A backslash takes the next character along with it, so the escaped quotes around q
            // in the sample name do not end the string and upset the tracking for the rest of the
            // text.
            if (c == '\\' && i + 1 < json.size()) {
                out += json[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out += c;
        }
    }
    return out;
}

TEST(JsonUtil, WritesTheExactCompactTextAndReadsItBack) {
    const PlayerProfile p = qxtest::SampleProfile();
    const std::string json = JsonUtil::ToJson(p);
    EXPECT_EQ(json, qxtest::SampleProfileJson());
    EXPECT_EQ(JsonUtil::ToRawJson(p), json);

    std::string error = "stale";
    const std::optional<PlayerProfile> back = JsonUtil::FromJson<PlayerProfile>(json, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(error, "");
    EXPECT_TRUE(back->vip);
    // A detour through double would give 9007199254740992 here, one less than the value written.
    EXPECT_EQ(back->coins, p.coins);
    EXPECT_EQ(back->ratio, 0.1f);
    EXPECT_EQ(back->name, p.name);
    EXPECT_EQ(back->tier, qxtest::Tier::Gold);
    EXPECT_EQ(back->lastLogin, p.lastLogin);
    EXPECT_FALSE(back->bonus);
    EXPECT_EQ(back->titles, p.titles);
    EXPECT_EQ(back->reward.item, "gem");
    EXPECT_FALSE(back->extra);
    EXPECT_EQ(back->guild, "Owls");
    // Writing the record again also covers the members not compared one by one, such as level and
    // balance.
    EXPECT_EQ(JsonUtil::ToJson(*back), json);

    // Set optional and pointer members write their values and read back.
    PlayerProfile q = p;
    // Zero is a set value, so it must be written as 0 and not as the null of an empty optional.
    q.bonus = 0;
    q.extra = std::make_shared<Reward>(Reward{"key", 2});
    const std::string qJson = JsonUtil::ToJson(q);
    EXPECT_NE(qJson.find(R"("bonus":0,)"), std::string::npos);
    EXPECT_NE(qJson.find(R"("extra":{"item":"key","count":2})"), std::string::npos);
    const auto qBack = JsonUtil::FromJson<PlayerProfile>(qJson);
    ASSERT_TRUE(qBack && qBack->bonus && qBack->extra);
    EXPECT_EQ(*qBack->bonus, 0);
    EXPECT_EQ(qBack->extra->item, "key");
}

TEST(JsonUtil, IndentedTextDiffersOnlyInWhitespace) {
    const PlayerProfile p = qxtest::SampleProfile();
    const std::string compact = JsonUtil::ToJson(p);
    const std::string indented = JsonUtil::ToJsonIndented(p);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    // Each level is indented by two spaces and a space follows the colon.
    EXPECT_NE(indented.find("\n  \"vip\": true,"), std::string::npos);
    EXPECT_EQ(WithoutWhitespace(indented), compact);
}

TEST(JsonUtil, NullAndEmptyObjects) {
    EXPECT_EQ(JsonUtil::ToJson(nullptr), "null");
    EXPECT_EQ(JsonUtil::ToJson(std::shared_ptr<Reward>()), "null");
    EXPECT_EQ(JsonUtil::ToJson(std::optional<Reward>()), "null");

    std::string error = "stale";
    // Both reads below return nothing, so only the error tells them apart: it is emptied for a
    // null document and filled for an empty text, which is not valid JSON.
    EXPECT_FALSE(JsonUtil::FromJson<Reward>("null", &error));
    EXPECT_EQ(error, "");  // nothing, and no failure
    EXPECT_FALSE(JsonUtil::FromJson<Reward>("", &error));
    EXPECT_NE(error, "");
}

TEST(JsonUtil, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The members come in another order than in the record, so they must be matched by name. A
    // null is accepted for the text, list, pointer and optional members and leaves them empty.
    const auto r = JsonUtil::FromJson<PlayerProfile>(
        R"({"guild":"X","unknown":{"deep":[1,{"a":null}]},"reward":{"item":"gem"},"level":3,)"
        R"("name":null,"history":null,"extra":null,"bonus":null})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->guild, "X");
    EXPECT_EQ(r->level, 3);
    EXPECT_EQ(r->reward.item, "gem");
    EXPECT_EQ(r->reward.count, 1);  // the member's own default
    EXPECT_EQ(r->name, "");
    EXPECT_TRUE(r->history.empty());
    EXPECT_EQ(r->lastLogin, DateTime{});
    EXPECT_FALSE(r->vip);
}

TEST(JsonUtil, NumberRules) {
    struct Case {
        const char* json;
        bool ok;
        const char* errorPart;
    };
    // Both ends of each integer range are allowed: small takes 127 and -128 but refuses 128, and a
    // count of -1 is refused instead of wrapping to 4294967295. The number 9223372036854775808 is
    // 2^63, one above the largest int64_t. A value such as 1e39 fits a double but exceeds the
    // largest float, about 3.4e38. Unlike a text member, a plain number does not accept null.
    const Case cases[] = {
        {R"({"small":127,"count":4294967295,"big":-9223372036854775808})", true, ""},
        {R"({"small":-128,"big":9223372036854775807})", true, ""},
        {R"({"small":3.0,"count":1e3})", true, ""},  // numbers without a fraction are integers
        {R"({"small":128})", false, "$.small: integer out of range [-128, 127]"},
        {R"({"count":-1})", false, "$.count: integer out of range [0, 4294967295]"},
        {R"({"count":4294967296})", false, "$.count: integer out of range"},
        {R"({"big":9223372036854775808})", false, "$.big: integer out of range"},
        {R"({"big":1e19})", false, "$.big: integer out of range"},
        {R"({"small":2.5})", false, "$.small: expected an integer, got a number with a fraction"},
        {R"({"small":"5"})", false, "$.small: expected an integer, got a text"},
        {R"({"small":true})", false, "$.small: expected an integer, got a boolean"},
        {R"({"small":null})", false, "$.small: expected an integer, got null"},
        {R"({"f":1e39})", false, "$.f: number out of the range of a float"},
        {R"({"d":"1.5"})", false, "$.d: expected a number, got a text"},
        {R"({"f":7,"d":-0.25})", true, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto r = JsonUtil::FromJson<Numbers>(c.json, &error);
        EXPECT_EQ(r.has_value(), c.ok) << c.json;
        if (c.ok) {
            EXPECT_EQ(error, "") << c.json;
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
        }
    }
    // The first case is read again to check the values themselves, since the loop only sees that
    // they are accepted.
    const auto limits = JsonUtil::FromJson<Numbers>(cases[0].json);
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->count, 4294967295u);
    EXPECT_EQ(limits->big, INT64_MIN);
}

TEST(JsonUtil, FloatingTextsAreShortest) {
    struct Case {
        float f;
        double d;
        const char* json;
    };
    // The text has the fewest digits that still give the same value at the member's own width, so
    // 0.1f and 0.1 are both written 0.1. A whole number keeps its .0, and an exponent has a sign
    // and at least two digits, as in e-07. The rows include the largest float, 3.4028235e38, and
    // the smallest positive double, 5e-324.
    const Case cases[] = {
        {0.1f, 0.1, R"({"small":0,"count":0,"big":0,"f":0.1,"d":0.1})"},
        {1.0f, 1.0, R"({"small":0,"count":0,"big":0,"f":1.0,"d":1.0})"},
        {3.4028235e38f, 1e300, R"({"small":0,"count":0,"big":0,"f":3.4028235e+38,"d":1e+300})"},
        {-1.5e-7f, 5e-324, R"({"small":0,"count":0,"big":0,"f":-1.5e-07,"d":5e-324})"},
    };
    for (const auto& c : cases) {
        Numbers n;
        n.f = c.f;
        n.d = c.d;
        EXPECT_EQ(JsonUtil::ToJson(n), c.json);
        const auto back = JsonUtil::FromJson<Numbers>(c.json);
        ASSERT_TRUE(back) << c.json;
        // Compared exactly, because a tolerance would hide a digit lost in the text.
        EXPECT_EQ(back->f, c.f);
        EXPECT_EQ(back->d, c.d);
    }
    // Values JSON numbers cannot hold travel as texts.
    Numbers n;
    n.f = NAN;
    n.d = -INFINITY;
    const std::string json = JsonUtil::ToJson(n);
    EXPECT_EQ(json, R"({"small":0,"count":0,"big":0,"f":"NaN","d":"-Infinity"})");
    // These special texts are accepted for floating members, although an ordinary number in
    // quotes, such as "1.5", is refused.
    const auto back = JsonUtil::FromJson<Numbers>(json);
    ASSERT_TRUE(back);
    // NaN is not equal to itself, so it cannot be compared with ==.
    EXPECT_TRUE(std::isnan(back->f));
    EXPECT_EQ(back->d, -INFINITY);
}

TEST(JsonUtil, BadTextGivesNothingAndTheReason) {
    struct Case {
        const char* json;
        const char* errorPart;
    };
    // Named here because the table keeps a plain pointer into it, so the string must live as long
    // as the table.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    // A reason starts with the path to the bad value: $ is the document, a dot leads to a member,
    // and brackets hold an array position counted from 0 or a quoted map key. In [1,"a"] the text
    // is therefore at $.history[1]. Types are not converted, so 1 is no boolean, and a date has to
    // exist in the calendar, which 30 February does not.
    const Case cases[] = {
        {R"({"level":)", "parse error"},
        {R"({"level":1} x)", "parse error"},
        {"{\"name\":\"\xff\"}", "parse error"},  // not UTF-8
        {"[1]", "$: expected an object, got an array"},
        {R"({"reward":{"count":"x"}})", "$.reward.count: expected an integer, got a text"},
        {R"({"history":[1,"a"]})", "$.history[1]: expected an integer, got a text"},
        {R"({"titles":{"x":"y"}})", R"($.titles["x"]: expected an integer key)"},
        {R"({"titles":{"1":2}})", R"($.titles["1"]: expected a text, got an integer)"},
        {R"({"counters":[1]})", "$.counters: expected an object, got an array"},
        {R"({"lastLogin":"2021-02-30 00:00:00"})", R"($.lastLogin: expected a date-time text)"},
        {R"({"vip":1})", "$.vip: expected a boolean, got an integer"},
        {R"({"extra":{"count":1.5}})", "$.extra.count: expected an integer, got a number with a fraction"},
        {deep.c_str(), "nesting deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(JsonUtil::FromJson<PlayerProfile>(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
    }
    // The parse error points at the place and does not echo the text.
    std::string error;
    EXPECT_FALSE(JsonUtil::FromJson<Reward>(R"({"item":secretvalue})", &error));
    // The brace is column 1, the quoted name fills columns 2 to 7 and the colon is column 8, so
    // the bad word begins at 9.
    EXPECT_NE(error.find("column 9"), std::string::npos) << error;
    EXPECT_EQ(error.find("secret"), std::string::npos) << error;
}

TEST(JsonUtil, DocumentsPassThroughUnread) {
    const char* text = R"({"code":0,"data":{"b":[1,{"c":null}],"a":"x\u00e9","n":1.5}})";
    std::string error;
    const auto doc = JsonUtil::ParseJObject(text, &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->Find("code").GetInt64(), 0);
    const JsonView data = doc->Find("data");
    ASSERT_TRUE(data.IsObject());
    EXPECT_EQ(data.KeyAt(0), "b");  // the text's order
    // A member that holds null exists and has a kind, while a name that is not there gives a view
    // that does not exist.
    EXPECT_EQ(data.Find("b")[1].Find("c").kind(), JsonKind::Null);
    EXPECT_FALSE(data.Find("missing").exists());

    const auto m = JsonUtil::FromJObject<Message>(*doc);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, 0);
    // The record carries the whole subtree as it was parsed, without a type for its contents.
    EXPECT_EQ(m->data, data);
    EXPECT_EQ(JsonUtil::ToJson(*m), "{\"code\":0,\"data\":{\"b\":[1,{\"c\":null}],\"a\":\"x\xc3\xa9\",\"n\":1.5}}");

    // The array is valid JSON but not an object, so it is refused; this reason has no $ path in
    // front.
    EXPECT_FALSE(JsonUtil::ParseJObject("[1,2]", &error));
    EXPECT_EQ(error, "expected an object, got an array");
    EXPECT_FALSE(JsonUtil::ParseJObject("{", &error));
    EXPECT_NE(error, "");
}

TEST(JsonUtil, DocumentsAreBuiltInOrderAndCopiedDeeply) {
    JsonValue v = JsonValue::Object();
    v.slot().Add("z").SetInt(1);
    JsonSlot list = v.slot().Add("list");
    list.Append().SetString("a");
    // The largest uint64_t, 2^64 - 1, which neither an int64_t nor a double can hold exactly.
    list.Append().SetUInt(18446744073709551615u);
    v.slot().Set("z").SetBool(false);  // replaces in place
    EXPECT_EQ(v.Dump(), R"({"z":false,"list":["a",18446744073709551615]})");

    JsonValue copy = v;
    copy.slot().Set("extra").SetNull();
    // The member added to the copy must not show up in the original, which keeps its two.
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(copy.size(), 3u);
    JsonValue moved = std::move(copy);
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_TRUE(copy.IsNull());  // a moved-from value reads as null
}

TEST(JsonUtil, ConverterCopiesMembersOfTheSameName) {
    // Members are paired by name: name and level are taken over, and the other members of the
    // source are ignored.
    const auto s = JsonObjectConverter::Convert<Summary>(qxtest::SampleProfile());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, qxtest::SampleProfile().name);
    EXPECT_EQ(s->level, 7);
    EXPECT_EQ(s->note, "kept");

    std::string error;
    // 1000 fits the int it comes from but not the int8_t it goes to, so conversion applies the
    // same range check and path as reading a text.
    EXPECT_FALSE((JsonObjectConverter::Convert<TinyLevel>(Summary{"n", 1000, ""}, &error)));
    EXPECT_EQ(error, "$.level: integer out of range [-128, 127]");
    // A map with text keys can be a source as well, its keys serving as member names.
    EXPECT_FALSE((JsonObjectConverter::Convert<Reward>(std::unordered_map<std::string, int>{{"item", 5}}, &error)));
    EXPECT_EQ(error, "$.item: expected a text, got an integer");
}

TEST(DateTime, TextForm) {
    EXPECT_EQ((DateTime{2021, 3, 5, 14, 7, 9}).ToString(), "2021-03-05 14:07:09");
    // The default is the first day of year 1, the lowest year that can be read back, as year 0 is
    // refused below.
    EXPECT_EQ(DateTime{}.ToString(), "0001-01-01 00:00:00");
    struct Case {
        const char* text;
        bool ok;
    };
    // The form has a fixed width, with two digits for the month, one space in the middle and
    // nothing after the seconds. 29 February is accepted in 2024, a leap year, and refused in
    // 2023.
    const Case cases[] = {
        {"2021-03-05 14:07:09", true},  {"2024-02-29 23:59:59", true},  {"9999-12-31 00:00:00", true},
        {"2023-02-29 00:00:00", false}, {"2021-13-01 00:00:00", false}, {"2021-03-05 24:00:00", false},
        {"2021-3-05 14:07:09", false},  {"2021-03-05T14:07:09", false}, {"2021-03-05 14:07:09Z", false},
        {"0000-01-01 00:00:00", false}, {"", false},
    };
    for (const auto& c : cases) {
        const auto d = DateTime::Parse(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        if (d) {
            EXPECT_EQ(d->ToString(), c.text);
        }
    }
    // The larger unit decides: minute 7 comes before 8 although its seconds are higher, and the
    // end of 2020 comes before 2021 although each smaller field is higher. The extra parentheses
    // keep the macro from splitting its arguments at the commas in the braces.
    EXPECT_LT((DateTime{2021, 3, 5, 14, 7, 9}), (DateTime{2021, 3, 5, 14, 8, 0}));
    EXPECT_LT((DateTime{2020, 12, 31, 23, 59, 59}), (DateTime{2021, 1, 1, 0, 0, 0}));
}

class JsonUtilLogTest : public qxtest::FrameworkTest {};

TEST_F(JsonUtilLogTest, LoggedRecordsPrintAsJson) {
    // The text function and the record type are both registered before the call, because the value
    // travels in a std::any, which hides its type from the logger.
    LogUtil::EnableLog(true, &ObjectSerializer::ToText);
    JsonUtil::RegisterForLogging<Reward>();
    LogUtil::LogObject("[Shop]Reward", std::any(Reward{"gem", 3}));
    EXPECT_TRUE(log.Contains("[Shop]Reward\n{\"item\":\"gem\",\"count\":3}"));
}

TEST_F(JsonUtilLogTest, ACycleOfPointersIsCutAndLogged) {
    auto a = std::make_shared<Link>();
    a->id = 1;
    a->next = std::make_shared<Link>();
    a->next->id = 2;
    // Closes the ring 1, 2, 1, so following next would never reach a null.
    a->next->next = a;
    const std::string json = JsonUtil::ToJson(*a);
    a->next->next.reset();  // break the cycle so both are freed
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text: the ring is written out again and again until the depth limit.
    EXPECT_EQ(json.rfind(R"({"id":1,"next":{"id":2,"next":{"id":1,)", 0), 0u);
    // Where the limit is reached, a null takes the place of the next link, so the text ends.
    EXPECT_NE(json.find(R"("next":null)"), std::string::npos);
    // The whole write logs the cut once.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[JsonUtil]Records nested deeper than 128 levels"), 1);
}

}  // namespace
