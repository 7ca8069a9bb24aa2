/*
 * Races the endpoints through one of two strategies and learns from the outcomes. StartStrategy
 * picks the strategy, which gets its channels from the manager, handles their events and reports
 * back through OnStrategyConnected or OnStrategyFailed. Those reports count only from the strategy
 * currently held, so an older race can settle its attempts without disturbing a newer one. The
 * strategies also write scores through AddScore and SetScore, and the sequential walk reads their
 * sums to choose its order. The winning channel keeps hooks into the manager, so that losing the
 * connection costs its endpoint weight.
 */
#include "game/net/WSNetProxyMgr.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/scene/Routine.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/LogUtil.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/net/WSNetMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// A history as it is stored, where a record without a `sort` list is told
// apart from one with an empty list: the former is dropped on loading.
struct StoredConnectionData {
    std::string url;
    int32_t idx = 0;
    std::optional<std::vector<int32_t>> sort;

    // The member names must match those of ConnectionData: Save writes that type and LoadData
    // reads the same text back as this one.
    ZC_JSON_RECORD(StoredConnectionData, url, idx, sort);
};

}  // namespace

// An endpoint that won alone and was later dropped has 3 + -3 = 0, the same weight as one with an
// empty history.
int32_t ConnectionData::GetWeight() const { return std::accumulate(sort.begin(), sort.end(), int32_t{0}); }

void SortEntriesByWeight(std::vector<ProxyUrlEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // The strict comparison keeps the earliest of equal weights. Weights a=1, b=1, c=3
            // come out as c, b, a: c trades places with a, and the tie of b and a then needs no
            // swap.
            if (entries[j].weight > entries[best].weight) best = j;
        }
        if (best != i) std::swap(entries[i], entries[best]);
    }
}

// The common part of both strategies: the attempts it owns, the callbacks
// that lead their events here, and the base reaction to a failed attempt.
class ProxyConnectStrategy {
public:
    explicit ProxyConnectStrategy(WSNetProxyMgr& owner) : owner_(owner) {}
    virtual ~ProxyConnectStrategy() = default;
    ProxyConnectStrategy(const ProxyConnectStrategy&) = delete;
    ProxyConnectStrategy& operator=(const ProxyConnectStrategy&) = delete;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The log comes before the drop, because UrlOf finds only attempts still held and gives an
    // empty string afterwards.
    virtual void OnError(WSClient* channel, const std::string& text) {
        if (WSNetMgr::IsDebugLog()) {
            LogUtil::Log("[WSNetProxyMgr]OnError: 连接异常" + UrlOf(channel) + "," + text);
        }
        DropAttempt(channel);
    }
    virtual void OnOpen(WSClient* channel) { channel->ClearCallbacks(); }
    virtual void OnClose(WSClient* channel, uint16_t code, const std::string& text) {
        if (WSNetMgr::IsDebugLog()) {
            LogUtil::Log("[WSNetProxyMgr]OnClose: 连接关闭" + UrlOf(channel) + "," + std::to_string(code) + "," + text);
        }
        DropAttempt(channel);
    }

    // Nothing of it is in flight any more: no attempt, no running walk, no call under way.
    virtual bool Finished() const { return attempts_.empty() && callDepth_ == 0; }

protected:
    // Counts the calls under way, so that a strategy is never destroyed inside its own callback.
    class CallScope {
    public:
        explicit CallScope(ProxyConnectStrategy& s) : s_(s) { ++s_.callDepth_; }
        ~CallScope() { --s_.callDepth_; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        ProxyConnectStrategy& s_;
    };

    void HookChannel(WSChannel& channel) {
        channel.OnOpen = [this](WSClient* c) {
            CallScope scope(*this);
            OnOpen(c);
        };
        channel.OnError = [this](WSClient* c, const std::string& text) {
            CallScope scope(*this);
            OnError(c, text);
        };
        channel.OnClosed = [this](WSClient* c, uint16_t code, const std::string& text) {
            CallScope scope(*this);
            OnClose(c, code, text);
        };
    }

    // Creates, hooks, keeps and opens an attempt.
    WSChannel& OpenAttempt(int position, const std::string& url) {
        // Kept in attempts_ before Open, so that an event raised while opening finds its attempt
        // there.
        attempts_.push_back(owner_.CreateChannel(position, url));
        WSChannel& channel = *attempts_.back();
        HookChannel(channel);
        channel.Open();
        return channel;
    }

