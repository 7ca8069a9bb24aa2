#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/protocol/ProtocolCatalogue.h"

namespace ProjectApp::Protocol {
namespace {

using ZendricCore::JsonUtil;

struct WireCase {
    const char* what;
    std::function<std::string()> write;
    const char* expected;
};

// Freshly made client messages on the wire: null payloads, payloads made at
// construction and the named defaults.
TEST(ProtocolRecords, FreshClientMessagesCarryTheirDefaults) {
    const std::vector<WireCase> cases = {
        {"heartbeat data is null", [] { return ProtoJson::Write(C2S_heartbeat()); },
         R"({"type":"C2S_heartbeat","data":null})"},
        {"raffle state request data is null", [] { return ProtoJson::Write(C2S_common_raffle_extra_info()); },
         R"({"type":"C2S_common_raffle_extra_info","data":null})"},
        {"special-coin report type PP, detail null", [] { return ProtoJson::Write(C2S_update_spec_coin()); },
         R"({"type":"C2S_update_spec_coin","data":{"type":"PP","change":0.0,"from":null,"detail":null,"conf_pos":null}})"},
        {"counter cnt 1", [] { return ProtoJson::Write(C2S_add_counter()); },
         R"({"type":"C2S_add_counter","data":{"name":null,"cnt":1,"type":null}})"},
        {"redeem history type PP", [] { return ProtoJson::Write(C2S_redeem_history()); },
         R"({"type":"C2S_redeem_history","data":{"type":"PP"}})"},
        {"timer sync ids null asks for all", [] { return ProtoJson::Write(C2S_timer_sync()); },
         R"({"type":"C2S_timer_sync","data":{"ids":null}})"},
        {"clear push types empty list", [] { return ProtoJson::Write(C2S_clear_push()); },
         R"({"type":"C2S_clear_push","data":{"types":[]}})"},
        {"login request: d true, texts null", [] {
             C2S_reg_login m;
             m.data.emplace();
             return ProtoJson::Write(m);
         },
         R"({"type":"C2S_reg_login","data":{"pg":null,"ver_code":0,"info":null,"crypt_info":null,)"
         R"("network_config":null,"conf_hash":null,"d":true,"relogin":false,"game_settings":false,)"
         R"("game_settings_info":null,"extra_fields":null}})"},
        {"info request fields empty list", [] {
             C2S_info m;
             m.data.emplace().fields.push_back(C2S_info::field_basic);
             return ProtoJson::Write(m);
         },
         R"({"type":"C2S_info","data":{"fields":["basic"]}})"},
        {"lucky spin award true", [] {
             C2S_lucky_spin m;
             m.data.emplace();
             return ProtoJson::Write(m);
         },
         R"({"type":"C2S_lucky_spin","data":{"tutorial":0,"award":true,"super_spin":false}})"},
        {"reward control writes the key switch", [] {
             C2S_reward_control m;
             m.data.emplace().switchValue = 1;
             return ProtoJson::Write(m);
         },
         R"({"type":"C2S_reward_control","data":{"switch":1,"game":null}})"},
        {"paypal trial reduction made, no fields", [] { return ProtoJson::Write(C2S_paypaltrial_reduce_time()); },
         R"({"type":"C2S_paypaltrial_reduce_time","data":{}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.write(), c.expected) << c.what;
}

// Texts with a named default read "" when absent or null; the others read
// null, and "" stays distinct from null both ways.
TEST(ProtocolRecords, EmptyTextAndNullAreDistinct) {
    const auto login = ProtoJson::Read<S2C_reg_login>(R"({"type":"S2C_reg_login","data":{"personal":{}}})");
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(login->data->type, "");
    EXPECT_EQ(login->data->ip_country, "");
    EXPECT_EQ(login->data->country, "");
    EXPECT_FALSE(login->data->uid.has_value());
    ASSERT_TRUE(login->data->personal);
    EXPECT_EQ(login->data->personal->nick, "");
    EXPECT_FALSE(login->data->personal->firebase_token.has_value());
    EXPECT_FALSE(login->data->update.has_value());

    const auto nulls = JsonUtil::FromJson<Personal>(R"({"nick":null,"firebase_token":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->nick, "");
    EXPECT_FALSE(nulls->firebase_token.has_value());

    const auto empties = JsonUtil::FromJson<CryptInfo>(R"({"aid":"","uid":null})");
    ASSERT_TRUE(empties);
    ASSERT_TRUE(empties->aid.has_value());
    EXPECT_EQ(*empties->aid, "");
    EXPECT_FALSE(empties->uid.has_value());
    EXPECT_EQ(JsonUtil::ToJson(*empties),
              R"({"aid":"","rc":null,"umid":null,"idfa":null,"hash":null,"uid":null})");

    EXPECT_EQ(JsonUtil::ToJson(Update()), R"({"must":false,"ver":"","pg":"","log":"","url":null,"md5":null})");
    EXPECT_EQ(JsonUtil::ToJson(InviteTask()),
              R"({"id":0,"count":1,"credit":0,"extra_credit":0,"status":"invite"})");
}

struct SampleCase {
    const char* what;
    std::function<std::optional<std::string>(const std::string&)> readAndWrite;
    std::string sample;
};

template <typename Message>
std::optional<std::string> ReadWriteMessage(const std::string& text) {
    const auto m = ProtoJson::Read<Message>(text);
    if (!m) return std::nullopt;
    EXPECT_EQ(m->GetJson(), text);
    return ProtoJson::Write(*m);
}

template <typename Message>
std::optional<std::string> ReadWriteClient(const std::string& text) {
    const auto m = JsonUtil::FromJson<Message>(text);
    if (!m) return std::nullopt;
    return ProtoJson::Write(*m);
}

// Full samples, every member present in declaration order: reading and
// writing back gives the same text.
TEST(ProtocolRecords, FullSamplesRoundTrip) {
    const std::string personal =
        R"({"mobile":"+15550001","invited":1,"firebase_token":"tok","redeem_cnt":2,"sex":"f","nick":"Ann",)"
        R"("redeem_email":"r@x.io","email":"e@x.io","icon":"http://i/1.png"})";
    const std::string basic =
        R"({"lucky_spin":{"left":1,"inc_time":2,"left_add":3},"reward_video":{"left":4,"inc_time":5,"left_add":6},)"
        R"("freechest":{"time":7,"credit":8},"app_promo_tasks":[{"name":"a","state":1,"NotAcceptedState":0,)"
        R"("StartedState":1,"FinishedState":2}],"daily_check_in":{"day":3,"next_time":99},"credit":120,)"
        R"("USD":1.5,"SPEC_COIN":{"PP":2.25,"GP":0.5},"IDP":0.75,"gifts_switch":true,)"
        R"("REDEEM_INVITEs":{"INVITE":[{"id":1,"price":2,"cnt":3}]}})";
    const std::string invite =
        R"({"code":"ABC","count":2,"credit":10,"friends":["u1","u2"],"history":[{"time":1.5,"uid":"u1"}],)"
        R"("tasks":{"reset_time":5,"count":1,"tasks":[{"id":1,"count":3,"credit":4,"extra_credit":5,"status":"done"}]}})";
    const std::string wakeup =
        R"({"can_wakeup":true,"summary":{"count":5,"credit":6,"total":7,"pending":2,"active":3}})";
    const std::string info =
        R"({"invite":)" + invite + R"(,"invite_wakeup":)" + wakeup + R"(,"basic":)" + basic +
        R"(,"personal":)" + personal +
        R"(,"paypal_trial":{"is_got":false,"last_ad_time":1,"today_watchad_cnt":2,"valid_online_time":3,)"
        R"("last_beat_time":4},"gifts":[{"id":"g","time":1,"status":2,"country":"US","provider":"p","type":"t",)"
        R"("currency":"USD","amount":5.5,"credit":6}],"redeem_cashes":[{"time":1,"status":2,"diamond":3,"USD":4.5,)"
        R"("amount":5.5,"country":"US","currency":"USD"}],"rank_commision":[{"uid":"u","nick":"n","icon":"i",)"
        R"("commission":3,"pending_commission":{"a":1,"b":2}}],"SPEC_COINs":{},"SPEC_COIN_records":{"PP":{)"
        R"("switch_open":true,"switch_cnt":1,"switch_coins":2.5,"friend_cnt":3,"friends":[{"uid":"f","nick":"F",)"
        R"("icon":"i","type":1}],"pre_friend_cnt":1,"pre_friends":[{"uid":"p","nick":"P","icon":"j","type":2}]}},)"
        R"("credits":[{"id":1,"time":2,"from":"task","change":3,"amount":4}],)"
        R"("redeem_spec_coin_history":[{"type":"PP","item_id":1,"time":2,"amount":3.5}]})";
    const std::string conf =
        R"({"lucky_spin":{"max":3,"awards":[{"type":"credit","amount":5}]},"reward_video":{"max":10},)"
        R"("app_promo_tasks":[{"name":"n","icon":"i","title":"t","content":"c","reward":5,"pg":"p","type":"y",)"
        R"("keyword":"k","url":"u"}],"daily_check_in":{"days":7,"awards":[{"credit":1}]},"share_links":{)"
        R"("facebook":"f","gplus":"g","instagram":"i","youtube":"y","more":"m","whatsapp":"w"},"redeem_cash":{)"
        R"("country":"BR","currency":"BRL","currency_code":"R$","diamond_rate":0.5,"USD_rate":5.25,)"
        R"("min_amount":1.0,"max_amount":100.0},"invite":{"credit":1,"USD":0.5,"invited_credit":2},)"
        R"("ads":[1,{"a":"b"}],"ads_icon":3,"ads_new":{"x":[true,null]},"client":{"task_center":{"orders":["a"]},)"
        R"("interstitial_time_interval":30,"ad_limit":{"max":4}},"reward":[{"number":1,"type":2,"value":3,)"
        R"("probability":0.25}],"shop":[{"price":10,"tickets":1}],"daily_free":1,"sale_rate":1.5,"sale_max":8.0,)"
        R"("ad_cnt":2,"ad_wait_time":30,"paypal_trial":{"ads_cooldown_time":1,"ads_daily_limit":2,)"
        R"("ads_cooling_time_threshold":0.5,"ads_reduce_time":1.5,"first_redeem_usd":3,"require_friends_count":4,)"
        R"("require_online_time":2.5},"spec_coins":{"PP":{"switch_limit":1.5,"switch_max":50.0,"day_limit":2,)"
        R"("switch_pre":{"friends":3},"each_coins":0.5}},"modules_conf":{"enable_funs":false},"adjust_event":"e"})";
    const std::string regLogin =
        R"({"type":"S2C_reg_login","err":"","data":{"type":"t","invite_count":1,"must_delay":2.5,"uid":"u-1",)"
        R"("login_cnt":3,"login_days":2,"ip_country":"US","country":"CA","rc":"r","rating_ui":"ru",)"
        R"("update":{"must":true,"ver":"1.2","pg":"com.x","log":"fix","url":"http://u","md5":"m"},"ui":"x",)"
        R"("unlock_game":"g","b":true,"invite_code":"IC","now":1700000000,"reg_time":1690000000,"basic":)" +
        basic + R"(,"personal":)" + personal +
        R"(,"preferences":{"coin":5,"data_ver":7},"game_data":{"lv":[1,2]},"gifts_credit_exchange_rate":100.0,)"
        R"("tz":-3.5,"need_app_list":true,"invite_wakeup":)" + wakeup + R"(,"conf_hash":"h","conf":)" + conf +
        R"(,"game_settings_url":"http://s","game_settings_info":{"hash":"gh","zip":"z","cur_ver":1,"latest_ver":2},)"
        R"("extra_fields":)" + info + R"(,"daily_sign_in":{"credits":[1,2],"days":3,"extra_days":[4],"extra_gots":[5]}}})";

    const std::vector<SampleCase> cases = {
        {"login reply", ReadWriteMessage<S2C_reg_login>, regLogin},
        {"player information", ReadWriteMessage<S2C_info>,
         R"({"type":"S2C_info","err":"","data":)" + info + "}"},
        {"login request", ReadWriteClient<C2S_reg_login>,
         R"({"type":"C2S_reg_login","data":{"pg":"com.x","ver_code":12,"info":{"pg":"com.x","ver":"1.0",)"
         R"("ver_code":12,"sdk_int":30,"lang":"en","dev_fac":"F","dev_model":"M","network":"wifi",)"
         R"("resolution":"720x1280","channel":"gp","imsi":"i","tz":-5,"os_ver":"11"},"crypt_info":{"aid":"a",)"
         R"("rc":null,"umid":"m","idfa":"f","hash":"h","uid":null},"network_config":["Proxy","VPN"],)"
         R"("conf_hash":null,"d":false,"relogin":true,"game_settings":true,"game_settings_info":{"hash":null,)"
         R"("zip":true},"extra_fields":["invite_wakeup","invite"]}})"},
        {"raffle state", ReadWriteMessage<S2C_common_raffle_extra_info>,
         R"({"type":"S2C_common_raffle_extra_info","err":"","data":{"ticket":3,"rank":1,"progress":0.5,)"
         R"("is_free":1,"reveal_time":17000000000,"now":16999999999,"last_reward":1,"credit":5,"USDs":2,)"
         R"("reward_type":2,"probability":{"reward1":0.5,"reward2":0.25,"reward3":0.125},"last_ad_buy_time":4,)"
         R"("ad_lefts":2,"cur_buy_cnt0":1,"cur_buy_cnt1":2,"cur_buy_cnt2":3}})"},
        {"raffle history", ReadWriteMessage<S2C_common_raffle_history>,
         R"({"type":"S2C_common_raffle_history","err":"","data":{"history":[{"NO":7,"name":"W","icon":"i",)"
         R"("country":"US","revealed_time":5,"ticket":2,"price":9}]}})"},
        {"broadcast", ReadWriteMessage<S2C_broadcast>,
         R"({"type":"S2C_broadcast","err":"","data":{"pri":2,"msg":{"def":"hi","FR":"salut","BR":"oi"},"pg":"p"}})"},
        {"timer sync", ReadWriteMessage<S2C_timer_sync>,
         R"({"type":"S2C_timer_sync","err":"","data":{"min_timeout":60,"max_count":20,"timers":[{"id":"t1",)"
         R"("timeout":100,"elapsed":5,"data":{"tag":"shop","data":{"k":[1,"x"]}}}]}})"},
        {"timer end", ReadWriteMessage<S2C_timer_out>,
         R"({"type":"S2C_timer_out","err":"","data":{"id":"t1","timeout":9,"data":{"tag":"a","data":3}}})"},
        {"cash change with positions", ReadWriteClient<C2S_update_usd>,
         R"({"type":"C2S_update_usd","data":{"change":-0.5,"from":"Task_3_daily","conf_pos":["Task",3,"daily"],)"
         R"("day_limit_conf_pos":["Limit",1,"d"],"total_limit_conf_pos":null}})"},
        {"special-coin balance", ReadWriteMessage<S2C_update_spec_coin>,
         R"({"type":"S2C_update_spec_coin","err":"","data":{"type":"PP","change":1.5,"spec_coin":12.25,)"
         R"("switch_open":true}})"},
        {"friends of the trial", ReadWriteMessage<S2C_friends_info>,
         R"({"type":"S2C_friends_info","err":"","data":{"status":"ok","result":[{"uid":"u","valid_online_time":60,)"
         R"("icon":"i","nick":"n"}]}})"},
        {"gift list", ReadWriteMessage<S2C_gift_list>,
         R"({"type":"S2C_gift_list","err":"","data":{"gift_list":[{"provider":"amazon","gifts":[{"provider":"amazon",)"
         R"("id":1,"currency":"USD","type":"card","credit":100,"amount":5.0,"expire":30}]}]}})"},
        {"redeem history", ReadWriteMessage<S2C_redeem_history>,
         R"({"type":"S2C_redeem_history","err":"","data":{"type":"PP","records":[{"time":1,"status":2,"coins":3.5,)"
         R"("amount":4.5,"country":"US","currency":"USD","redeem_type":"pp"}]}})"},
        {"ranking", ReadWriteMessage<S2C_ranking_v2>,
         R"({"type":"S2C_ranking_v2","err":"","data":{"name":"max_score","season":"s1","cur_season_time":1,)"
         R"("next_season_time":2,"cur_season":{"num":"3","ranking":[{"score":9,"num":1,"name":"a","change_num":0,)"
         R"("icon":"i","sub_score":2,"uid":"u"}],"personal_ranking":null},"pre_season":{"num":"2","ranking":[]}}})"},
        {"player-record upload", ReadWriteClient<C2S_preferences>,
         R"({"type":"C2S_preferences","data":{"coin":"12345678901234567890","data_ver":8,"tasks":[{"id":1}]}})"},
        {"user events", ReadWriteClient<C2S_user_event>,
         R"({"type":"C2S_user_event","data":{"session_time":5,"events":[{"e":"open","times":2}]}})"},
        {"push", ReadWriteClient<C2S_push>,
         R"({"type":"C2S_push","data":{"type":"daily","content":"c","title":null,"start":10,"end":20,"interval":5}})"},
        {"unlogined notice of any shape", ReadWriteMessage<S2C_unlogined>,
         R"({"type":"S2C_unlogined","err":"x","data":[1,"two",{"3":null}]})"},
    };
    for (const auto& c : cases) {
        const auto written = c.readAndWrite(c.sample);
        ASSERT_TRUE(written) << c.what;
        EXPECT_EQ(*written, c.sample) << c.what;
    }
}

TEST(ProtocolRecords, ConfigurationReadsAsTheClientUsesIt) {
    const auto absent = JsonUtil::FromJson<Conf>("{}");
    ASSERT_TRUE(absent);
    EXPECT_TRUE(absent->FeatureModulesEnabled());
    EXPECT_TRUE(JsonUtil::FromJson<Conf>(R"({"modules_conf":{}})")->FeatureModulesEnabled());
    EXPECT_FALSE(JsonUtil::FromJson<Conf>(R"({"modules_conf":{"enable_funs":false}})")->FeatureModulesEnabled());

    const auto shapes = JsonUtil::FromJson<Conf>(
        R"({"ads":{"a":[1,2]},"ads_icon":[true],"ads_new":7,"adjust_event":"e","client":{"ad_limit":[{"n":1}]}})");
    ASSERT_TRUE(shapes);
    EXPECT_EQ(shapes->ads.Dump(), R"({"a":[1,2]})");
    EXPECT_EQ(shapes->ads_icon.Dump(), "[true]");
    EXPECT_EQ(shapes->ads_new.Dump(), "7");
    EXPECT_EQ(shapes->adjust_event.Dump(), "\"e\"");
    ASSERT_TRUE(shapes->client);
    EXPECT_EQ(shapes->client->ad_limit.Dump(), R"([{"n":1}])");
    EXPECT_TRUE(shapes->client->ad_limit.IsArray());

    const auto noOrders = JsonUtil::FromJson<TaskCenter>(R"({"orders":null})");
    ASSERT_TRUE(noOrders);
    EXPECT_TRUE(noOrders->orders.empty());
    EXPECT_EQ(JsonUtil::ToJson(*noOrders), R"({"orders":[]})");
}

TEST(ProtocolRecords, PlayerInformationSections) {
    for (const char* shape : {"[1,2]", "5", "\"x\"", R"({"PP":{"a":1}})", "null"}) {
        const auto info = ProtoJson::Read<S2C_info>(std::string(R"({"type":"S2C_info","data":{"SPEC_COINs":)") +
                                                    shape + "}}");
        ASSERT_TRUE(info && info->data) << shape;
    }

    const auto onlyCommission = ProtoJson::Read<S2C_info>(
        R"({"type":"S2C_info","data":{"rank_commision":[{"uid":"u","pending_commission":{"d1":5}}]}})");
    ASSERT_TRUE(onlyCommission && onlyCommission->data);
    const S2C_info_data& d = *onlyCommission->data;
    ASSERT_TRUE(d.rank_commision && d.rank_commision->size() == 1u);
    EXPECT_EQ((*d.rank_commision)[0].pending_commission->at("d1"), 5);
    EXPECT_FALSE(d.basic || d.personal || d.invite || d.invite_wakeup || d.paypal_trial || d.gifts ||
                 d.redeem_cashes || d.SPEC_COIN_records || d.credits || d.redeem_spec_coin_history);

    const std::string gift =
        R"({"id":"g","time":"2024/01/02 03:04:05","status":1,"country":"US","provider":"p","type":"t",)"
        R"("currency":"USD","amount":2.5,"credit":3})";
    const auto giftItem = JsonUtil::FromJson<GiftRecordItemData>(gift);
    ASSERT_TRUE(giftItem);
    EXPECT_EQ(JsonUtil::ToJson(*giftItem), gift);
    EXPECT_FALSE(JsonUtil::FromJson<GiftRecordData>(gift, nullptr));
    EXPECT_EQ(JsonUtil::ToJson(CashRecordItemData()),
              R"({"time":null,"status":0,"diamond":0,"USD":0.0,"amount":0.0,"country":null,"currency":null})");

    const auto friendItem = JsonUtil::FromJson<FriendItem>(R"({"type":2})");
    ASSERT_TRUE(friendItem);
    EXPECT_EQ(friendItem->type, SpecCoinRedeenItemType::preFriend);
}

TEST(ProtocolRecords, ServerErrorWithoutDataIsStillAMessage) {
    const std::string raw = R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY"})";
    const auto reply = ProtoJson::Read<S2C_reg_login>(raw);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->err, "RELOGIN MUST DELAY");
    EXPECT_FALSE(reply->data.has_value());
    EXPECT_EQ(reply->GetJson(), raw);
    EXPECT_EQ(reply->sequenceNumber, 0);
    EXPECT_EQ(ProtoJson::Write(*reply), R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":null})");
}

TEST(ProtocolRecords, ExtraMembersAreIgnoredAndTheTypeStaysTheClassName) {
    const auto beat = ProtoJson::Read<S2C_heartbeat>(
        R"({"type":"S2C_other","data":{"time":1700000000,"zone":"x"},"extra":{"deep":[1]}})");
    ASSERT_TRUE(beat && beat->data);
    EXPECT_EQ(beat->data->time, 1700000000);
    EXPECT_EQ(beat->type, "S2C_heartbeat");
}

TEST(ProtocolRecords, MessageOperations) {
    Personal personal;
    personal.nick = "Ann";
    personal.icon = "i";
    personal.sex = "f";
    personal.mobile = "m";
    personal.email = "e";
    C2S_set_personal copyAll;
    copyAll.SetData(personal);
    EXPECT_EQ(ProtoJson::Write(copyAll),
              R"({"type":"C2S_set_personal","data":{"nick":"Ann","icon":"i","sex":"f","mobile":"m","email":"e",)"
              R"("firebase_token":null}})");

    C2S_set_personal tokenOnly;
    tokenOnly.data.emplace().firebase_token = "tok";
    EXPECT_EQ(ProtoJson::Write(tokenOnly),
              R"({"type":"C2S_set_personal","data":{"nick":null,"icon":null,"sex":null,"mobile":null,"email":null,)"
              R"("firebase_token":"tok"}})");

    C2S_ranking_v2 ranking;
    ranking.InitData(RankingScope::PersonalOnly);
    EXPECT_EQ(ProtoJson::Write(ranking),
              R"({"type":"C2S_ranking_v2","data":{"name":"max_score","season":null,"personal_only":true,"cnt":0}})");
}

}  // namespace
}  // namespace ProjectApp::Protocol
