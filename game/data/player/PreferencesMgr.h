#pragma once
// PreferencesMgr: the single owner of the player record. It takes the record
// from the login reply (announcing CtrlMsg PreferencesReady), offers a getter
// and a change-detecting setter per scalar field and accessors and saves for
// the map fields, queues every change and uploads the changed fields in
// batches in one reusable C2S_preferences, and keeps the USD and credit
// balances the server reports.
//
// Contract of a change: an equal value does nothing. Otherwise the record is
// written, the change is queued, then the field's event key is dispatched on
// the PreferencesDispatcher of its value type with a ValueChange made for
// that one change (a listener that changes the record again cannot alter what
// later listeners of the first change see), then on DataFieldDispatcher.
//
// Uploads: the slow queue is flushed every slowInterval, the fast queue (and
// a batch left unsent) every fastInterval, both queues at once on application
// pause and before disposal. `data_ver` rises by one at every flush that has
// something to send: a batch the connection refused stays (joined by any later
// changes) and its next attempt raises the version again, so the copy that
// finally reaches the server carries a version above every earlier attempt.
//
// Balance reports (USD, credit, special coin) are sent through the message's
// own Send. The reports that need a login are held while the server is not
// ready (AppRunFlags::IsServerReady: socket open, network up, logged in), and
// the weak-network controller's prompt is shown. A report that cannot be sent
// now (server not ready, or refused) is kept in order and sent after the next
// successful login, once, and only while the account it was made under is
// the one logged in. The analytics spend of a credit drop is reported when its
// credit report is sent. Kept reports live in memory for the run (across
// restarts of the managers), not on the device: a device-wide store would
// need the account id on disk.
//
// Main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/config/BaseVO.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/time/Timer.h"
#include "framework/util/containers/ObjectPool.h"
#include "framework/util/math/BigInteger.h"
#include "game/data/player/FieldChange.h"
#include "game/data/player/Preferences.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_reg_login_data;
}

class PreferencesMgr : public ZendricCore::BaseMgr<PreferencesMgr> {
public:
    static constexpr const char* tag = "PreferencesMgr";
    // The currency kind of a credit spend in analytics.
    static constexpr const char* creditCurrencyKind = "Credit";

    using BigInteger = ZendricCore::BigInteger;
    using JsonValue = ZendricCore::JsonValue;
    using BaseVO = ZendricCore::BaseVO;

    PreferencesMgr();

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    // Takes the record from the login reply (a default record when there is
    // no reply or it carries none) with the reply's USD and credit balances,
    // then dispatches CtrlMsg PreferencesReady.
    void InitFromLogin(const Protocol::S2C_reg_login_data* reply);
    // Whether a record has been taken; setters refuse changes before that.
    bool IsReady() const { return ready_; }
    const Preferences& Record() const { return record_; }

    // ---- scalar fields ----
    int64_t DataVer() const { return record_.data_ver; }
    const std::string& Date() const { return record_.date; }
    int32_t LastLoginDays() const { return record_.lastLoginDays; }
    int64_t OfflineTimestamp() const { return record_.offline_timestamp; }
    int32_t AccCredit() const { return record_.acc_credit; }
    double Coin() const { return record_.coin; }
    double AccCoin() const { return record_.acc_coin; }
    const BigInteger& BigCoin() const { return bigCoin_; }
    const BigInteger& BigAccCoin() const { return bigAccCoin_; }
    int32_t GameStartCount() const { return record_.gameStartCount; }
    int64_t LastRedeemTitleTime() const { return record_.lastRedeemTitleTime; }
    int32_t LoginGameTodayTimes() const { return record_.loginGameTodayTimes; }
    bool RaffleGuideGame() const { return record_.raffleGuide_Game; }
    int32_t GooglePlayCardID() const { return record_.googlePlayCardID; }
    float TotalGooglePlayCardReward() const { return record_.totalGooglePlayCardReward; }
    int32_t TodayGooglePlayCardRewardCount() const { return record_.todayGooglePlayCardRewardCount; }
    int32_t NoADReward() const { return record_.noADReward; }
    int32_t HaveADRewardTwo() const { return record_.haveADRewardTwo; }
    float HaveADRewardThree() const { return record_.haveADRewardThree; }
    int32_t VideoCount() const { return record_.videoCount; }
    int32_t SpecCoinRedeemTimes() const { return record_.specCoinRedeemTimes; }

