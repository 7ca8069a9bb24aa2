/*
 * Holds the live player record and brings its changes to the server, next to the USD and credit
 * balances and the reports that change balances. A setter stores, queues and announces a value;
 * timer ticks drain two queues into one shared message, and a flush raises the record version and
 * sends that message, keeping its entries when the send is refused. Balance reports wait in a
 * separate list for a connection and the matching account, and outlive the manager. Init must run
 * before StartUp, changes are ignored until InitFromLogin has run, and DisposeBefore must precede
 * Dispose, which empties the queues.
 */
#include "game/data/player/PreferencesMgr.h"

#include <utility>

#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/LoginSession.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/PreferencesEventKey.h"
#include "game/data/player/PreferencesField.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/data/player/PreferencesSyncInterval.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The `from` text of a report: the position's items joined with "_".
std::string FromText(const std::vector<JsonValue>& confPos) {
    // The items "Level", 12 and "reward" give "Level_12_reward". An empty first item leaves no
    // leading underscore, because the separator depends on the text so far: "", 12 and "reward"
    // give "12_reward".
    std::string text;
    for (const JsonValue& item : confPos) {
        if (!text.empty()) text += '_';
        const JsonView view = item.view();
        if (const std::optional<std::string_view> s = view.GetString()) {
            text += *s;
        } else if (const std::optional<int64_t> n = view.GetInt64()) {
            text += std::to_string(*n);
        }
    }
    return text;
}

// A row whose table model is gone still gets its report, with an empty table name and a warning in
// the log.
std::string TableName(const BaseVO& row) {
    if (const std::shared_ptr<DataVOModel> model = row.GetDataVOModel()) return model->VOName();
    LogUtil::LogWarningFormat("[{0}] a balance report names a row without its table", PreferencesMgr::tag);
    return {};
}

// The message type of a kept report, for log lines (reports carry no personal data,
// but their amounts are not worth logging either).
const std::string& ReportType(const std::variant<Protocol::C2S_update_usd, Protocol::C2S_update_credit,
                                                 Protocol::C2S_update_spec_coin>& report) {
    // The result is a reference, so the report must still exist while it is used; both callers log
    // it while the report is in the pending list.
    return std::visit([](const auto& message) -> const std::string& { return message.type; }, report);
}

// No value means that nobody is logged in. SendPendingReports treats a report made in that state
// as belonging to whichever account is current when it is sent.
std::optional<std::string> CurrentAccount() {
    if (const LoginAccount* account = LoginSession::Account()) return account->uid;
    return std::nullopt;
}

}  // namespace

// The listeners are members because RemoveListener must hand the dispatchers the same objects that
// AddListener registered. Binding them here registers nothing yet.
PreferencesMgr::PreferencesMgr()
    : infoListener_(this, &PreferencesMgr::OnInfo),
      usdListener_(this, &PreferencesMgr::OnUpdateUsd),
      creditListener_(this, &PreferencesMgr::OnUpdateCredit),
      specCoinListener_(this, &PreferencesMgr::OnUpdateSpecCoin),
      pauseListener_(this, &PreferencesMgr::OnApplicationPause),
      quitListener_(this, &PreferencesMgr::OnApplicationQuit),
      loginStatusListener_(this, &PreferencesMgr::OnLoginStatusChanged) {}

// ---- life cycle ----

void PreferencesMgr::Init() {
    BaseMgr<PreferencesMgr>::Init();
    AddListener();
    // StartUp reads these intervals when it creates the loop timers, so they must be set by then.
    SetupIntervals();
    message_.data.emplace();
    flushing_ = false;
    slowQueue_.clear();
    fastQueue_.clear();
    // Reports a disposed manager could not send come first: they were made first.
    std::deque<PendingReport>& carried = CarriedReports();
    // Putting the carried reports in front keeps the order in which they were made: with A and B
    // carried over and C already pending here, the list becomes A, B, C.
    pendingReports_.insert(pendingReports_.begin(), std::make_move_iterator(carried.begin()),
                           std::make_move_iterator(carried.end()));
    carried.clear();
}

std::deque<PreferencesMgr::PendingReport>& PreferencesMgr::CarriedReports() {
    // A function static outlives the manager instance, so Dispose can leave unsent reports here
    // for the next Init to pick up. It lives in memory, so the reports do not outlast the process.
    static std::deque<PendingReport> carried;
    return carried;
}

