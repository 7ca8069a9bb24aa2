// The receive path of the game-server connection, one message at a time, from
// the frame as the socket hands it over to the listener: WSNetMgr's
// ReceiveBinaryMsg (frame decode, one parse of the text, the envelope's type
// read from that tree and the registered reader filling the record from it,
// the decoded text moved into the record), the WSNetDispatcher queue, and its Update delivering
// the message to one listener. The baseline (_Bare) is what a careful caller
// who only wants the document would write: the frame opened with the bare
// library (the kind byte skipped, or LZ4_decompress_safe into a reused
// buffer), the UTF-8 check the path must make too (bench/Utf8Check.h), and
// nlohmann::ordered_json::parse (the type inside JsonValue) of the text. It
// fills no record and queues nothing, so x_bare is what the record, the
// envelope and the queue cost on top of opening and parsing the frame.
//
// Messages (first argument): 0 an S2C_heartbeat, 1 a mid-size S2C_info (every
// section filled, about 1.7 KiB), 2 an S2C_reg_login reply (about 4 KiB). Frame
// kind (second argument): 0 a plain frame, 1 an LZ4 frame. The samples are
// no-log messages (AddNoLogProto), so that no arrival is logged, as on a
// release channel.
//
// Counters of BM_Receive:
//   allocs_per_msg     heap allocations per received message while measured
//   record_allocs      allocations of the record alone: a copy of the parsed
//                      message put in its shared_ptr, as the listener holds it
//                      (its members, its kept JSON text and the control block)
//   extra_allocs       allocs_per_msg minus record_allocs: what the path spends
//                      on top of the record it hands over
//   x_bare             the path's time over the bare parse's, from alternating
//                      batches taken after the timed loop (each of at least
//                      200 us on the thread's CPU clock), the median of the
//                      batch pairs' ratios, so that load from other processes
//                      cancels out. 1.0 is as fast as the bare parse.
// BM_ReadOnly times the reader step alone (ProtoJson::Read into the record),
// with the same allocs_per_msg and x_bare, to show where the path's time goes;
// BM_Receive_Bare carries allocs_per_msg of the bare parse.

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BatchRatio.h"
#include "bench/QuietMain.h"
#include "bench/Utf8Check.h"
#include "engine/scene/Host.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "game/net/WSNetMgr.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"


