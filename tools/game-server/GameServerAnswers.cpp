/*
 * Turns one client message text into the list of replies to send, in sending order. Answer parses
 * the text, finds the handler by the message's type, refuses players without a login where one is
 * needed, and runs the handler inside a store transaction. The handler gets a Context, a bundle of
 * references to the store, the session and the ledgers, and picks a Handle overload by message
 * type; messages without an overload of their own get a prepared empty counterpart. The login
 * handler sets the session's uid, which the other handlers use as the key of the player's records,
 * so a login has to come first. Balance changes follow one order: check, write to the store, then
 * record the event and build the replies. DueTimers is the second way in and gives notices for
 * timers that have run out.
 */
#include "tools/game-server/GameServerAnswers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/util/bytes/CompressUtil.h"
#include "framework/util/crypto/Md5Util.h"
#include "game/net/protocol/ProtocolCatalogue.h"
#include "tools/game-server/AvatarPictures.h"
#include "tools/game-server/LoginDays.h"

namespace ProjectTools {

namespace {

using namespace ProjectApp::Protocol;
using ZendricCore::JsonUtil;
using ZendricCore::JsonView;
using Reply = GameServerAnswers::Reply;
using Session = GameServerAnswers::Session;

// Both timer limits are enforced when a timer is added and also told to the client in the timer
// sync reply, so a change here reaches both.
constexpr int32_t kTimerMinTimeout = 1;
constexpr int32_t kTimerMaxCount = 50;
// The development peer has one version of the game settings.
constexpr int32_t kGameSettingsVersion = 1;
// The login reply lists all seven amounts; the sign-in handler pays the first one, 10.
constexpr std::array<int32_t, 7> kSignInCredits = {10, 20, 30, 40, 50, 60, 100};

// Pairs the message's type name with its JSON text. The handlers build their replies through this,
// so the type beside the text matches the record it was written from.
template <typename Message>
Reply Write(const Message& message) {
    return {message.type, ProtoJson::Write(message)};
}

// An error reply keeps the message type the client waits for and carries only the error text; its
// data is left as the record's default.
template <typename Message>
Reply Failed(std::string err) {
    Message message;
    message.err = std::move(err);
    return Write(message);
}

// Used where the request cannot be tied to a reply type of its own: text that is no JSON object,
// an unknown type, or fields that do not fit the record.
Reply BadRequest() {
    return Failed<S2C_except>("BAD REQUEST");
}

// The configuration every login of the development peer carries.
Conf DevelopmentConf() {
    Conf conf;
    conf.spec_coins = SpecialCoins::Configuration();
    conf.reward_video.emplace().max = 10;
    RaffleLedger::FillConf(conf);
    conf.modules_conf.emplace().enable_funs = true;
    conf.paypal_trial = PayPalTrialLedger::Conf();
    return conf;
}

// The sign-in calendar a login carries, with no day counted as signed in yet. It is built anew at
// each login and does not read the store.
DailySignInConf DevelopmentSignIn() {
    DailySignInConf signIn;
    signIn.credits.emplace(kSignInCredits.begin(), kSignInCredits.end());
    signIn.days = 0;
    return signIn;
}

// The stored record as its fields, empty when the text is no object.
FieldValues ReadFields(const std::string& json) {
    return JsonUtil::FromJson<FieldValues>(json).value_or(FieldValues{});
}

// Text that does not parse, such as the empty text of a record not yet written, becomes a default
// JsonValue instead of failing the reply.
JsonValue ParseOrNull(const std::string& json) {
    return JsonValue::Parse(json).value_or(JsonValue());
}

}  // namespace

// Reads one message and answers it; a handler per client name.
struct GameServerAnswers::Handlers {
    using Handler = std::function<std::vector<Reply>(GameServerAnswers&, Session&, JsonView, Heard&)>;
    // The transparent std::less<> allows a lookup by string view without making a std::string
    // first. The constructor fills both maps.
    std::map<std::string, Handler, std::less<>> byClientName;
    std::map<std::string, std::function<Reply()>, std::less<>> emptyReplyByServerName;
    // The configuration every login carries, and its hash, made once.
    Conf conf = DevelopmentConf();
    // Members are initialised in the order they are declared, so conf has to stay above this line;
    // otherwise the hash would be taken from a configuration not yet built. A client sends this
    // hash back at its next login to show which configuration it holds.
    std::string confHash = Sha256Hex(JsonUtil::ToJson(conf));
};

namespace {

// Everything a handler may touch, made anew for one request. Nearly all members are references, to
// the session and to members of GameServerAnswers, so a Context must not be kept after the handler
// returns.
struct Context {
    GameServerStore& store;
    // The clock is read once for the request, so the steps of one answer agree on the time even if
    // the clock ticks meanwhile.
    int64_t now;
    Session& session;
    const std::map<std::string, std::function<Reply()>, std::less<>>& emptyReplies;
    const std::optional<GameServerAnswers::GameSettingsOffer>& gameSettings;
    GameServerAnswers::GiftsSwitch gifts;
    const Conf& conf;
    const std::string& confHash;
    const AnswerSwitches& switches;
    SpecialCoins& specialCoins;
    PayPalTrialLedger& trial;
    WakeUpLedger& wakeUps;
    RaffleLedger& raffle;
    const std::string& pictureAddress;  // the peer's own, for avatars; empty: none
};

// The avatar a player's uid is handed, the same at every answer.
std::string AvatarOf(const Context& c, std::string_view uid) {
    // The key is the sum of the uid's bytes: "12" gives 49 + 50 = 99. Uids with the same letters
    // in another order share a key, so "21" gives 99 too. The cast to unsigned char keeps bytes
    // above 127 from counting as negative where char is signed.
    int64_t key = 0;
    for (const char letter : uid) key += static_cast<unsigned char>(letter);
    return AvatarPictures::Address(c.pictureAddress, key);
}

// Reads the store at each call, so a section built after a balance write shows the new amounts. It
// needs the session's uid to be set.
GameServerStore::Balances BalancesOf(Context& c) {
    return c.store.ReadBalances(c.session.uid);
}

// Every balance the peer keeps fits each field the client reads it from, a
// floating field with its whole units exact.
template <typename Field>
constexpr bool Holds(double bound) {
    // A floating type holds whole numbers exactly up to 2 to the power of its digits. For an IEEE
    // float with 24 digits that is 16777216; the next whole number, 16777217, would be rounded.
    if constexpr (std::is_floating_point_v<Field>)
        return bound <= static_cast<double>(int64_t{1} << std::numeric_limits<Field>::digits);
    else
        return bound <= static_cast<double>(std::numeric_limits<Field>::max());
}
// These checks stop the build when a balance bound is raised past what a reply field can carry, or
// when a field's type is narrowed below its bound.
static_assert(Holds<decltype(S2C_update_credit_data::credit)>(GameServerAnswers::kMaxCredit));
static_assert(Holds<decltype(Basic::credit)>(GameServerAnswers::kMaxCredit));
static_assert(Holds<decltype(SPEC_COIN_Basic::PP)>(GameServerAnswers::kMaxSpecCoins));
static_assert(Holds<decltype(S2C_update_spec_coin_data::spec_coin)>(GameServerAnswers::kMaxSpecCoins));
static_assert(Holds<decltype(S2C_update_usd_data::usd)>(GameServerAnswers::kMaxUsd));

// Stored balances are within their bounds; a store written before they were
// kept is read within them too, so no field of a reply overflows.
int32_t WireCredit(int64_t credit) {
    // The clamp comes before the cast, because a 64-bit value outside the 32-bit range would not
    // keep its amount when narrowed.
    return static_cast<int32_t>(std::clamp<int64_t>(credit, 0, GameServerAnswers::kMaxCredit));
}

float WireCoins(double coins) {
    return static_cast<float>(std::clamp(coins, 0.0, GameServerAnswers::kMaxSpecCoins));
}

// The balance after the change, or the error text when it is refused.
template <typename Amount>
std::variant<Amount, std::string> Changed(Amount balance, Amount change, Amount bound, const char* shortText) {
    // NaN compares false with everything, so it would pass both range tests below and end up as
    // the stored balance. Infinity is refused here as well.
    if constexpr (std::is_floating_point_v<Amount>) {
        if (!std::isfinite(change)) return std::string("BAD REQUEST");
    }
    // With a balance of 30, a change of -50 gives -20 and the short text, while -30 gives exactly
    // 0 and is allowed. A result equal to the bound is allowed too. Nothing is stored here; the
    // caller writes the returned amount.
    const Amount next = balance + change;
    if (next < 0) return std::string(shortText);
    if (next > bound) return std::string("BALANCE LIMIT");
    return next;
}

// Builds the balances section for both the login reply and the info reply, so the two show the
// same amounts for the same stored record. The amounts are brought within their bounds here, and
// the store is left as it is.
Basic BasicOf(const GameServerStore::Balances& balances, GameServerAnswers::GiftsSwitch gifts) {
    Basic basic;
    basic.gifts_switch = gifts == GameServerAnswers::GiftsSwitch::On;
    basic.credit = WireCredit(balances.credit);
    basic.USD = std::clamp(balances.usd, 0.0, GameServerAnswers::kMaxUsd);
    basic.SPEC_COIN.emplace();
    basic.SPEC_COIN->PP = WireCoins(balances.pp);
    basic.SPEC_COIN->GP = WireCoins(balances.gp);
    return basic;
}

// The code is built just as the login reply builds its invite_code, so the two have to change
// together.
Invite InviteOf(const Context& c) {
    Invite invite;
    invite.code = "DEV" + c.session.uid;
    invite.friends = PayPalTrialLedger::InvitedFriends();
    return invite;
}

// The commission ranking's section, which the catalogue names no field for.
constexpr const char* kRankingField = "rank_commision";

// Fills just the sections that are named. A name not listed here is skipped without an error, and
// a section not asked for stays unset. Several sections are answered as present but empty, because
// the peer keeps no data for them.
S2C_info_data InfoSections(Context& c, const std::vector<std::string>& fields) {
    S2C_info_data info;
    for (const std::string& field : fields) {
        if (field == C2S_info::field_basic) info.basic = BasicOf(BalancesOf(c), c.gifts);
        else if (field == C2S_info::field_personal) info.personal.emplace();
        else if (field == C2S_info::field_invite) info.invite = InviteOf(c);
        else if (field == C2S_info::field_paypal_trial)
            info.paypal_trial = c.trial.State(c.session.uid, c.now);
        else if (field == C2S_info::field_invite_wakeup) info.invite_wakeup = c.wakeUps.Summary(c.session.uid);
        else if (field == kRankingField) {
            // The ledger supplies the rows, and the pictures are added here because the picture
            // address belongs to the Context. A row without a uid gets the picture of the empty
            // uid, whose key is 0.
            info.rank_commision = c.wakeUps.Ranking(c.session.uid);
            for (WakeUpCommission& row : *info.rank_commision) row.icon = AvatarOf(c, row.uid.value_or(""));
        }
        else if (field == C2S_info::field_credits) info.credits.emplace();
        else if (field == C2S_info::field_gifts) info.gifts.emplace();
        else if (field == C2S_info::field_redeem_cashes) info.redeem_cashes.emplace();
        else if (field == C2S_info::field_SPEC_COINs) info.SPEC_COINs.emplace();
        else if (field == C2S_info::field_SPEC_COIN_records) info.SPEC_COIN_records = c.specialCoins.Records(c.session.uid);
    }
    return info;
}

// The device is known by the id its platform reports.
std::string DeviceIdOf(const C2S_reg_login_data& request) {
    // An empty result means no usable id, and the login handler refuses it.
    if (!request.crypt_info) return {};
    // The first id that is present and not empty wins, in this order. A device that sends an empty
    // aid and an idfa is therefore known by its idfa. Changing the order would tie devices that
    // report several ids to other accounts.
    for (const Text* id : {&request.crypt_info->aid, &request.crypt_info->idfa, &request.crypt_info->umid})
        if (*id && !(*id)->empty()) return **id;
    return {};
}

// ---- the messages with answers of their own ----

std::vector<Reply> Handle(Context& c, const C2S_reg_login& request) {
    // A request without data ends in the same refusal as one without an id. Past that check the
    // data is known to be present, so the lines below read it without testing again.
    const std::string deviceId = request.data ? DeviceIdOf(*request.data) : std::string();
    if (deviceId.empty()) return {Failed<S2C_reg_login>("BAD REQUEST")};
    const auto kind = request.data->relogin ? GameServerStore::LoginKind::Reconnect : GameServerStore::LoginKind::Start;
    const auto account = c.store.Login(deviceId, c.now, kind);
    if (!account) return {Failed<S2C_reg_login>("SERVER ERROR")};
    // This has to come before the balances and extra sections are read, since those look the
    // player up by the session's uid. It also marks the connection as logged in for the messages
    // that follow.
    c.session.uid = account->uid;

    S2C_reg_login reply;
    S2C_reg_login_data& d = reply.data.emplace();
    d.type = account->created ? "reg" : "login";
    d.uid = account->uid;
    d.login_cnt = account->loginCount;
    d.login_days = LoginDays::Count(account->regTime, c.now);
    d.ip_country = "US";
    d.country = "US";
    d.invite_code = "DEV" + account->uid;
    d.now = static_cast<int32_t>(c.now);
    d.reg_time = static_cast<int32_t>(account->regTime);
    d.basic = BasicOf(BalancesOf(c), c.gifts);
    d.personal.emplace();
    // A new account has no stored record yet, so the client may get null here and in game_data.
    d.preferences = ParseOrNull(c.store.ReadRecord(account->uid, GameServerStore::Record::Preferences));
    d.game_data = ParseOrNull(c.store.ReadRecord(account->uid, GameServerStore::Record::GameData));
    d.invite_wakeup = c.wakeUps.Summary(account->uid);
    d.conf_hash = c.confHash;
    // A client holding this configuration already is not sent it again.
    if (!request.data->conf_hash || *request.data->conf_hash != c.confHash) d.conf = c.conf;
    // The extra sections come from the same function as an info reply, so a client can save a
    // round trip by naming them in its login.
    if (request.data->extra_fields) d.extra_fields = InfoSections(c, *request.data->extra_fields);
    // Set only when the constructor could pack the settings; without them the whole section is
    // left out of the login.
    if (c.gameSettings) {
        GameSettingsInfo& settings = d.game_settings_info.emplace();
        settings.hash = c.gameSettings->hash;
        settings.cur_ver = settings.latest_ver = kGameSettingsVersion;
        const std::optional<GameSettingsReqInfo>& held = request.data->game_settings_info;
        // A client holding these settings gets the hash only.
        const bool holdsThem = held && held->hash && *held->hash == c.gameSettings->hash;
        // The empty text tells the client to keep its own copy. A client that sent no hash, or
        // another one, gets the full packed settings.
        settings.zip = holdsThem ? std::string() : c.gameSettings->zip;
    }
    d.daily_sign_in = DevelopmentSignIn();
    std::vector<Reply> replies{Write(reply)};
    // The broadcasts follow the login reply as separate messages, one for each configured text and
    // in the configured order.
    for (const std::string& text : c.switches.loginBroadcasts) {
        S2C_broadcast broadcast;
        S2C_broadcast_data& b = broadcast.data.emplace();
        b.pri = 1;
        b.msg.emplace().def = text;
        replies.push_back(Write(broadcast));
    }
    return replies;
}

std::vector<Reply> Handle(Context& c, const C2S_heartbeat&) {
    S2C_heartbeat reply;
    reply.data.emplace().time = static_cast<int32_t>(c.now);
    return {Write(reply)};
}

// A request without data names no fields, so it is answered with an info reply that has no section
// filled.
std::vector<Reply> Handle(Context& c, const C2S_info& request) {
    S2C_info reply;
    reply.data = InfoSections(c, request.data ? request.data->fields : std::vector<std::string>{});
    return {Write(reply)};
}

// Merges uploaded top-level fields into the stored record.
bool MergeRecord(Context& c, GameServerStore::Record record, const FieldValues& fields) {
    // The merge goes one level deep. Stored {"a":1,"b":{"x":1}} with an upload of {"b":{"y":2}}
    // becomes {"a":1,"b":{"y":2}}: a is kept and b is replaced whole. Uploading null for a name
    // stores null and does not remove the name. A stored text that is no object counts as empty.
    FieldValues stored = ReadFields(c.store.ReadRecord(c.session.uid, record));
    for (const auto& [name, value] : fields) stored[name] = value;
    return c.store.WriteRecord(c.session.uid, record, JsonUtil::ToJson(stored));
}

// A null upload changes no field.
std::vector<Reply> Handle(Context& c, const C2S_preferences& request) {
    const FieldValues fields = request.data.value_or(FieldValues{});
    if (!MergeRecord(c, GameServerStore::Record::Preferences, fields)) return {Failed<S2C_preferences>("SERVER ERROR")};
    S2C_preferences reply;
    // The reply echoes the uploaded fields, not the merged record; the full record comes with
    // get_preference or the next login.
    reply.data = fields;
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_game_data& request) {
    // The catalogue has no reply to a game-data upload.
    if (request.data) MergeRecord(c, GameServerStore::Record::GameData, *request.data);
    return {};
}

// The stored record goes into the reply as the text it is kept as, once it
// is checked to be JSON: parsing it into a tree only to write it out again
// would cost the peer time in proportion to the record's size.
std::vector<Reply> Handle(Context& c, const C2S_get_preference&) {
    // Writes a reply with null preferences first, then swaps the stored text in for that null.
    const std::string stored = c.store.ReadRecord(c.session.uid, GameServerStore::Record::Preferences);
    S2C_get_preference reply;
    reply.data.emplace();
    Reply written = Write(reply);
    constexpr std::string_view kEmpty = R"("preferences":null)";
    const size_t at = written.json.find(kEmpty);
    // With no stored record, or one that is not JSON, the reply goes out with its null. The check
    // matters because the text is spliced in unread: a broken record would make the whole reply
    // unreadable. The accept call checks the syntax without building a tree.
    if (stored.empty() || !nlohmann::json::accept(stored)) return {written};
    // The splice relies on the writer giving a null field in exactly this form. If it writes the
    // field otherwise or leaves it out, the slower way through a parsed tree gives the reply.
    if (at == std::string::npos) {
        reply.data->preferences = ParseOrNull(stored);
        return {Write(reply)};
    }
    // The searched text has 18 characters and ends in the four of null, so the replacement starts
    // 14 characters after the match and leaves the field's name and colon in place.
    written.json.replace(at + kEmpty.size() - 4, 4, stored);
    return {written};
}

std::vector<Reply> Handle(Context& c, const C2S_update_credit& request) {
    auto balances = BalancesOf(c);
    // A request without data counts as a change of 0, so the client gets its current balance back.
    // The USD and coin handlers do the same.
    const int64_t change = request.data ? request.data->change : 0;
    const auto next = Changed<int64_t>(balances.credit, change, GameServerAnswers::kMaxCredit, "NOT ENOUGH CREDIT");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_update_credit>(*err)};
    balances.credit = std::get<int64_t>(next);
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_update_credit>("SERVER ERROR")};
    S2C_update_credit reply;
    reply.data.emplace().credit = WireCredit(balances.credit);
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_update_usd& request) {
    auto balances = BalancesOf(c);
    const double change = request.data ? request.data->change : 0;
    const auto next = Changed<double>(balances.usd, change, GameServerAnswers::kMaxUsd, "NOT ENOUGH USD");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_update_usd>(*err)};
    balances.usd = std::get<double>(next);
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_update_usd>("SERVER ERROR")};
    S2C_update_usd reply;
    reply.data.emplace().usd = balances.usd;
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_update_spec_coin& request) {
    const std::string type = request.data && request.data->type ? *request.data->type : "PP";
    if (type != "PP" && type != "GP") return {Failed<S2C_update_spec_coin>("BAD REQUEST")};
    auto balances = BalancesOf(c);
    // A reference into balances, so the assignment further down changes the chosen coin within the
    // record that is then written. The other coin and the other balances are written back as they
    // were read.
    double& coin = type == "PP" ? balances.pp : balances.gp;
    const float change = request.data ? request.data->change : 0;
    const auto next = Changed<double>(coin, change, GameServerAnswers::kMaxSpecCoins, "NOT ENOUGH COINS");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_update_spec_coin>(*err)};
    coin = std::get<double>(next);
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_update_spec_coin>("SERVER ERROR")};
    S2C_update_spec_coin reply;
    S2C_update_spec_coin_data& d = reply.data.emplace();
    d.type = type;
    d.change = change;
    d.spec_coin = WireCoins(coin);
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_daily_sign_in& request) {
    S2C_daily_sign_in reply;
    S2C_daily_sign_in_data& d = reply.data.emplace();
    d.days = 1;
    d.extra = request.data && request.data->extra;
    // A request that only closes the sign-in is answered before any credit is set or paid.
    if (request.data && request.data->close) return {Write(reply)};
    auto balances = BalancesOf(c);
    d.credit = kSignInCredits.front();
    const auto next = Changed<int64_t>(balances.credit, d.credit, GameServerAnswers::kMaxCredit, "NOT ENOUGH CREDIT");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_daily_sign_in>(*err)};
    balances.credit = std::get<int64_t>(next);
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_daily_sign_in>("SERVER ERROR")};
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_timer_add& request) {
    // The timeout has to be at least kTimerMinTimeout, so 0 and negative values are refused along
    // with a missing id.
    if (!request.data || !request.data->id || request.data->timeout < kTimerMinTimeout)
        return {Failed<S2C_timer_add>("BAD REQUEST")};
    auto timers = c.store.Timers(c.session.uid);
    // A timer whose id is already stored is replaced, so it passes even when the player is at the
    // limit. With 50 timers stored, a new id is refused while a known one can still be restarted.
    const bool known = std::any_of(timers.begin(), timers.end(), [&](const auto& t) { return t.id == *request.data->id; });
    if (!known && static_cast<int32_t>(timers.size()) >= kTimerMaxCount) return {Failed<S2C_timer_add>("TIMER LIMIT")};
    // The callback data is kept as JSON text and read back when the timer is listed or runs out.
    // The text null stands for a request without data.
    const std::string data = request.data->data ? JsonUtil::ToJson(*request.data->data) : "null";
    if (!c.store.PutTimer(c.session.uid, {*request.data->id, request.data->timeout, c.now, data}))
        return {Failed<S2C_timer_add>("SERVER ERROR")};
    S2C_timer_add reply;
    // The list was read before the timer was stored, so a new id adds one: 3 timers become 4 with
    // a new id and stay 3 with a known one.
    reply.data.emplace().timer_cnt = static_cast<int32_t>(timers.size()) + (known ? 0 : 1);
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_timer_del& request) {
    // A request without ids deletes nothing and just learns the current count.
    if (request.data && request.data->ids)
        for (const std::string& id : *request.data->ids)
            if (!c.store.DeleteTimer(c.session.uid, id)) return {Failed<S2C_timer_del>("SERVER ERROR")};
    S2C_timer_del reply;
    reply.data.emplace().timer_cnt = static_cast<int32_t>(c.store.Timers(c.session.uid).size());
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_timer_sync& request) {
    S2C_timer_sync reply;
    S2C_timer_sync_data& d = reply.data.emplace();
    d.min_timeout = kTimerMinTimeout;
    d.max_count = kTimerMaxCount;
    auto& list = d.timers.emplace();
    // A missing list asks for all of the player's timers, while a list that is present but empty
    // asks for none. The reference keeps the temporary list alive until the function ends.
    const List<std::string>& wanted = request.data ? request.data->ids : List<std::string>{};
    for (const auto& timer : c.store.Timers(c.session.uid)) {
        if (wanted && std::find(wanted->begin(), wanted->end(), timer.id) == wanted->end()) continue;
        TimerData& t = list.emplace_back();
        t.id = timer.id;
        t.timeout = static_cast<int32_t>(timer.timeout);
        // Kept between 0 and the timeout. A timer of 30 started at 100 reports 10 at time 110, and
        // 30 at time 200 if its notice has not gone out yet. If the clock stands at 90, before the
        // start, it reports 0.
        t.elapsed = static_cast<int32_t>(std::min(timer.timeout, std::max<int64_t>(0, c.now - timer.startedAt)));
        t.data = JsonUtil::FromJson<TimerCallBackData>(timer.dataJson);
    }
    return {Write(reply)};
}