void PreferencesMgr::StartUp() {
    BaseMgr<PreferencesMgr>::StartUp();
    Timer* timer = TimerUtil::GetTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}] no timer: uploads run only on pause and at shutdown", tag);
        return;
    }
    // The two loops differ in which queue they drain, but both flush the same message. A batch
    // refused on the slow tick is therefore tried again on the next fast tick, without waiting for
    // the slow interval.
    slowTask_ = timer->AddLoopTimer(PreferencesSyncInterval::slowInterval,
                                    TimerTask::Callback(this, &PreferencesMgr::OnSlowTimer));
    fastTask_ = timer->AddLoopTimer(PreferencesSyncInterval::fastInterval,
                                    TimerTask::Callback(this, &PreferencesMgr::OnFastTimer));
}

void PreferencesMgr::DisposeBefore() {
    BaseMgr<PreferencesMgr>::DisposeBefore();
    // This has to happen before Dispose, which clears both queues: a change still queued at that
    // point would not be uploaded. The flush also raises the version and so runs listeners, which
    // need the manager whole.
    FlushAll();
    // Reports are tried here only with the server ready; the rest stay in the list, and Dispose
    // carries them over to the next Init.
    if (AppRunFlags::IsServerReady()) SendPendingReports();
    if (!pendingReports_.empty()) {
        LogUtil::LogWarningFormat("[{0}] {1} balance reports wait for the next login", tag,
                                  pendingReports_.size());
    }
}

void PreferencesMgr::Dispose() {
    RemoveListener();
    if (slowTask_) slowTask_->Dispose();
    if (fastTask_) fastTask_->Dispose();
    slowTask_.reset();
    fastTask_.reset();
    // What is still queued here is dropped, unlike the reports below. The queues hold objects
    // taken from the pool, so they are emptied before the pool is disposed.
    slowQueue_.clear();
    fastQueue_.clear();
    changePool_.Dispose();
    std::deque<PendingReport>& carried = CarriedReports();
    // Appending at the back keeps the order among the carried reports, which Init then places
    // ahead of newer ones.
    for (PendingReport& report : pendingReports_) carried.push_back(std::move(report));
    pendingReports_.clear();
    BaseMgr<PreferencesMgr>::Dispose();
}

// RemoveListener mirrors this list entry by entry, so a listener added here must be removed there
// too, or a dispatcher would keep calling into a disposed manager. Without a network dispatcher
// the four balance replies are not heard, while the application and login messages still are.
void PreferencesMgr::AddListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) {
        net->AddListener("S2C_info", infoListener_);
        net->AddListener("S2C_update_usd", usdListener_);
        net->AddListener("S2C_update_credit", creditListener_);
        net->AddListener("S2C_update_spec_coin", specCoinListener_);
    }
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationPause, pauseListener_);
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationQuit, quitListener_);
    AppDispatcher::Instance().AddListener(AppMsg::LoginStatusChanged, loginStatusListener_);
}

void PreferencesMgr::RemoveListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) {
        net->RemoveListener("S2C_info", infoListener_);
        net->RemoveListener("S2C_update_usd", usdListener_);
        net->RemoveListener("S2C_update_credit", creditListener_);
        net->RemoveListener("S2C_update_spec_coin", specCoinListener_);
    }
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationPause, pauseListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationQuit, quitListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::LoginStatusChanged, loginStatusListener_);
}

// Under weak login a flush hands the whole record to the sync hook, and both loops run far less
// often, at 20 and 10 instead of 2 and a little over one frame time.
void PreferencesMgr::SetupIntervals() {
    if (AppConst::IsWeakLogin) {
        PreferencesSyncInterval::slowInterval = 20.0f;
        PreferencesSyncInterval::fastInterval = 10.0f;
    } else {
        PreferencesSyncInterval::slowInterval = 2.0f;
        PreferencesSyncInterval::fastInterval = AppSetting::FrameTime + 0.1f;
    }
}

// ---- taking the record ----