    // Hands the attempt out of the strategy; empty when it is not one of its own.
    WSNetProxyMgr::Channel TakeAttempt(const WSClient* channel) {
        // The pointer is only compared, so an attempt already taken gives an empty result and
        // dropping it a second time does nothing.
        auto it = std::find_if(attempts_.begin(), attempts_.end(),
                               [channel](const WSNetProxyMgr::Channel& a) { return a.get() == channel; });
        if (it == attempts_.end()) return nullptr;
        WSNetProxyMgr::Channel taken = std::move(*it);
        attempts_.erase(it);
        return taken;
    }

    // Detaches, closes and destroys the attempt.
    void DropAttempt(const WSClient* channel) {
        if (WSNetProxyMgr::Channel taken = TakeAttempt(channel)) taken->Close();
    }

    std::string UrlOf(const WSClient* channel) const {
        auto it = std::find_if(attempts_.begin(), attempts_.end(),
                               [channel](const WSNetProxyMgr::Channel& a) { return a.get() == channel; });
        return it == attempts_.end() ? std::string() : (*it)->Url();
    }

    WSNetProxyMgr& owner_;
    std::vector<WSNetProxyMgr::Channel> attempts_;
    int callDepth_ = 0;
};

namespace {

// Opens the endpoints one after another, best first, until one opens.
class SequentialConnectStrategy final : public ProxyConnectStrategy {
public:
    using ProxyConnectStrategy::ProxyConnectStrategy;

    ~SequentialConnectStrategy() override {
        // The walk uses members of this object, so it has to be stopped before they are destroyed.
        if (CoroutineMgr* runner = CoroutineMgr::Existing()) runner->StopRoutine(walk_);
    }

    void Start() override {
        std::vector<ProxyUrlEntry>& entries = owner_.mutableEntries();
        for (ProxyUrlEntry& entry : entries) {
            auto data = owner_.datas().find(entry.url);
            // An endpoint without a record keeps the weight it had, which is 0 at first.
            if (data != owner_.datas().end()) entry.weight = data->second.GetWeight();
        }
        // Sorts the manager's own list, so this order is also the starting order of the next walk
        // and influences its ties.
        SortEntriesByWeight(entries);
        urls_.clear();
        // The walk goes by its own copy, so positions and addresses stay matched if a later race
        // reorders the manager's list.
        for (const ProxyUrlEntry& entry : entries) urls_.push_back(entry.url);
        if (CoroutineMgr* runner = CoroutineMgr::Instance()) walk_ = runner->StartRoutine(Walk());
    }

    void Stop() override { stopped_ = true; }

    void OnOpen(WSClient* client) override {
        // Detached before the hand-over, so that a later close of the winner is not taken for a
        // failed attempt of this race.
        client->ClearCallbacks();
        WSNetProxyMgr::Channel channel = TakeAttempt(client);
        if (!channel) return;
        if (done_) {
            channel->Close();
        } else {
            const int index = channel->Index();
            const std::string url = channel->Url();
            // Both flags are set before the report, because the receiver may start another race
            // from inside it. `wasStopped` remembers whether this race had already been
            // superseded, which the next assignment would hide.
            done_ = true;
            const bool wasStopped = stopped_;
            stopped_ = true;
            if (wasStopped) {
                channel->Close();
            } else {
                owner_.OnStrategyConnected(this, std::move(channel));
            }
            // A win from behind the front lifts the endpoint for later walks: position 1 appends
            // 2, position 2 appends 5. Position 0 already leads and gains nothing. An open in a
            // superseded race is scored too.
            if (index > 0) owner_.SetScore(-1, url, 3 * index - 1);
        }
        stopped_ = true;
    }

    // The walk may be waiting while no attempt is held, so an empty attempt list alone does not
    // mean that it has ended.
    bool Finished() const override { return ProxyConnectStrategy::Finished() && !walk_.Running(); }

private:
    engine::Routine Walk() {
        std::size_t position = 0;
        while (!stopped_ && position < urls_.size() && !done_) {
            // Earlier attempts stay open when the next one starts, so a slow endpoint can still
            // win after its two seconds.
            OpenAttempt(static_cast<int>(position), urls_[position]);
            ++position;
            // The wait follows the last endpoint too: with three endpoints that all fail, the
            // failure is reported only after three waits, six seconds in all.
            co_yield engine::WaitSeconds{2.0f};
        }
        if (done_) co_return;
        for (;;) {
            // An attempt in state 0 is waited for as long as it stays there; one in any other
            // state is closed and removed.
            std::erase_if(attempts_, [](const WSNetProxyMgr::Channel& a) {
                if (a->State() == 0) return false;
                a->Close();
                return true;
            });
            if (attempts_.empty()) break;
            co_yield engine::WaitSeconds{1.0f};
            // An attempt that opened during the wait has been handled by OnOpen, so no failure may
            // be reported after it.
            if (done_) co_return;
        }
        LogUtil::Log("[WSNetProxyMgr]轮询连接错误: 全部连接失败!");
        if (!stopped_) {
            // The receiver may start a new race from this report, which retires this strategy and
            // prunes the finished ones. The raised call count keeps it alive until the report
            // returns.
            CallScope scope(*this);
            owner_.OnStrategyFailed(this);
        }
    }