// The code goes to the number; a later request sends a new code to its own number.
std::vector<Reply> Handle(Context& c, const C2S_get_verify_code& request) {
    if (!request.data || !request.data->phone_number || request.data->phone_number->empty())
        return {Failed<S2C_get_verify_code>("BAD REQUEST")};
    // The number is kept in the session and not in the store, so the code has to be verified in
    // the same session that asked for it.
    c.session.codeSentTo = *request.data->phone_number;
    S2C_get_verify_code reply;
    reply.data.emplace().status = c.switches.codeSentStatus;
    return {Write(reply)};
}

// Right only for the number the code went to; a verified code is spent.
std::vector<Reply> Handle(Context& c, const C2S_verify_code& request) {
    // The first test is needed because two empty optionals compare equal: without it, a request
    // with no number would match a session to which no code was sent. A wrong try leaves the
    // number in place, so the client can try again.
    const bool right = c.session.codeSentTo && request.data && request.data->phone_number == c.session.codeSentTo &&
                       request.data->code == std::string(GameServerAnswers::kVerifyCode);
    if (!right) return {Failed<S2C_verify_code>("WRONG CODE")};
    c.session.codeSentTo.reset();
    S2C_verify_code reply;
    reply.data.emplace().status = c.switches.codeVerifiedStatus;
    return {Write(reply)};
}