void PreferencesMgr::InitFromLogin(const Protocol::S2C_reg_login_data* reply) {
    // Starting from a default record means that a null reply, a null record or an unreadable one
    // still leaves the manager usable. None of the old record's fields survive a new login.
    record_ = Preferences{};
    if (reply) {
        if (reply->basic) {
            // The balances are assigned directly and not through SetUsd and SetCredit, so taking
            // them over announces no balance change and does not count the login balance as a rise
            // in acc_credit.
            usd_ = reply->basic->USD;
            credit_ = reply->basic->credit;
        }
        if (!reply->preferences.view().IsNull()) {
            std::string error;
            if (std::optional<Preferences> taken =
                    JsonUtil::FromJObject<Preferences>(reply->preferences, &error)) {
                record_ = std::move(*taken);
            } else {
                LogUtil::LogErrorFormat(
                    "[{0}] the login reply's player record could not be read ({1}); "
                    "starting from a default record",
                    tag, error);
            }
        }
    }
    // Both steps must come before the dispatch: a listener of PreferencesReady may change the
    // record, which AcceptsChanges refuses until this flag is set, or read the big-number
    // balances, which are stale until CacheFields has parsed them.
    ready_ = true;
    CacheFields();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady, Payload{});
}

void PreferencesMgr::CacheFields() {
    // Text that does not parse gives 0 with a warning, so one damaged balance does not stop the
    // login. The text in the record itself is left as it came.
    const auto parse = [](const std::string& text, const char* name) {
        if (std::optional<BigInteger> value = BigInteger::TryParse(text)) return *value;
        LogUtil::LogWarningFormat("[{0}] {1} is not a decimal number; read as 0", tag, name);
        return BigInteger();
    };
    bigCoin_ = parse(record_._coin, "_coin");
    bigAccCoin_ = parse(record_._acc_coin, "_acc_coin");
}

// ---- scalar fields ----

bool PreferencesMgr::AcceptsChanges(const std::string& name) const {
    if (ready_) return true;
    // A change before the record is taken would be overwritten by it.
    LogUtil::LogWarningFormat("[{0}] {1} changed before the player record was taken; ignored", tag, name);
    return false;
}

template <typename T>
void PreferencesMgr::ChangeScalar(T& field, const T& value, const std::string& name,
                                  const std::string& eventKey) {
    if (!AcceptsChanges(name)) return;
    // Setting the value a field already has ends here, so it causes neither an upload nor an
    // event.
    if (field == value) return;
    // One payload per change: a listener that changes the record again gets its own.
    const ValueChange<T> change(field, value);
    // The order matters. The old value is captured before it is overwritten, and the new one is
    // stored and queued before the events go out, so a listener that reads the record sees the new
    // value and a change it makes itself queues behind this one.
    field = value;
    QueueChange(name, JsonUtil::ToJObject(value));
    PreferencesDispatcher<T>::Instance().Dispatch(eventKey, change);
    DataFieldDispatcher::Instance().Dispatch(eventKey, Payload{});
}

void PreferencesMgr::ChangeBigNumber(BigInteger& cached, std::string& field, const BigInteger& value,
                                     const std::string& name, const std::string& eventKey) {
    if (!AcceptsChanges(name)) return;
    // The parsed numbers are compared, not their texts. The number and its decimal text are then
    // updated together, because getters and uploads rely on the two agreeing.
    if (cached == value) return;
    const ValueChange<BigInteger> change(cached, value);
    cached = value;
    field = value.ToString();
    // Uploaded as JSON text rather than as a JSON number, which keeps the digits of values too
    // large for a double.
    QueueChange(name, JsonUtil::ToJObject(field));
    PreferencesDispatcher<BigInteger>::Instance().Dispatch(eventKey, change);
    DataFieldDispatcher::Instance().Dispatch(eventKey, Payload{});
}

void PreferencesMgr::SetDataVer(int64_t value) {
    if (!AcceptsChanges(PreferencesField::data_ver)) return;
    if (record_.data_ver == value) return;
    const ValueChange<int64_t> change(record_.data_ver, value);
    record_.data_ver = value;
    // The version goes straight into the message instead of a queue. FlushAttempt calls this just
    // before sending, so a queued version would miss its own batch and leave a new change waiting
    // after each flush.
    PutInMessage(PreferencesField::data_ver, JsonUtil::ToJObject(value));
    PreferencesDispatcher<int64_t>::Instance().Dispatch(PreferencesEventKey::data_ver, change);
    DataFieldDispatcher::Instance().Dispatch(PreferencesEventKey::data_ver, Payload{});
}

