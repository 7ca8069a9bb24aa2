/*
 * Supplies records with known contents together with the exact JSON text they map to, so that
 * writing and reading can be checked against one fixed pair. The field lists give each member its
 * name in the text and its place there. The filled record and its text describe the same data and
 * have to be changed together.
 */
#pragma once
// Record types shared by the JSON and stored-preferences tests: one of every
// member kind the mapping supports.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/json/DateTime.h"
#include "framework/util/json/JsonRecord.h"

namespace qxtest {

// Written as its number, so Gold appears as 2 in the sample text and renumbering would change the
// JSON.
enum class Tier : int { Bronze = 0, Silver = 1, Gold = 2 };

struct Reward {
    std::string item;
    // Not zero, so a test can tell a default that was kept from a value that was cleared.
    int count = 1;
    ZC_JSON_RECORD(Reward, item, count);
};

struct Profile {
    bool vip = false;
    int level = 0;
    int64_t coins = 0;
    float ratio = 0;
    double balance = 0;
    std::string name;
    Tier tier = Tier::Bronze;
    ZendricCore::DateTime lastLogin;
    std::optional<int> bonus;
    std::vector<int> history;
    std::map<std::string, int> counters;
    // The keys become texts in JSON but keep their numeric order: "2" comes before "10", which
    // sorting as text would reverse.
    std::map<int, std::string> titles;
    Reward reward;
    std::shared_ptr<Reward> extra;

    static constexpr auto JsonFields = std::make_tuple(
        ZendricCore::JsonField("vip", &Profile::vip), ZendricCore::JsonField("level", &Profile::level),
        ZendricCore::JsonField("coins", &Profile::coins), ZendricCore::JsonField("ratio", &Profile::ratio),
        ZendricCore::JsonField("balance", &Profile::balance), ZendricCore::JsonField("name", &Profile::name),
        ZendricCore::JsonField("tier", &Profile::tier), ZendricCore::JsonField("lastLogin", &Profile::lastLogin),
        ZendricCore::JsonField("bonus", &Profile::bonus), ZendricCore::JsonField("history", &Profile::history),
        ZendricCore::JsonField("counters", &Profile::counters), ZendricCore::JsonField("titles", &Profile::titles),
        ZendricCore::JsonField("reward", &Profile::reward), ZendricCore::JsonField("extra", &Profile::extra));
};

// The members of the base come first, so guild ends the text.
struct PlayerProfile : Profile {
    std::string guild;
    ZC_JSON_DERIVED_RECORD(PlayerProfile, Profile, guild);
};

// A filled record and its exact compact text.
inline PlayerProfile SampleProfile() {
    PlayerProfile p;
    p.vip = true;
    p.level = 7;
    p.coins = 9007199254740993;  // 2^53 + 1: not representable as a double
    // The nearest float to 0.1 is not exactly 0.1, yet the text has to be the short 0.1 and not
    // the digits of its double value.
    p.ratio = 0.1f;
    p.balance = 2.5;
    p.name = "Zo\xc3\xab \"q\"\n";
    p.tier = Tier::Gold;
    p.lastLogin = {2021, 3, 5, 14, 7, 9};
    p.history = {3, 1, 2};
    p.counters = {{"a", 1}, {"b", 2}};
    p.titles = {{2, "two"}, {10, "ten"}};
    p.reward = {"gem", 3};
    p.guild = "Owls";
    return p;
}

inline const char* SampleProfileJson() {
    // The unset bonus and extra are written as null, not left out. The name has an ordinary
    // literal because raw strings do not turn hex escapes into bytes.
    return R"({"vip":true,"level":7,"coins":9007199254740993,"ratio":0.1,"balance":2.5,)"
           "\"name\":\"Zo\xc3\xab \\\"q\\\"\\n\","
           R"("tier":2,"lastLogin":"2021-03-05 14:07:09","bonus":null,"history":[3,1,2],)"
           R"("counters":{"a":1,"b":2},"titles":{"2":"two","10":"ten"},"reward":{"item":"gem","count":3},)"
           R"("extra":null,"guild":"Owls"})";
}

}  // namespace qxtest