// One switch of special coins, paid from the account's balance.
std::vector<Reply> Handle(Context& c, const C2S_redeem_spec_coin& request) {
    if (!request.data) return {Failed<S2C_redeem_spec_coin>("BAD REQUEST")};
    auto balances = BalancesOf(c);
    // The ledger gets the balance read above, so its decision and the deduction below work from
    // the same amount.
    if (const auto refusal = c.specialCoins.Refusal(c.session.uid, *request.data, balances.pp, c.now))
        return {Failed<S2C_redeem_spec_coin>(*refusal)};
    balances.pp -= SpecialCoins::kSwitchDollars;
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_redeem_spec_coin>("SERVER ERROR")};
    // Counted only after the new balance is stored, so a failed write does not use up one of the
    // player's switches.
    c.specialCoins.CountSwitch(c.session.uid, c.now);
    S2C_redeem_spec_coin reply;
    reply.data.emplace();
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_paypaltrial_reduce_time&) {
    S2C_paypaltrial_reduce_time reply;
    reply.data.emplace().status = c.trial.ReduceTime(c.session.uid, c.now);
    return {Write(reply)};
}

// An "S2C_info" with the named sections.
Reply InfoReply(Context& c, const std::vector<std::string>& fields) {
    S2C_info info;
    info.data = InfoSections(c, fields);
    return Write(info);
}