    bool stopped_ = false;
    std::vector<std::string> urls_;
    bool done_ = false;
    engine::RoutineHandle walk_;
};

// Opens every endpoint at once; the first to open wins.
class ConcurrentConnectStrategy final : public ProxyConnectStrategy {
public:
    using ProxyConnectStrategy::ProxyConnectStrategy;

    void Start() override {
        // A copy, since an event during Open can lead to a new race that sorts the manager's list,
        // and `url` below refers into this vector.
        const std::vector<ProxyUrlEntry> entries = owner_.entries();
        remaining_ = static_cast<int>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string& url = entries[i].url;
            // The 0 is the score of a failure, entered in advance: only an attempt that opens has
            // it replaced.
            const ConnectionData& data = owner_.AddScore(url, 0);
            // A running position counted from 1 that includes the dropped scores. With idx 5 and
            // ten scores kept the slot is 15, which SetScore turns back into index 15 - 5 - 1 = 9,
            // the newest score.
            const int slot = data.idx + static_cast<int>(data.sort.size());
            if (WSNetMgr::IsDebugLog()) {
                LogUtil::LogFormat("[WSNetProxyMgr]并发连接 url:{0} time:{1}", url, WSNetProxyMgr::GameTime());
            }
            // The slot is known before the attempt opens, so that a failure reported at once finds it.
            attempts_.push_back(owner_.CreateChannel(static_cast<int>(i), url));
            WSChannel& channel = *attempts_.back();
            slots_[&channel] = slot;
            HookChannel(channel);
            channel.Open();
        }
    }

    void Stop() override { stopped_ = true; }

    void OnOpen(WSClient* client) override {
        client->ClearCallbacks();
        WSNetProxyMgr::Channel channel = TakeAttempt(client);
        if (!channel) return;
        const std::string url = channel->Url();
        if (WSNetMgr::IsDebugLog()) LogUtil::Log("[WSNetProxyMgr]并发 连接成功!" + url);
        int slot = -1;
        if (auto it = slots_.find(client); it != slots_.end()) {
            slot = it->second;
            slots_.erase(it);
        }
        ++openedCount_;
        if (openedCount_ == 1) {
            winnerSlot_ = slot;
            winnerUrl_ = url;
            if (WSNetMgr::IsDebugLog()) LogUtil::Log("[WSNetProxyMgr]第一个连接成功的!" + url);
            if (stopped_) {
                channel->Close();
            } else {
                owner_.OnStrategyConnected(this, std::move(channel));
            }
            // The winner keeps this 3 only while no other endpoint opens. The remaining attempts
            // are left running to find that out.
            owner_.SetScore(slot, url, 3);
            return;
        }
        channel->Close();
        if (slot >= 0) {
            owner_.SetScore(slot, url, 1);
            // A second opener shows that the winner was not the only reachable endpoint: the
            // winner goes from 3 to 2 and the second gets 1.
            if (!winnerUrl_.empty()) owner_.SetScore(winnerSlot_, winnerUrl_, 2);
        }
        // The second opening settles the scores, so attempts still pending are dropped and keep
        // their 0.
        for (const auto& [attempt, unused] : slots_) DropAttempt(attempt);
        slots_.clear();
    }

    void OnError(WSClient* channel, const std::string& text) override {
        ProxyConnectStrategy::OnError(channel, text);
        Failed(channel);
    }
    void OnClose(WSClient* channel, uint16_t code, const std::string& text) override {
        ProxyConnectStrategy::OnClose(channel, code, text);
        Failed(channel);
    }

private:
    // The attempt is gone already: only its address is used.
    void Failed(const WSClient* channel) {
        slots_.erase(channel);
        // An attempt that opened is not subtracted, so one success rules out the failure report:
        // with three endpoints, one open and two failed leave 1.
        if (--remaining_ > 0) return;
        LogUtil::Log("[WSNetProxyMgr]全部连接失败!");
        if (!stopped_) owner_.OnStrategyFailed(this);
    }