    // Writes data_ver straight into the pending upload instead of queueing it.
    void SetDataVer(int64_t value);
    void SetDate(const std::string& value);
    void SetLastLoginDays(int32_t value);
    void SetOfflineTimestamp(int64_t value);
    void SetAccCredit(int32_t value);
    void SetCoin(double value);
    void SetAccCoin(double value);
    void SetBigCoin(const BigInteger& value);
    void SetBigAccCoin(const BigInteger& value);
    void SetGameStartCount(int32_t value);
    void SetLastRedeemTitleTime(int64_t value);
    void SetLoginGameTodayTimes(int32_t value);
    void SetRaffleGuideGame(bool value);
    void SetGooglePlayCardID(int32_t value);
    void SetTotalGooglePlayCardReward(float value);
    void SetTodayGooglePlayCardRewardCount(int32_t value);
    void SetNoADReward(int32_t value);
    void SetHaveADRewardTwo(int32_t value);
    void SetHaveADRewardThree(float value);
    void SetVideoCount(int32_t value);
    void SetSpecCoinRedeemTimes(int32_t value);

    // ---- map fields: change the returned map in place, then save it ----
    Preferences::CounterMap& ModuleControlDict() { return record_.moduleControlDict; }
    Preferences::CounterMap& Life() { return record_.life; }
    Preferences::CounterMap& Daily() { return record_.daily; }
    Preferences::ClaimMap& ClaimAchievements() { return record_.claim_achievements; }
    Preferences::ClaimMap& ClaimDailyTasks() { return record_.claim_dailytasks; }
    Preferences::TimerMap& NetTimers() { return record_.netTimers; }
    void SaveModuleControlDict();
    void SaveLife();
    void SaveDaily();
    void SaveClaimAchievements();
    void SaveClaimDailyTasks();
    void SaveNetTimers();

    // ---- queues and uploads ----
    void QueueChange(const std::string& field, JsonValue value);
    void QueueFastChange(const std::string& field, JsonValue value);
    void SetAndFlush(const std::string& field, JsonValue value);
    void PutInMessage(const std::string& field, JsonValue value);
    // Sends the pending batch, raising data_ver first; nothing when there is
    // nothing pending.
    void Flush();
    void OnSlowTick();
    void OnFastTick();
    void FlushAll();
    void ClearMessage();

    // ---- balances ----
    double Usd() const { return usd_; }
    int32_t Credit() const { return credit_; }
    void SetUsd(double value);
    void SetCredit(int32_t value);

    // [table name, row index, tag] of a configuration row.
    static std::vector<JsonValue> BuildConfPos(const BaseVO& row, const std::string& rowTag);
    void SendUpdateUsd(float change, const BaseVO& row, const std::string& rowTag, const BaseVO& dayLimitRow,
                       const std::string& dayLimitTag, const BaseVO* totalLimitRow,
                       const std::string& totalLimitTag);
    void SendUpdateCredit(int32_t change, const BaseVO& row, const std::string& rowTag);
    void SendUpdateSpecCoin(float change, const BaseVO& row, const std::string& rowTag);
    void SendCreditChange(int32_t change, const BaseVO& row);
    // Reports made but not yet written to the server.
    size_t PendingReportCount() const { return pendingReports_.size(); }

private:
    using ChangeItem = ZendricCore::ObjectPool<FieldChange>::Item;
    using ChangeQueue = std::vector<ChangeItem>;
    using CurrencyReport =
        std::variant<Protocol::C2S_update_usd, Protocol::C2S_update_credit, Protocol::C2S_update_spec_coin>;
    // A report not yet written, with the account it was made under (none: made
    // before any login; it belongs to the next account that logs in).
    // A credit report's analytics spend goes with it, so that the spend is
    // counted when the server learns of it and never for a report not sent.
    struct CreditSpend {
        std::string from;
        int32_t change = 0;
    };
    struct PendingReport {
        CurrencyReport message;
        std::optional<std::string> account;
        std::optional<CreditSpend> spend;
    };
    // Reports left unsent when a manager is disposed, taken up by the next one
    // (an application restart makes a new manager in the same run).
    static std::deque<PendingReport>& CarriedReports();