// A wake-up or collect: its counterpart, then the sections it changed.
std::vector<Reply> Handle(Context& c, const C2S_invite_wakeup&) {
    c.wakeUps.WakeUp(c.session.uid);
    S2C_invite_wakeup reply;
    reply.data.emplace();
    return {Write(reply), InfoReply(c, {C2S_info::field_invite_wakeup})};
}

// Collecting also changes the commission ranking, so that section is sent along with the wake-up
// summary.
std::vector<Reply> Handle(Context& c, const C2S_invite_wakeup_collect&) {
    c.wakeUps.Collect(c.session.uid);
    S2C_invite_wakeup_collect reply;
    reply.data.emplace();
    return {Write(reply), InfoReply(c, {C2S_info::field_invite_wakeup, kRankingField})};
}

std::vector<Reply> Handle(Context& c, const C2S_friends_info& request) {
    S2C_friends_info reply;
    S2C_friends_info_data& d = reply.data.emplace();
    d.status = "ok";
    // Made even when no uids are given, so the client gets an empty list and not a missing one.
    // The rows follow the order of the request, and a uid named twice gets two rows.
    auto& result = d.result.emplace();
    if (request.data && request.data->uids) {
        for (const std::string& uid : *request.data->uids) {
            FriendInfo& f = result.emplace_back();
            f.uid = uid;
            f.nick = "Player " + uid;
            f.icon = AvatarOf(c, uid);
        }
    }
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_common_raffle_extra_info&) {
    S2C_common_raffle_extra_info reply;
    reply.data = c.raffle.ExtraInfo(c.session.uid, c.conf, c.now);
    return {Write(reply)};
}