void PreferencesMgr::SetDate(const std::string& value) {
    ChangeScalar(record_.date, value, PreferencesField::date, PreferencesEventKey::date);
}
void PreferencesMgr::SetLastLoginDays(int32_t value) {
    ChangeScalar(record_.lastLoginDays, value, PreferencesField::lastLoginDays,
                 PreferencesEventKey::lastLoginDays);
}
void PreferencesMgr::SetOfflineTimestamp(int64_t value) {
    ChangeScalar(record_.offline_timestamp, value, PreferencesField::offline_timestamp,
                 PreferencesEventKey::offline_timestamp);
}
void PreferencesMgr::SetAccCredit(int32_t value) {
    ChangeScalar(record_.acc_credit, value, PreferencesField::acc_credit, PreferencesEventKey::acc_credit);
}
void PreferencesMgr::SetCoin(double value) {
    ChangeScalar(record_.coin, value, PreferencesField::coin, PreferencesEventKey::coin);
}
void PreferencesMgr::SetAccCoin(double value) {
    ChangeScalar(record_.acc_coin, value, PreferencesField::acc_coin, PreferencesEventKey::acc_coin);
}
void PreferencesMgr::SetBigCoin(const BigInteger& value) {
    ChangeBigNumber(bigCoin_, record_._coin, value, PreferencesField::_coin, PreferencesEventKey::_coin);
}
void PreferencesMgr::SetBigAccCoin(const BigInteger& value) {
    ChangeBigNumber(bigAccCoin_, record_._acc_coin, value, PreferencesField::_acc_coin,
                    PreferencesEventKey::_acc_coin);
}
void PreferencesMgr::SetGameStartCount(int32_t value) {
    ChangeScalar(record_.gameStartCount, value, PreferencesField::gameStartCount,
                 PreferencesEventKey::gameStartCount);
}
void PreferencesMgr::SetLastRedeemTitleTime(int64_t value) {
    ChangeScalar(record_.lastRedeemTitleTime, value, PreferencesField::lastRedeemTitleTime,
                 PreferencesEventKey::lastRedeemTitleTime);
}
void PreferencesMgr::SetLoginGameTodayTimes(int32_t value) {
    ChangeScalar(record_.loginGameTodayTimes, value, PreferencesField::loginGameTodayTimes,
                 PreferencesEventKey::loginGameTodayTimes);
}
void PreferencesMgr::SetRaffleGuideGame(bool value) {
    ChangeScalar(record_.raffleGuide_Game, value, PreferencesField::raffleGuide_Game,
                 PreferencesEventKey::raffleGuide_Game);
}
void PreferencesMgr::SetGooglePlayCardID(int32_t value) {
    ChangeScalar(record_.googlePlayCardID, value, PreferencesField::googlePlayCardID,
                 PreferencesEventKey::googlePlayCardID);
}
void PreferencesMgr::SetTotalGooglePlayCardReward(float value) {
    ChangeScalar(record_.totalGooglePlayCardReward, value, PreferencesField::totalGooglePlayCardReward,
                 PreferencesEventKey::totalGooglePlayCardReward);
}
void PreferencesMgr::SetTodayGooglePlayCardRewardCount(int32_t value) {
    ChangeScalar(record_.todayGooglePlayCardRewardCount, value,
                 PreferencesField::todayGooglePlayCardRewardCount,
                 PreferencesEventKey::todayGooglePlayCardRewardCount);
}
void PreferencesMgr::SetNoADReward(int32_t value) {
    ChangeScalar(record_.noADReward, value, PreferencesField::noADReward, PreferencesEventKey::noADReward);
}
void PreferencesMgr::SetHaveADRewardTwo(int32_t value) {
    ChangeScalar(record_.haveADRewardTwo, value, PreferencesField::haveADRewardTwo,
                 PreferencesEventKey::haveADRewardTwo);
}
void PreferencesMgr::SetHaveADRewardThree(float value) {
    ChangeScalar(record_.haveADRewardThree, value, PreferencesField::haveADRewardThree,
                 PreferencesEventKey::haveADRewardThree);
}
void PreferencesMgr::SetVideoCount(int32_t value) {
    ChangeScalar(record_.videoCount, value, PreferencesField::videoCount, PreferencesEventKey::videoCount);
}
void PreferencesMgr::SetSpecCoinRedeemTimes(int32_t value) {
    ChangeScalar(record_.specCoinRedeemTimes, value, PreferencesField::specCoinRedeemTimes,
                 PreferencesEventKey::specCoinRedeemTimes);
}