namespace {

using namespace ZendricCore;
using ProjectApp::WSNetMgr;
namespace Protocol = ProjectApp::Protocol;

const std::string kHeartbeat = R"({"type":"S2C_heartbeat","err":"","data":{"time":1700000123}})";

const std::string kPersonal =
    R"({"mobile":"+15550001","invited":1,"firebase_token":"tok","redeem_cnt":2,"sex":"f","nick":"Ann",)"
    R"("redeem_email":"r@x.io","email":"e@x.io","icon":"http://i/1.png"})";
const std::string kBasic =
    R"({"lucky_spin":{"left":1,"inc_time":2,"left_add":3},"reward_video":{"left":4,"inc_time":5,"left_add":6},)"
    R"("freechest":{"time":7,"credit":8},"app_promo_tasks":[{"name":"a","state":1,"NotAcceptedState":0,)"
    R"("StartedState":1,"FinishedState":2}],"daily_check_in":{"day":3,"next_time":99},"credit":120,)"
    R"("USD":1.5,"SPEC_COIN":{"PP":2.25,"GP":0.5},"IDP":0.75,"gifts_switch":true,)"
    R"("REDEEM_INVITEs":{"INVITE":[{"id":1,"price":2,"cnt":3}]}})";
const std::string kWakeup =
    R"({"can_wakeup":true,"summary":{"count":5,"credit":6,"total":7,"pending":2,"active":3}})";
const std::string kInfoData =
    R"({"invite":{"code":"ABC","count":2,"credit":10,"friends":["u1","u2"],"history":[{"time":1.5,"uid":"u1"}],)"
    R"("tasks":{"reset_time":5,"count":1,"tasks":[{"id":1,"count":3,"credit":4,"extra_credit":5,"status":"done"}]}},)"
    R"("invite_wakeup":)" + kWakeup + R"(,"basic":)" + kBasic + R"(,"personal":)" + kPersonal +
    R"(,"paypal_trial":{"is_got":false,"last_ad_time":1,"today_watchad_cnt":2,"valid_online_time":3,)"
    R"("last_beat_time":4},"gifts":[{"id":"g","time":1,"status":2,"country":"US","provider":"p","type":"t",)"
    R"("currency":"USD","amount":5.5,"credit":6}],"redeem_cashes":[{"time":1,"status":2,"diamond":3,"USD":4.5,)"
    R"("amount":5.5,"country":"US","currency":"USD"}],"rank_commision":[{"uid":"u","nick":"n","icon":"i",)"
    R"("commission":3,"pending_commission":{"a":1,"b":2}}],"SPEC_COINs":{},"SPEC_COIN_records":{"PP":{)"
    R"("switch_open":true,"switch_cnt":1,"switch_coins":2.5,"friend_cnt":3,"friends":[{"uid":"f","nick":"F",)"
    R"("icon":"i","type":1}],"pre_friend_cnt":1,"pre_friends":[{"uid":"p","nick":"P","icon":"j","type":2}]}},)"
    R"("credits":[{"id":1,"time":2,"from":"task","change":3,"amount":4}],)"
    R"("redeem_spec_coin_history":[{"type":"PP","item_id":1,"time":2,"amount":3.5}]})";
const std::string kInfo = R"({"type":"S2C_info","err":"","data":)" + kInfoData + "}";
const std::string kConf =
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
const std::string kRegLogin =
    R"({"type":"S2C_reg_login","err":"","data":{"type":"t","invite_count":1,"must_delay":2.5,"uid":"u-1",)"
    R"("login_cnt":3,"login_days":2,"ip_country":"US","country":"CA","rc":"r","rating_ui":"ru",)"
    R"("update":{"must":true,"ver":"1.2","pg":"com.x","log":"fix","url":"http://u","md5":"m"},"ui":"x",)"
    R"("unlock_game":"g","b":true,"invite_code":"IC","now":1700000000,"reg_time":1690000000,"basic":)" +
    kBasic + R"(,"personal":)" + kPersonal +
    R"(,"preferences":{"coin":5,"data_ver":7},"game_data":{"lv":[1,2]},"gifts_credit_exchange_rate":100.0,)"
    R"("tz":-3.5,"need_app_list":true,"invite_wakeup":)" + kWakeup + R"(,"conf_hash":"h","conf":)" + kConf +
    R"(,"game_settings_url":"http://s","game_settings_info":{"hash":"gh","zip":"z","cur_ver":1,"latest_ver":2},)"
    R"("extra_fields":)" + kInfoData +
    R"(,"daily_sign_in":{"credits":[1,2],"days":3,"extra_days":[4],"extra_gots":[5]}}})";

const std::string& SampleJson(int64_t sample) {
    switch (sample) {
        case 0: return kHeartbeat;
        case 1: return kInfo;
        default: return kRegLogin;
    }
}

const char* SampleName(int64_t sample) {
    switch (sample) {
        case 0: return "S2C_heartbeat";
        case 1: return "S2C_info";
        default: return "S2C_reg_login";
    }
}

engine::Bytes Frame(const std::string& json, int64_t kind) {
    return kind == 0 ? JsonEncryptUtil::BuildPlainFrame(json) : JsonEncryptUtil::BuildLz4Frame(json).value();
}

// A copy of the parsed message in its own shared_ptr: the record as a listener
// holds it. Its allocations are the floor any receive path pays.
template <typename Message>
long RecordAllocations(const std::string& json) {
    const std::optional<Message> parsed = Protocol::ProtoJson::Read<Message>(json);
    if (!parsed) return -1;
    const long before = bench::AllocationCount();
    std::shared_ptr<Protocol::BaseS2CJsonProto> copy = std::make_shared<Message>(*parsed);
    benchmark::DoNotOptimize(copy);
    return bench::AllocationCount() - before;
}

long RecordAllocations(int64_t sample) {
    switch (sample) {
        case 0: return RecordAllocations<Protocol::S2C_heartbeat>(kHeartbeat);
        case 1: return RecordAllocations<Protocol::S2C_info>(kInfo);
        default: return RecordAllocations<Protocol::S2C_reg_login>(kRegLogin);
    }
}

// The baseline: the document only.
void BareParse(const char* text, size_t size) {
    if (!bench::IsUtf8(text, size)) return;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, text + size);
    benchmark::DoNotOptimize(doc);
}
void BareParse(const std::string& json) { BareParse(json.data(), json.size()); }

// The frame opened with the bare library into `buffer`, then parsed: kind 0
// is the text after its kind byte, kind 1 a 4-byte length and an LZ4 block.
void BareOpenAndParse(const engine::Bytes& frame, std::vector<char>& buffer) {
    const auto* bytes = reinterpret_cast<const char*>(frame.data());
    if (frame[0] == 0) {
        BareParse(bytes + 1, frame.size() - 1);
        return;
    }
    int32_t length = 0;
    std::memcpy(&length, bytes + 1, 4);
    if (length <= 0 || static_cast<size_t>(length) > buffer.size()) return;
    const int n = LZ4_decompress_safe(bytes + 5, buffer.data(), static_cast<int>(frame.size() - 5), length);
    if (n == length) BareParse(buffer.data(), static_cast<size_t>(n));
}