std::vector<Reply> Handle(Context& c, const C2S_common_raffle_history&) {
    S2C_common_raffle_history reply;
    auto& history = reply.data.emplace().history;
    history = c.raffle.History();
    // History rows take their picture from the row's number, not from a uid as the other avatars
    // do.
    for (HistoryInfo& row : *history) row.icon = AvatarPictures::Address(c.pictureAddress, row.NO);
    return {Write(reply)};
}

// A purchase is charged the offer's discounted price; the new balance follows the reply.
std::vector<Reply> Handle(Context& c, const C2S_common_raffle_pool_buy_ticket& request) {
    // A request without data gets the index -1, which is left to PriceFor to judge like any other
    // index.
    const int32_t index = request.data ? request.data->price_type : -1;
    const auto price = c.raffle.PriceFor(c.session.uid, c.conf, index, c.now);
    if (const auto* err = std::get_if<std::string>(&price)) return {Failed<S2C_common_raffle_pool_buy_ticket>(*err)};
    auto balances = BalancesOf(c);
    // The price is passed as a negative change: a balance of 100 and a price of 30 leave 70, while
    // a balance of 20 is refused.
    const auto next = Changed<int64_t>(balances.credit, -std::get<int64_t>(price), GameServerAnswers::kMaxCredit,
                                       "NOT ENOUGH CREDIT");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_common_raffle_pool_buy_ticket>(*err)};
    balances.credit = std::get<int64_t>(next);
    if (!c.store.WriteBalances(c.session.uid, balances))
        return {Failed<S2C_common_raffle_pool_buy_ticket>("SERVER ERROR")};
    // Recorded after the payment is stored, so a refused or failed payment leaves no purchase in
    // the ledger.
    c.raffle.RecordPurchase(c.session.uid, c.conf, index, c.now);
    S2C_common_raffle_pool_buy_ticket reply;
    reply.data.emplace();
    S2C_update_credit credit;
    credit.data.emplace().credit = WireCredit(balances.credit);
    return {Write(reply), Write(credit)};
}