    void AddListener();
    void RemoveListener();
    static void SetupIntervals();
    void CacheFields();

    // The setter steps shared by every scalar field; `field` is the record member.
    template <typename T>
    void ChangeScalar(T& field, const T& value, const std::string& name, const std::string& eventKey);
    void ChangeBigNumber(BigInteger& cached, std::string& field, const BigInteger& value,
                         const std::string& name, const std::string& eventKey);
    void SaveMap(const std::string& name, const std::string& eventKey);
    // One attempt of Flush on a non-empty batch: the new version, then the sync or the send.
    void FlushAttempt();
    bool AcceptsChanges(const std::string& name) const;
    void Enqueue(ChangeQueue& queue, const std::string& field, std::optional<JsonValue> value);
    void DrainQueue(ChangeQueue& queue);
    // The current JSON of a map field of the record.
    JsonValue MapFieldJson(const std::string& field) const;

    // Whether a report waits while not logged in (the prompt is shown) or is tried at once.
    enum class LoginCheck { Required, Skipped };
    void SubmitReport(CurrencyReport report, LoginCheck check, std::optional<CreditSpend> spend = std::nullopt);
    void SendPendingReports();

    void OnInfo(const ZendricCore::WSNetDispatcher::Message& message);
    void OnUpdateUsd(const ZendricCore::WSNetDispatcher::Message& message);
    void OnUpdateCredit(const ZendricCore::WSNetDispatcher::Message& message);
    void OnUpdateSpecCoin(const ZendricCore::WSNetDispatcher::Message& message);
    void OnApplicationPause(const ZendricCore::Payload& payload);
    // The quit message comes while the modules still run: the weak-login
    // sync, which a controller installs, is still there to take the record.
    void OnApplicationQuit(const ZendricCore::Payload& payload);
    void OnLoginStatusChanged(const ZendricCore::Payload& payload);
    void OnSlowTimer(ZendricCore::TimerTask& task);
    void OnFastTimer(ZendricCore::TimerTask& task);

    Preferences record_;
    bool ready_ = false;
    // Parsed forms of `_coin` and `_acc_coin`, kept equal to the record's texts.
    BigInteger bigCoin_;
    BigInteger bigAccCoin_;
    double usd_ = 0;
    int32_t credit_ = 0;

    Protocol::C2S_preferences message_;
    // Set while a flush runs, so that a flush from a listener of the version
    // change does not raise the version again for the same attempt.
    bool flushing_ = false;
    ZendricCore::ObjectPool<FieldChange> changePool_;
    ChangeQueue slowQueue_;
    ChangeQueue fastQueue_;
    ZendricCore::TimerTaskPtr slowTask_;
    ZendricCore::TimerTaskPtr fastTask_;
    std::deque<PendingReport> pendingReports_;

    ZendricCore::WSNetDispatcher::Callback infoListener_;
    ZendricCore::WSNetDispatcher::Callback usdListener_;
    ZendricCore::WSNetDispatcher::Callback creditListener_;
    ZendricCore::WSNetDispatcher::Callback specCoinListener_;
    ZendricCore::AppDispatcher::Callback pauseListener_;
    ZendricCore::AppDispatcher::Callback quitListener_;
    ZendricCore::AppDispatcher::Callback loginStatusListener_;
};

}  // namespace ProjectApp