    int remaining_ = 0;
    int openedCount_ = 0;
    bool stopped_ = false;
    int winnerSlot_ = -1;
    std::string winnerUrl_;
    // Attempts that have neither opened nor failed yet, each with the running position of its
    // score.
    std::map<const WSClient*, int> slots_;
};

}  // namespace

// Defaulted here, where ProxyConnectStrategy is complete: the header only declares it, and the
// unique_ptr members need the full type to destroy it.
WSNetProxyMgr::WSNetProxyMgr() = default;

WSNetProxyMgr::~WSNetProxyMgr() = default;

void WSNetProxyMgr::Dispose() {
    if (strategy_) strategy_->Stop();
    strategy_.reset();
    retired_.clear();
    onResult_ = nullptr;
    winner_ = nullptr;
    BaseMgr<WSNetProxyMgr>::Dispose();
}

float WSNetProxyMgr::GameTime() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->time().time : 0.0f;
}

void WSNetProxyMgr::Connect(const std::vector<std::string>& urls, Result onResult) {
    if (entries_.empty()) {
        for (const std::string& url : urls) entries_.push_back(ProxyUrlEntry{url, 0});
    }
    // The latest receiver: the connection manager tells its races apart by the receiver it gives.
    onResult_ = std::move(onResult);
    StartStrategy();
}

WSNetProxyMgr::Channel WSNetProxyMgr::CreateChannel(int position, const std::string& url) const {
    return std::make_unique<WSChannel>(position, url);
}

void WSNetProxyMgr::PruneRetired() {
    std::erase_if(retired_, [](const std::unique_ptr<ProxyConnectStrategy>& s) { return s->Finished(); });
}

void WSNetProxyMgr::StartStrategy() {
    // From here on the old winner is no longer recognised, so its closing costs no score.
    winner_ = nullptr;
    winnerUrl_.clear();
    if (strategy_) {
        strategy_->Stop();
        // Retired rather than destroyed, because this call may come from inside one of its
        // callbacks and its pending attempts may still be scored.
        retired_.push_back(std::move(strategy_));
    }
    PruneRetired();
    if (!datasLoaded_) LoadData();
    const float now = GameTime();
    // With the last concurrent race at 100, a reconnection after a drop walks at 350 and races
    // concurrently at 401; a difference of exactly 300 still walks.
    racingConcurrently_ = firstConnect_ || (dropped_ && now - lastConcurrentTime_ > ConcurrentInterval);
    // Set even when nothing could be read, so that a later race does not load over scores gathered
    // since.
    datasLoaded_ = true;
    if (racingConcurrently_) {
        lastConcurrentTime_ = now;
        strategy_ = std::make_unique<ConcurrentConnectStrategy>(*this);
    } else {
        strategy_ = std::make_unique<SequentialConnectStrategy>(*this);
    }
    firstConnect_ = false;
    // Comes last, because an attempt may report during Start and the receiver may call Connect
    // again, which must find the flags already settled.
    strategy_->Start();
}

void WSNetProxyMgr::LoadData() {
    engine::Host* host = engine::Host::TryCurrent();
    const std::string text = host ? host->store().GetString(StoreKey) : std::string();
    if (text.empty()) return;
    std::string error;
    auto stored = JsonUtil::FromJson<std::map<std::string, std::optional<StoredConnectionData>>>(text, &error);
    if (!stored) {
        // Unreadable text costs only the history: the race goes on without records, and the next
        // save replaces the text.
        LogUtil::LogError("加载连接数据出错:" + error);
        datas_.clear();
        return;
    }
    datas_.clear();
    for (auto& [url, data] : *stored) {
        if (!data || !data->sort || data->url.empty()) continue;
        datas_.emplace(url, ConnectionData{std::move(data->url), data->idx, std::move(*data->sort)});
    }
}

void WSNetProxyMgr::Save() {
    const std::string json = JsonUtil::ToJson(datas_);
    LogUtil::Log("[WSNetProxyMgr]保存:" + json);
    if (engine::Host* host = engine::Host::TryCurrent()) host->store().SetString(StoreKey, json);
}

ConnectionData& WSNetProxyMgr::AddScore(const std::string& url, int32_t value) {
    auto [it, created] = datas_.try_emplace(url);
    ConnectionData& data = it->second;
    if (created) data.url = url;
    data.sort.push_back(value);
    if (data.sort.size() > MaxScoreCount) {
        // Raising idx with each dropped score keeps running positions valid: position 15 is index
        // 9 while idx is 5 and index 8 once idx is 6.
        data.sort.erase(data.sort.begin());
        ++data.idx;
    }
    return data;
}