std::vector<Reply> Handle(Context& c, const C2S_common_raffle_pool_free_ticket& request) {
    const bool byVideo = request.data && request.data->ad;
    if (const auto err = c.raffle.TakeFreeTicket(c.session.uid, c.conf, byVideo, c.now))
        return {Failed<S2C_common_raffle_pool_free_ticket>(*err)};
    S2C_common_raffle_pool_free_ticket reply;
    reply.data.emplace();
    return {Write(reply)};
}

// A waiting prize is paid once, in credits or dollars; the new balance follows the reply.
std::vector<Reply> Handle(Context& c, const C2S_get_common_raffle_reward&) {
    // Only looks the prize up; it stays waiting until MarkClaimed is called further down.
    const auto prize = c.raffle.WaitingPrize(c.session.uid, c.conf, c.now);
    if (!prize) return {Failed<S2C_get_common_raffle_reward>("NO REWARD")};
    auto balances = BalancesOf(c);
    S2C_get_common_raffle_reward reply;
    reply.data.emplace();
    if (prize->rewardType == RaffleLedger::kCreditPrize) {
        const auto next = Changed<int64_t>(balances.credit, prize->amount, GameServerAnswers::kMaxCredit, "");
        if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_get_common_raffle_reward>(*err)};
        balances.credit = std::get<int64_t>(next);
        if (!c.store.WriteBalances(c.session.uid, balances))
            return {Failed<S2C_get_common_raffle_reward>("SERVER ERROR")};
        // Marked after the balance is stored. If the balance would pass its limit or the write
        // fails, the handler has already returned and the prize is still waiting for a later
        // request. The dollar branch keeps the same order.
        c.raffle.MarkClaimed(c.session.uid);
        S2C_update_credit credit;
        credit.data.emplace().credit = WireCredit(balances.credit);
        return {Write(reply), Write(credit)};
    }
    // A prize of any kind other than kCreditPrize is paid in dollars.
    const auto next = Changed<double>(balances.usd, prize->amount, GameServerAnswers::kMaxUsd, "");
    if (const auto* err = std::get_if<std::string>(&next)) return {Failed<S2C_get_common_raffle_reward>(*err)};
    balances.usd = std::get<double>(next);
    if (!c.store.WriteBalances(c.session.uid, balances)) return {Failed<S2C_get_common_raffle_reward>("SERVER ERROR")};
    c.raffle.MarkClaimed(c.session.uid);
    S2C_update_usd usd;
    usd.data.emplace().usd = balances.usd;
    return {Write(reply), Write(usd)};
}

