#pragma once
// Finds an open socket among the game server's endpoints. Connect races the
// endpoints and calls the result once per race that a newer race has not
// superseded: with the winning channel (open, its attempt callbacks detached,
// owned by the receiver from then on) or with nothing when every endpoint failed.
//
// The first race of a run opens every endpoint at once; the first to open
// wins and every other attempt is closed. Later races walk the endpoints one
// after another, two seconds apart, best score first, unless the last winner
// was dropped by the other side and the last concurrent race is more than
// ConcurrentInterval seconds of game time ago. Every outcome is scored; the
// last MaxScoreCount scores of each endpoint persist under StoreKey, read and
// written on the engine's key-value store itself rather than through the
// logged wrapper, so a save writes its own one line. A stored record without
// a `sort` list, or without a URL, is dropped on loading.
//
// Main thread only. A superseded race opens no further endpoint and reports
// nothing; any of its attempts that still opens is closed (its score is kept).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/net/WSClient.h"
#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

// One endpoint of the race with its current score sum.
struct ProxyUrlEntry {
    std::string url;
    int32_t weight = 0;
};

// The stored score history of one endpoint: the most recent scores, oldest
// first, and how many older ones have been dropped from the front.
struct ConnectionData {
    std::string url;
    int32_t idx = 0;
    std::vector<int32_t> sort;

    int32_t GetWeight() const;

    ZC_JSON_RECORD(ConnectionData, url, idx, sort);
};

// Orders the entries by descending weight with a selection sort: each
// position takes the earliest greatest weight among the positions after it,
// swapped in. Not stable, on purpose: the walk order of equal weights follows it.
void SortEntriesByWeight(std::vector<ProxyUrlEntry>& entries);

class ProxyConnectStrategy;

class WSNetProxyMgr : public ZendricCore::BaseMgr<WSNetProxyMgr> {
public:
    using Channel = std::unique_ptr<ZendricCore::WSChannel>;
    using Result = std::function<void(Channel)>;

    static constexpr float ConcurrentInterval = 300.0f;
    static constexpr std::size_t MaxScoreCount = 10;
    static constexpr const char* StoreKey = "WSNetProxyMgr_UrlsWeight";

    WSNetProxyMgr();
    ~WSNetProxyMgr() override;

    // Ends every race and closes its attempts.
    void Dispose() override;

    // The endpoint list is taken from the first call only; the result of the
    // latest call receives the outcome.
    void Connect(const std::vector<std::string>& urls, Result onResult);
    // Debug log of every endpoint's stored scores.
    void LogScores() const;
    Channel CreateChannel(int position, const std::string& url) const;

    const std::vector<ProxyUrlEntry>& entries() const { return entries_; }
    std::vector<ProxyUrlEntry>& mutableEntries() { return entries_; }
    const std::map<std::string, ConnectionData>& datas() const { return datas_; }
    bool dropped() const { return dropped_; }
    // Whether the running race opens every endpoint at once.
    bool racingConcurrently() const { return racingConcurrently_; }
    // The winner of the last race while it is open, for comparison only.
    const ZendricCore::WSClient* winner() const { return winner_; }

    // Reports of the strategies; ignored unless from the running one.
    void OnStrategyConnected(const ProxyConnectStrategy* strategy, Channel channel);
    void OnStrategyFailed(const ProxyConnectStrategy* strategy);

    // Appends a score without saving; the endpoint's record is made when missing.
    ConnectionData& AddScore(const std::string& url, int32_t value);
    // A position below 0 appends; otherwise the score at that running position
    // of the endpoint's history is replaced. Saves whenever something changed.
    void SetScore(int position, const std::string& url, int32_t value);

    // Scaled game time since start-up.
    static float GameTime();

private:
    void StartStrategy();
    void LoadData();
    void Save();
    void PruneRetired();
    void OnWinnerClosed(ZendricCore::WSClient* channel, uint16_t code, const std::string& text);
    void OnWinnerClosedNormally(ZendricCore::WSClient* channel);

    std::vector<ProxyUrlEntry> entries_;
    std::map<std::string, ConnectionData> datas_;
    bool datasLoaded_ = false;
    bool dropped_ = false;
    bool firstConnect_ = true;
    bool racingConcurrently_ = false;
    float lastConcurrentTime_ = -300.0f;
    std::unique_ptr<ProxyConnectStrategy> strategy_;
    // Stopped strategies whose attempts may still be in flight; each goes once it has none.
    std::vector<std::unique_ptr<ProxyConnectStrategy>> retired_;
    Result onResult_;
    const ZendricCore::WSClient* winner_ = nullptr;
    std::string winnerUrl_;
};

}  // namespace ProjectApp