// ---- map fields ----

void PreferencesMgr::SaveMap(const std::string& name, const std::string& eventKey) {
    if (!AcceptsChanges(name)) return;
    // The map itself is read when the queue drains, so the upload carries its content then.
    Enqueue(slowQueue_, name, std::nullopt);
    // Unlike the scalar setters, this cannot tell whether the map changed, so each accepted call
    // is announced, and the change it carries is empty. Callers edit the map first and save
    // afterwards; listeners have to read the map for themselves.
    PreferencesDispatcher<Payload>::Instance().Dispatch(eventKey, ValueChange<Payload>{});
    DataFieldDispatcher::Instance().Dispatch(eventKey, Payload{});
}

void PreferencesMgr::SaveModuleControlDict() {
    SaveMap(PreferencesField::moduleControlDict, PreferencesEventKey::moduleControlDict);
}
void PreferencesMgr::SaveLife() {
    SaveMap(PreferencesField::life, PreferencesEventKey::life);
}
void PreferencesMgr::SaveDaily() {
    SaveMap(PreferencesField::daily, PreferencesEventKey::daily);
}
void PreferencesMgr::SaveClaimAchievements() {
    SaveMap(PreferencesField::claim_achievements, PreferencesEventKey::claim_achievements);
}
void PreferencesMgr::SaveClaimDailyTasks() {
    SaveMap(PreferencesField::claim_dailytasks, PreferencesEventKey::claim_dailytasks);
}
void PreferencesMgr::SaveNetTimers() {
    SaveMap(PreferencesField::netTimers, PreferencesEventKey::netTimers);
}

// Turns the name of a queued map field into its current content. A new map field of the record
// needs a branch here besides its save method; without one its upload carries an empty value and
// an error is logged.
JsonValue PreferencesMgr::MapFieldJson(const std::string& field) const {
    if (field == PreferencesField::moduleControlDict) return JsonUtil::ToJObject(record_.moduleControlDict);
    if (field == PreferencesField::life) return JsonUtil::ToJObject(record_.life);
    if (field == PreferencesField::daily) return JsonUtil::ToJObject(record_.daily);
    if (field == PreferencesField::claim_achievements) return JsonUtil::ToJObject(record_.claim_achievements);
    if (field == PreferencesField::claim_dailytasks) return JsonUtil::ToJObject(record_.claim_dailytasks);
    if (field == PreferencesField::netTimers) return JsonUtil::ToJObject(record_.netTimers);
    LogUtil::LogErrorFormat("[{0}] {1} is not a map field of the player record", tag, field);
    return JsonValue();
}

// ---- queues and uploads ----

void PreferencesMgr::Enqueue(ChangeQueue& queue, const std::string& field, std::optional<JsonValue> value) {
    // The change object comes from a pool, so both members are assigned each time. A change
    // without a value marks a map field, whose content DrainQueue looks up later.
    ChangeItem change = changePool_.Get();
    change->field = field;
    change->value = std::move(value);
    queue.push_back(std::move(change));
}

void PreferencesMgr::QueueChange(const std::string& field, JsonValue value) {
    Enqueue(slowQueue_, field, std::move(value));
}

void PreferencesMgr::QueueFastChange(const std::string& field, JsonValue value) {
    Enqueue(fastQueue_, field, std::move(value));
}

// Bypasses both queues, the record and the readiness check: the value is sent, but the record is
// not updated and no event for the field goes out. When called from a listener of the version
// change, the inner flush does nothing and the entry joins the batch being sent.
void PreferencesMgr::SetAndFlush(const std::string& field, JsonValue value) {
    PutInMessage(field, std::move(value));
    Flush();
}