// Needs a handler of its own because its reply has another name than the request, so the
// counterpart lookup below would not find it.
std::vector<Reply> Handle(Context&, const C2S_game_finish& request) {
    S2C_game_award_times reply;
    S2C_game_award_times_data& d = reply.data.emplace();
    if (request.data) d.game = request.data->game;
    d.times = 1;
    return {Write(reply)};
}

// Every other message: its counterpart with an empty payload, or nothing.
template <typename Message>
std::vector<Reply> Handle(Context& c, const Message& request) {
    // Overload resolution prefers a plain function to a template that matches equally well, so
    // this one serves just the messages without a Handle above. Cutting four characters removes
    // the client prefix: "C2S_info" would become "S2C_info". A request whose counterpart is not in
    // the catalogue gets no reply.
    const std::string_view name = request.type;
    const std::string counterpart = "S2C_" + std::string(name.substr(4));
    const auto it = c.emptyReplies.find(counterpart);
    if (it == c.emptyReplies.end()) return {};
    return {it->second()};
}

// The login itself has to pass without a uid, and a heartbeat needs only the clock. Other handlers
// may rely on the session's uid being set.
bool NeedsLogin(std::string_view clientName) {
    return clientName != "C2S_reg_login" && clientName != "C2S_heartbeat";
}

}  // namespace