void WSNetProxyMgr::SetScore(int position, const std::string& url, int32_t value) {
    auto it = datas_.find(url);
    // Records are made by AddScore, which the concurrent race calls for each endpoint before
    // opening it; an address without one is passed over here.
    if (it == datas_.end()) return;
    if (position < 0) {
        LogUtil::Log("[WSNetProxyMgr]新增分值:" + url + "," + std::to_string(value));
        AddScore(url, value);
    } else {
        ConnectionData& data = it->second;
        const int index = position - data.idx - 1;
        // A negative index means that the score has already left the history: position 3 with idx
        // 4 gives -2.
        if (index < 0 || index >= static_cast<int>(data.sort.size())) {
            LogUtil::Log("[WSNetProxyMgr]设置分值竟然不在范围内 idx:" + std::to_string(index));
        } else {
            int32_t& stored = data.sort[static_cast<std::size_t>(index)];
            // An unchanged score returns before Save, which spares a write to the store.
            if (stored == value) return;
            const int32_t previous = stored;
            stored = value;
            LogUtil::Log("[WSNetProxyMgr]设置分值,url:" + url + ",weight:" + std::to_string(value) + "," +
                         std::to_string(previous) + "idx:" + std::to_string(index) +
                         ",count:" + std::to_string(data.sort.size()));
        }
    }
    Save();
}

void WSNetProxyMgr::OnStrategyConnected(const ProxyConnectStrategy* strategy, Channel channel) {
    if (!channel) return;
    if (strategy != strategy_.get()) {
        channel->Close();
        return;
    }
    // Cleared only by a win. After a failed race the flag stays, so a retry can still become
    // concurrent once the interval has passed.
    dropped_ = false;
    winner_ = channel.get();
    winnerUrl_ = channel->Url();
    // Through the accessor: the channel may outlive this manager.
    channel->AddDisposeListener([](WSClient* c) {
        if (WSNetProxyMgr::HasInstance()) WSNetProxyMgr::Instance().OnWinnerClosedNormally(c);
    });
    channel->OnClosed = [](WSClient* c, uint16_t code, const std::string& text) {
        if (WSNetProxyMgr::HasInstance()) WSNetProxyMgr::Instance().OnWinnerClosed(c, code, text);
    };
    if (WSNetMgr::IsDebugLog()) LogUtil::Log("[WSNetProxyMgr]触发连接成功的事件! " + winnerUrl_);
    if (onResult_) {
        // Called through a copy, because the receiver may call Connect, which replaces onResult_
        // while it would still be executing.
        Result result = onResult_;
        result(std::move(channel));
    }
}

void WSNetProxyMgr::OnStrategyFailed(const ProxyConnectStrategy* strategy) {
    if (strategy != strategy_.get()) return;
    LogUtil::Log("触发连接失败的事件!");
    if (onResult_) {
        Result result = onResult_;
        result(nullptr);
    }
}

void WSNetProxyMgr::OnWinnerClosed(WSClient* channel, uint16_t code, const std::string& text) {
    const bool isWinner = channel != nullptr && channel == winner_;
    LogUtil::LogFormat("连接被关闭:{0} closeCode:{1} message:{2}", isWinner, code, text);
    if (!isWinner) return;
    dropped_ = true;
    LogUtil::Log("掉线降权重!" + winnerUrl_ + "," + text);
    // Appended as a new score, so the score of the win itself stays in the history beside it.
    SetScore(-1, winnerUrl_, -3);
}

void WSNetProxyMgr::OnWinnerClosedNormally(WSClient* channel) {
    const bool isWinner = channel != nullptr && channel == winner_;
    LogUtil::LogFormat("连接正常关闭:{0}", isWinner);
    // No score changes here: a close from this side says nothing against the endpoint.
    if (isWinner) winner_ = nullptr;
}

void WSNetProxyMgr::LogScores() const {
    if (!WSNetMgr::IsDebugLog()) return;
    // Before the first Connect no history has been loaded, which is logged differently from an
    // empty one.
    if (!datasLoaded_) {
        LogUtil::Log("[WSNetProxyMgr]datas is null!");
        return;
    }
    for (const auto& [url, data] : datas_) {
        LogUtil::LogFormat("[WSNetProxyMgr]Url:{0} StartIdx:{1} Count:{2}", url, data.idx, data.sort.size());
        std::string values = "[WSNetProxyMgr]SortValue:";
        for (int32_t v : data.sort) values += " " + std::to_string(v);
        LogUtil::Log(values);
    }
}

}  // namespace ProjectApp