void PreferencesMgr::PutInMessage(const std::string& field, JsonValue value) {
    // The assignment below replaces an entry already collected for the field, so a batch kept
    // after a refused send picks up newer values instead of growing with repeats.
    if (!message_.data) message_.data.emplace();
    (*message_.data)[field] = std::move(value);
}

void PreferencesMgr::DrainQueue(ChangeQueue& queue) {
    if (queue.empty()) return;
    // Oldest first, so a field queued twice ends up with its later value.
    for (ChangeItem& change : queue) {
        // Three saves of one map before a tick read the map three times but leave a single entry,
        // with the content it has now. Nothing in this loop dispatches an event, so no listener
        // can add to the queue while it is walked.
        PutInMessage(change->field, change->value ? std::move(*change->value) : MapFieldJson(change->field));
        // Emptied before the object returns to the pool, so that the pool does not hold on to old
        // JSON.
        change->value.reset();
        changePool_.Release(std::move(change));
    }
    queue.clear();
}

void PreferencesMgr::Flush() {
    // Checked before the version is raised, so ticks with nothing to send leave data_ver alone.
    if (!message_.data || message_.data->empty()) return;
    // A listener of the version change may flush again; that flush would raise
    // the version once more for the same attempt.
    if (flushing_) return;
    flushing_ = true;
    FlushAttempt();
    flushing_ = false;
}

void PreferencesMgr::FlushAttempt() {
    // Every attempt takes a new version, a retry of a refused batch included,
    // so a copy that arrives after failures is above every attempt before it.
    SetDataVer(DataVer() + 1);
    // Setting the version ran listeners, so the message is looked at again before it is used.
    // Example: at version 41 an attempt sends 42; if that is refused, the entries stay, and the
    // next attempt sends them as 43 together with what was collected since.
    if (!message_.data || message_.data->empty()) return;
    if (AppConst::IsWeakLogin) {
        // The collected entries only signal that something changed: the sync compares the whole record.
        if (PreferencesMgrHooks::SyncRecord) {
            PreferencesMgrHooks::SyncRecord(record_);
        } else {
            LogUtil::LogWarningFormat(
                "[{0}] no weak-login sync installed; the record waits for the next sync", tag);
        }
        // The entries are cleared whether or not a sync hook was there to take the record. They
        // carry nothing the sync needs, and the record keeps the values.
        ClearMessage();
        return;
    }
    // A refused batch stays for the next attempt, which raises the version again.
    if (!message_.Send()) return;
    ClearMessage();
}

void PreferencesMgr::OnSlowTick() {
    DrainQueue(slowQueue_);
    Flush();
}

void PreferencesMgr::OnFastTick() {
    DrainQueue(fastQueue_);
    Flush();
    // Also tried on the tick, so reports left over from a failed send go out once the server is
    // ready again, without waiting for a login message.
    if (!pendingReports_.empty() && AppRunFlags::IsServerReady()) SendPendingReports();
}

void PreferencesMgr::FlushAll() {
    // Both queues go into one batch under one version. The slow queue is drained last, so for a
    // field waiting in both, its value is the one sent.
    DrainQueue(fastQueue_);
    DrainQueue(slowQueue_);
    Flush();
}

void PreferencesMgr::ClearMessage() {
    if (message_.data) message_.data->clear();
}

void PreferencesMgr::OnSlowTimer(TimerTask&) {
    OnSlowTick();
}

void PreferencesMgr::OnFastTimer(TimerTask&) {
    OnFastTick();
}

void PreferencesMgr::OnApplicationPause(const Payload&) {
    // A paused application may be ended without a further message, so what is queued is sent now
    // instead of on the next tick. This includes the offline stamp, which reaches the slow queue
    // just before.
    FlushAll();
}

void PreferencesMgr::OnApplicationQuit(const Payload&) {
    FlushAll();
}

void PreferencesMgr::OnLoginStatusChanged(const Payload& payload) {
    const LoginStatus* status = PayloadAs<LoginStatus>(payload, tag);
    // A payload of another type gives null and is ignored, as are the other login states.
    if (status && *status == LoginStatus::LoginSuccess) SendPendingReports();
}

// ---- balances ----