GameServerAnswers::GameServerAnswers(GameServerStore& store, std::function<int64_t()> now,
                                     const std::string& gameSettings, GiftsSwitch gifts, AnswerSwitches switches)
    : store_(store), now_(std::move(now)), handlers_(std::make_unique<Handlers>()), gifts_(gifts), switches_(switches) {
    // The settings are hashed and packed once here and then handed to the logins, so they stay the
    // same for the life of this object. If either step fails the error is logged and the peer
    // still runs.
    if (!gameSettings.empty()) {
        const std::optional<std::string> hash = ZendricCore::Md5Util::GetMD5(gameSettings);
        const std::optional<std::string> zip = ZendricCore::CompressUtil::CompressToBase64(gameSettings, 9);
        if (hash && zip) {
            gameSettings_ = GameSettingsOffer{*hash, *zip};
        } else {
            engine::EngineLog::Error("[GameServer]the game settings cannot be packed; logins carry none");
        }
    }
    // Builds the table the general Handle reads. The type argument is a tag whose nested type
    // names the message record, so a message added to the catalogue gets its empty reply without a
    // change here.
    ProtocolCatalogue::ForEachServerMessage([this](std::string_view name, auto type) {
        using Message = typename decltype(type)::type;
        // The reply is built when it is asked for. Its data is present but empty, which differs
        // from an error reply that has only its error text set.
        handlers_->emptyReplyByServerName.emplace(std::string(name), [] {
            Message message;
            message.data.emplace();
            return Write(message);
        });
    });
    ProtocolCatalogue::ForEachClientMessage([this](std::string_view name, auto type) {
        using Message = typename decltype(type)::type;
        // Stores one function for each client message under its protocol name. The record type is
        // fixed inside the function, so Answer can call any of them in the same way without
        // knowing the type.
        handlers_->byClientName.emplace(
            std::string(name), [](GameServerAnswers& self, Session& session, JsonView doc, Heard& heard) {
                // The reason the reader gives quotes no value, but the request's own texts stay out of the log all the same.
                const std::optional<Message> request = JsonUtil::FromJObject<Message>(doc);
                if (!request) {
                    heard.refusal = "it does not fit its record";
                    return std::vector<Reply>{BadRequest()};
                }
                // The values are given by position, so their order has to match the members of
                // Context.
                Context c{self.store_,        self.now_(), session,   self.handlers_->emptyReplyByServerName,
                          self.gameSettings_, self.gifts_, self.handlers_->conf, self.handlers_->confHash,
                          self.switches_, self.specialCoins_, self.trial_, self.wakeUps_, self.raffle_,
                          self.pictureAddress_};
                return Handle(c, *request);
            });
    });
}

// Defined here because the unique_ptr needs the complete Handlers type to delete it, and that type
// is defined in this source file.
GameServerAnswers::~GameServerAnswers() = default;

std::vector<Reply> GameServerAnswers::Answer(Session& session, std::string_view text, Heard* heard) {
    Heard ignored;
    Heard& found = heard ? *heard : ignored;
    found = {};
    const std::optional<JsonValue> doc = JsonValue::Parse(text);
    if (!doc || !doc->IsObject()) {
        found.refusal = "it is no JSON object";
        return {BadRequest()};
    }
    const auto type = doc->Find("type").GetString();
    const auto it = type ? handlers_->byClientName.find(*type) : handlers_->byClientName.end();
    if (it == handlers_->byClientName.end()) {
        found.refusal = "it names no message of the protocol";
        return {BadRequest()};
    }
    // Set before the login check, so a message turned away for want of a login is still reported
    // by its type. The name is taken from the table's key, not from the client's text.
    found.type = it->first;
    if (session.uid.empty() && NeedsLogin(it->first)) return {Write(S2C_unlogined())};
    // Lives until the handler has returned, so the handler's reads and writes of the store fall
    // within one transaction.
    GameServerStore::Transaction transaction(store_);
    return it->second(*this, session, *doc, found);
}

// Gives a notice for each of the player's timers that has run out, or nothing before a login.
// Nothing is pushed from here: a timer is noticed at the first call after its end, however late
// that is, so the caller has to ask regularly.
std::vector<Reply> GameServerAnswers::DueTimers(const Session& session) {
    std::vector<Reply> out;
    if (session.uid.empty()) return out;
    const int64_t now = now_();
    GameServerStore::Transaction transaction(store_);
    for (const auto& timer : store_.Timers(session.uid)) {
        // A timer of 30 started at 100 is passed over at 129 and due at 130.
        if (timer.startedAt + timer.timeout > now) continue;
        S2C_timer_out notice;
        S2C_timer_out_data& d = notice.data.emplace();
        d.id = timer.id;
        d.timeout = static_cast<int32_t>(timer.timeout);
        d.data = JsonUtil::FromJson<TimerCallBackData>(timer.dataJson);
        // Removes the timer so that the next call does not give the same notice again, and so that
        // it no longer counts towards the player's limit.
        store_.DeleteTimer(session.uid, timer.id);
        out.push_back(Write(notice));
    }
    return out;
}

}  // namespace ProjectTools