// The connection manager with every sample's reader registered and one
// listener for each, on a host of its own; no socket is opened, frames are
// handed to ReceiveBinaryMsg as the channel would.
class ReceivePath {
public:
    explicit ReceivePath(int64_t sample, int64_t kind)
        : json_(SampleJson(sample)), frame_(Frame(json_, kind)) {
        for (const char* name : {"S2C_heartbeat", "S2C_info", "S2C_reg_login"}) net().AddNoLogProto(name);
        net().RegisterS2C<Protocol::S2C_heartbeat>("S2C_heartbeat");
        net().RegisterS2C<Protocol::S2C_info>("S2C_info");
        net().RegisterS2C<Protocol::S2C_reg_login>("S2C_reg_login");
        net().Init();
        dispatcher_ = WSNetDispatcher::Instance();
        dispatcher_->AddListener(SampleName(sample), listener_);
    }
    ~ReceivePath() {
        net().Dispose();
        ResetAllSingletons();
    }
    ReceivePath(const ReceivePath&) = delete;
    ReceivePath& operator=(const ReceivePath&) = delete;

    void Receive() {
        net().ReceiveBinaryMsg(frame_);
        dispatcher_->Update();
    }
    void Bare() { BareOpenAndParse(frame_, buffer_); }
    long delivered() const { return delivered_; }

private:
    static WSNetMgr& net() { return WSNetMgr::Instance(); }
    void OnMessage(const WSNetDispatcher::Message& message) {
        delivered_ += static_cast<long>(message->GetJson().size());
    }

    engine::Host host_;
    std::string json_;
    engine::Bytes frame_;
    std::vector<char> buffer_ = std::vector<char>(1 << 20);
    WSNetDispatcher* dispatcher_ = nullptr;
    long delivered_ = 0;
    WSNetDispatcher::Callback listener_{this, &ReceivePath::OnMessage};
};

double PerIteration(long count, const benchmark::State& state) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
}

void BM_Receive(benchmark::State& state) {
    ReceivePath path(state.range(0), state.range(1));
    path.Receive();  // the first message, which sizes the queue, stays out of the figures
    if (path.delivered() == 0) {
        state.SkipWithError("the sample was not delivered");
        return;
    }
    const long before = bench::AllocationCount();
    for (auto _ : state) path.Receive();
    const double allocs = PerIteration(bench::AllocationCount() - before, state);
    const long record = RecordAllocations(state.range(0));
    state.counters["allocs_per_msg"] = allocs;
    state.counters["record_allocs"] = static_cast<double>(record);
    state.counters["extra_allocs"] = allocs - static_cast<double>(record);
    state.counters["x_bare"] =
        bench::RatioInBatches([&] { path.Receive(); }, [&] { path.Bare(); }, state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SampleJson(state.range(0)).size()));
    state.SetLabel(SampleName(state.range(0)));
}
BENCHMARK(BM_Receive)->ArgsProduct({{0, 1, 2}, {0, 1}});

// The parse and the record alone: ProtoJson::Read of the text into its
// record, without the frame, the envelope's type look-up or the queue.
template <typename Message>
void ReadOnly(benchmark::State& state, const std::string& json) {
    const long before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(Protocol::ProtoJson::Read<Message>(json));
    state.counters["allocs_per_msg"] = PerIteration(bench::AllocationCount() - before, state);
    state.counters["x_bare"] = bench::RatioInBatches([&] { benchmark::DoNotOptimize(Protocol::ProtoJson::Read<Message>(json)); },
                                           [&] { BareParse(json); }, state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}

void BM_ReadOnly(benchmark::State& state) {
    switch (state.range(0)) {
        case 0: ReadOnly<Protocol::S2C_heartbeat>(state, kHeartbeat); break;
        case 1: ReadOnly<Protocol::S2C_info>(state, kInfo); break;
        default: ReadOnly<Protocol::S2C_reg_login>(state, kRegLogin); break;
    }
    state.SetLabel(SampleName(state.range(0)));
}
BENCHMARK(BM_ReadOnly)->Arg(0)->Arg(1)->Arg(2);

void BM_Receive_Bare(benchmark::State& state) {
    const std::string& json = SampleJson(state.range(0));
    const long before = bench::AllocationCount();
    for (auto _ : state) BareParse(json);
    state.counters["allocs_per_msg"] = PerIteration(bench::AllocationCount() - before, state);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
    state.SetLabel(SampleName(state.range(0)));
}
BENCHMARK(BM_Receive_Bare)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