void PreferencesMgr::SetUsd(double value) {
    usd_ = value;
    // The balance is not a field of the synced record, so it is not queued for upload; the hook
    // passes it on if one is installed. The event goes out even when the value is the same as
    // before.
    if (PreferencesMgrHooks::StoreInfoUsd) PreferencesMgrHooks::StoreInfoUsd(value);
    ModelDispatcher::Instance().Dispatch(ModelMsg::UsdChanged, Payload{});
}

void PreferencesMgr::SetCredit(int32_t value) {
    // The subtraction is done in 64 bits because the difference of two 32-bit balances may not fit
    // in 32. Going from 100 to 130 adds 30 to acc_credit, falling to 90 adds nothing, and rising
    // to 130 again adds 40.
    const int64_t rise = static_cast<int64_t>(value) - credit_;
    // Counted only once the record exists: before it, the login reply's balance is not yet the baseline.
    if (rise > 0 && ready_) SetAccCredit(static_cast<int32_t>(AccCredit() + rise));
    // Stored after acc_credit is raised, so listeners of that field run while the old balance is
    // still in place; listeners of CreditChanged see the new one.
    credit_ = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::CreditChanged, Payload{});
}

void PreferencesMgr::OnInfo(const WSNetDispatcher::Message& message) {
    const auto* info = dynamic_cast<const Protocol::S2C_info*>(message.get());
    // A reply of another type, one that reports an error or one without balance data changes
    // nothing.
    if (!info || !info->err.empty() || !info->data || !info->data->basic) return;
    // The record shows defaults for absent members; only the raw text tells which balances came.
    const std::optional<JsonValue> doc = JsonValue::Parse(info->GetJson());
    if (!doc) return;
    // A reply whose basic part holds just USD must leave the credit alone. Without the test on the
    // raw text the default credit would overwrite the balance, and the next real one would count
    // as a rise in acc_credit.
    const JsonView basic = doc->view().Find("data").Find("basic");
    if (basic.Find("USD").exists()) SetUsd(info->data->basic->USD);
    if (basic.Find("credit").exists()) SetCredit(info->data->basic->credit);
}

void PreferencesMgr::OnUpdateUsd(const WSNetDispatcher::Message& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_usd*>(message.get());
    if (!update || !update->err.empty() || !update->data) return;
    SetUsd(update->data->usd);
}

void PreferencesMgr::OnUpdateCredit(const WSNetDispatcher::Message& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_credit*>(message.get());
    if (!update || !update->err.empty() || !update->data) return;
    SetCredit(update->data->credit);
}

void PreferencesMgr::OnUpdateSpecCoin(const WSNetDispatcher::Message& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_spec_coin*>(message.get());
    if (!update || !update->err.empty() || !update->data) return;
    // The manager keeps no copy of this balance: the hook, if installed, stores it. It runs before
    // the event so that listeners find the new value there.
    if (PreferencesMgrHooks::StoreInfoSpecCoin)
        PreferencesMgrHooks::StoreInfoSpecCoin(update->data->spec_coin);
    ModelDispatcher::Instance().Dispatch(ModelMsg::SpecCoinChanged, Payload{});
}

// ---- balance reports ----

std::vector<JsonValue> PreferencesMgr::BuildConfPos(const BaseVO& row, const std::string& rowTag) {
    // The position is table name, row index and tag, in that order; FromText depends on the order
    // when it builds the `from` text.
    return {JsonUtil::ToJObject(TableName(row)), JsonUtil::ToJObject(static_cast<int32_t>(row.index)),
            JsonUtil::ToJObject(rowTag)};
}

void PreferencesMgr::SendUpdateUsd(float change, const BaseVO& row, const std::string& rowTag,
                                   const BaseVO& dayLimitRow, const std::string& dayLimitTag,
                                   const BaseVO* totalLimitRow, const std::string& totalLimitTag) {
    Protocol::C2S_update_usd report;
    Protocol::C2S_update_usd_data& data = report.data.emplace();
    data.change = change;
    data.conf_pos = BuildConfPos(row, rowTag);
    // Built from the rewarding row alone; the limit rows travel in their own fields. A null
    // total-limit row leaves that field unset.
    data.from = FromText(*data.conf_pos);
    data.day_limit_conf_pos = BuildConfPos(dayLimitRow, dayLimitTag);
    if (totalLimitRow) data.total_limit_conf_pos = BuildConfPos(*totalLimitRow, totalLimitTag);
    SubmitReport(std::move(report), LoginCheck::Required);
}

void PreferencesMgr::SendUpdateCredit(int32_t change, const BaseVO& row, const std::string& rowTag) {
    Protocol::C2S_update_credit report;
    Protocol::C2S_update_credit_data& data = report.data.emplace();
    data.change = change;
    data.conf_pos = BuildConfPos(row, rowTag);
    data.from = FromText(*data.conf_pos);
    std::optional<CreditSpend> spend;
    // A change of -50 is kept as a spend with its sign, while gains carry none. The text is copied
    // here because the report is moved away on the next line, and the analytics hook hears of the
    // spend only after the report was sent.
    if (change < 0) spend = CreditSpend{*data.from, change};
    SubmitReport(std::move(report), LoginCheck::Required, std::move(spend));
}

void PreferencesMgr::SendUpdateSpecCoin(float change, const BaseVO& row, const std::string& rowTag) {
    Protocol::C2S_update_spec_coin report;
    Protocol::C2S_update_spec_coin_data& data = report.data ? *report.data : report.data.emplace();
    data.change = change;
    data.conf_pos = BuildConfPos(row, rowTag);
    data.from = FromText(*data.conf_pos);
    SubmitReport(std::move(report), LoginCheck::Required);
}

// The short form of a credit report: `from` is the bare table name, no position is given and a
// negative change is not noted as a spend. Skipping the login check means a send is tried at once,
// without the network prompt; if it fails, the report stays pending.
void PreferencesMgr::SendCreditChange(int32_t change, const BaseVO& row) {
    Protocol::C2S_update_credit report;
    Protocol::C2S_update_credit_data& data = report.data.emplace();
    data.change = change;
    data.from = TableName(row);
    SubmitReport(std::move(report), LoginCheck::Skipped);
}

void PreferencesMgr::SubmitReport(CurrencyReport report, LoginCheck check, std::optional<CreditSpend> spend) {
    // Behind any report still waiting, so the server sees them in the order they were made.
    pendingReports_.push_back(PendingReport{std::move(report), CurrentAccount(), std::move(spend)});
    // The weak-network controller's test: logged in over an open socket with the network up.
    if (check == LoginCheck::Required && !AppRunFlags::IsServerReady()) {
        LogUtil::LogFormat("[{0}] server not ready: {1} is kept until the next login", tag,
                           ReportType(pendingReports_.back().message));
        // The report is already in the list, so the prompt only tells the player; nothing has to
        // be submitted again.
        if (PreferencesMgrHooks::ShowNetworkPrompt) PreferencesMgrHooks::ShowNetworkPrompt();
        return;
    }
    // This sends the whole list and not just the new report, so older ones go first.
    SendPendingReports();
}

// Sends waiting reports from the front, skipping those of other accounts. With reports of A, B and
// A waiting and A logged in, the first and third go out and B's stays in its place.
void PreferencesMgr::SendPendingReports() {
    const std::optional<std::string> account = CurrentAccount();
    std::vector<CreditSpend> sentSpends;
    for (auto it = pendingReports_.begin(); it != pendingReports_.end();) {
        // Another account's report waits for that account; the server would credit the wrong player.
        if (it->account && account && *it->account != *account) {
            ++it;
            continue;
        }
        const bool sent = std::visit([](const auto& message) { return message.Send(); }, it->message);
        if (!sent) {
            LogUtil::LogFormat("[{0}] {1} could not be sent; {2} reports wait for the connection", tag,
                               ReportType(it->message), pendingReports_.size());
            // Stopping at the first failure keeps the order: a later report must not overtake this
            // one if the connection returns during the walk.
            break;
        }
        // The spend is taken out before the erase destroys the report that holds it.
        if (it->spend) sentSpends.push_back(std::move(*it->spend));
        it = pendingReports_.erase(it);
    }
    // After the walk: whatever the analytics side does cannot disturb the list being walked.
    if (!PreferencesMgrHooks::ReportCurrencySpend) return;
    // Without the hook the collected spends are dropped; their reports have left the list, so they
    // are not offered again.
    for (const CreditSpend& spend : sentSpends)
        PreferencesMgrHooks::ReportCurrencySpend(creditCurrencyKind, spend.from, spend.change);
}

}  // namespace ProjectApp
