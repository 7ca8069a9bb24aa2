/*
 * Runs connection races of WSNetProxyMgr against loopback servers and checks which channel is
 * handed over, how each endpoint is scored, and what is persisted under StoreKey. A test builds
 * its URLs, starts a race, and steps frames until the callback has reported; the fixture keeps the
 * winning channels, so their connections stay open until a test or the teardown disposes them.
 * Scores can be read from the manager's memory or parsed back from the preferences, which shows
 * whether a change was also saved. The managers and the network query are process-wide, so the
 * teardown resets them after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "framework/core/AppConst.h"
#include "framework/core/NetConst.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WSNetProxyMgr.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"

using namespace ZendricCore;
using ProjectApp::ConnectionData;
using ProjectApp::ProxyUrlEntry;
using ProjectApp::WSNetMgr;
using ProjectApp::WSNetProxyMgr;

namespace {

// Races over loopback endpoints; a refused endpoint is the port of a server
// that has been stopped again, so nothing listens there.
class WSNetProxyMgrTest : public qxtest::FrameworkTest {
protected:
    WSNetProxyMgrTest() {
        NetConst::NetAvailableQuery = [] { return true; };
    }
    // Channels go first, while the manager still exists: disposing a winner makes the manager
    // forget it. An entry is null after a race nobody won. The HasInstance checks keep the
    // teardown from creating a manager just to dispose it.
    ~WSNetProxyMgrTest() override {
        for (auto& channel : winners) {
            if (channel) channel->Dispose();
        }
        if (WSNetMgr::HasInstance()) WSNetMgr::Instance().Dispose();
        if (WSNetProxyMgr::HasInstance()) WSNetProxyMgr::Instance().Dispose();
        NetConst::NetAvailableQuery = nullptr;
    }

    static WSNetProxyMgr& proxy() { return WSNetProxyMgr::Instance(); }

    // Starting a server yields a port, and stopping it leaves that port without a listener.
    // Callers pass different paths, so the URLs stay distinct keys in the score map.
    static std::string RefusedUrl(const std::string& path) {
        qxtest::LoopbackServer gone;
        EXPECT_TRUE(gone.Start());
        const std::string url = gone.Url("ws", path);
        gone.Stop();
        return url;
    }
    // The server belongs to the caller and has to outlive the race, since the URL alone does not
    // keep it listening.
    std::string LiveUrl(qxtest::LoopbackServer& server, const std::string& path) {
        EXPECT_TRUE(server.Start());
        return server.Url("ws", path);
    }

    // A failed race also calls back, with a null channel, so results counts reports rather than
    // successes and winners always has one entry per report.
    void Race(const std::vector<std::string>& urls) {
        proxy().Connect(urls, [this](WSNetProxyMgr::Channel channel) {
            ++results;
            winners.push_back(std::move(channel));
        });
    }
    bool Pump(const std::function<bool()>& done) { return qxtest::PumpUntil(*host, done); }

    // An unknown URL gives an empty list, which differs from {0}, the list of an endpoint that was
    // entered but has not scored.
    static std::vector<int32_t> Scores(const std::string& url) {
        auto it = proxy().datas().find(url);
        return it == proxy().datas().end() ? std::vector<int32_t>{} : it->second.sort;
    }
    // Text that is missing or does not parse comes back as an empty map, so tests check the size
    // or use at() to notice it.
    static std::map<std::string, ConnectionData> Stored() {
        auto stored = JsonUtil::FromJson<std::map<std::string, ConnectionData>>(
            PrefsUtil::ReadString(WSNetProxyMgr::StoreKey));
        return stored ? *stored : std::map<std::string, ConnectionData>{};
    }

    int results = 0;
    std::vector<WSNetProxyMgr::Channel> winners;
};

TEST_F(WSNetProxyMgrTest, TheFirstRaceOpensAllFourAndKeepsOnlyTheFirstToOpen) {
    qxtest::LoopbackServer a, b;
    const std::vector<std::string> urls = {RefusedUrl("/r1"), LiveUrl(a, "/a"), RefusedUrl("/r2"), LiveUrl(b, "/b")};
    Race(urls);
    EXPECT_TRUE(proxy().racingConcurrently());
    // Connect has already entered a 0 for each endpoint before any of them answers. An endpoint
    // that opens has its 0 replaced, not a second score appended.
    for (const std::string& url : urls) EXPECT_EQ(Scores(url), std::vector<int32_t>{0}) << url;

    // Both live endpoints open: the first keeps the connection with 2, the second is closed with 1.
    ASSERT_TRUE(Pump([&] {
        // Either live endpoint may open first, so both outcomes are accepted. Waiting for the
        // report alone would not do, because the second endpoint's score can arrive after it.
        const auto sa = Scores(urls[1]), sb = Scores(urls[3]);
        return results == 1 && ((sa == std::vector<int32_t>{2} && sb == std::vector<int32_t>{1}) ||
                                (sa == std::vector<int32_t>{1} && sb == std::vector<int32_t>{2}));
    }));
    ASSERT_EQ(winners.size(), 1u);
    ASSERT_NE(winners[0], nullptr);
    const std::string won = winners[0]->Url();
    const std::string lost = won == urls[1] ? urls[3] : urls[1];
    EXPECT_EQ(winners[0]->State(), 1);
    // The manager only points at the winning channel; the caller owns it.
    EXPECT_EQ(proxy().winner(), winners[0].get());
    EXPECT_EQ(Scores(won), std::vector<int32_t>{2});
    EXPECT_EQ(Scores(lost), std::vector<int32_t>{1});

    // The loser leaves nothing open behind; the refused ones keep their 0.
    EXPECT_TRUE(Pump([&] { return a.openCount() + b.openCount() == 1; }));
    // One accepted connection on each server shows that both were really contacted, so the loser
    // was closed after opening and not skipped.
    EXPECT_EQ(a.acceptedCount(), 1);
    EXPECT_EQ(b.acceptedCount(), 1);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.at(urls[0]).sort, std::vector<int32_t>{0});
    EXPECT_EQ(stored.at(urls[2]).sort, std::vector<int32_t>{0});
    EXPECT_EQ(stored.at(won).sort, std::vector<int32_t>{2});
    EXPECT_EQ(stored.at(lost).sort, std::vector<int32_t>{1});
    EXPECT_EQ(results, 1);
}

TEST_F(WSNetProxyMgrTest, ARaceWhereEveryEndpointRefusesReportsNothingOnce) {
    Race({RefusedUrl("/r1"), RefusedUrl("/r2")});
    ASSERT_TRUE(Pump([&] { return results > 0; }));
    // Thirty more frames give a wrong second report time to arrive before the count is checked.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(results, 1);
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0], nullptr);
    EXPECT_TRUE(log.Contains("[WSNetProxyMgr]全部连接失败!"));
}

// With weights 5, 9, 5, 9, U2 is the first maximum and swaps with U1, giving U2 U1 U3 U4. U4 then
// swaps with U1, giving U2 U4 U3 U1, and the tie between U3 and U1 leaves them as they are. A
// stable sort would end with U1 before U3 instead.
TEST_F(WSNetProxyMgrTest, TheWalkOrderIsASelectionSortWhereTheEarliestMaximumWins) {
    std::vector<ProxyUrlEntry> entries = {{"U1", 5}, {"U2", 9}, {"U3", 5}, {"U4", 9}};
    ProjectApp::SortEntriesByWeight(entries);
    std::vector<std::string> order;
    for (const auto& e : entries) order.push_back(e.url);
    EXPECT_EQ(order, (std::vector<std::string>{"U2", "U4", "U3", "U1"}));
}

TEST_F(WSNetProxyMgrTest, ALaterRaceWalksByStoredWeightsAndScoresTheThirdPosition) {
    qxtest::LoopbackServer live;
    const std::vector<std::string> urls = {RefusedUrl("/u1"), RefusedUrl("/u2"), LiveUrl(live, "/u3"),
                                           RefusedUrl("/u4")};
    const int weights[] = {5, 9, 5, 9};
    std::string json = "{";
    for (int i = 0; i < 4; ++i) {
        if (i) json += ",";
        json += "\"" + urls[i] + "\":{\"url\":\"" + urls[i] + "\",\"idx\":0,\"sort\":[" + std::to_string(weights[i]) + "]}";
    }
    // Has to be in the store before the first race, which appends its scores to these histories.
    PrefsUtil::WriteString(WSNetProxyMgr::StoreKey, json + "}");

    // The first race of the run is concurrent: U3 wins with 3, so its weight is 8.
    Race(urls);
    // A lone opener scores 3, against the 2 and 1 given when two endpoints open.
    ASSERT_TRUE(Pump([&] { return results == 1 && Scores(urls[2]) == std::vector<int32_t>{5, 3}; }));
    ASSERT_NE(winners[0], nullptr);
    winners[0]->Dispose();  // closed by the client: no score, no drop
    EXPECT_EQ(proxy().winner(), nullptr);
    EXPECT_FALSE(proxy().dropped());

    Race(urls);
    EXPECT_FALSE(proxy().racingConcurrently());
    std::vector<std::string> order;
    for (const auto& e : proxy().entries()) order.push_back(e.url);
    // The weights are sums of the stored scores: U1 5+0, U2 9+0, U3 5+3, U4 9+0. The order is
    // therefore 9, 9, 8, 5, with U2 ahead of U4 as the earlier maximum.
    EXPECT_EQ(order, (std::vector<std::string>{urls[1], urls[3], urls[2], urls[0]}));

    // U2 and U4 refuse; U3, at walk position 2, opens and gets 5 appended.
    ASSERT_TRUE(Pump([&] { return results == 2; }));
    ASSERT_NE(winners[1], nullptr);
    EXPECT_EQ(winners[1]->Url(), urls[2]);
    EXPECT_EQ(winners[1]->Index(), 2);
    EXPECT_EQ(Stored().at(urls[2]).sort, (std::vector<int32_t>{5, 3, 5}));
    // The 0 comes from the first, concurrent race. Being refused during the walk appends nothing.
    EXPECT_EQ(Stored().at(urls[1]).sort, (std::vector<int32_t>{9, 0}));
    EXPECT_EQ(live.acceptedCount(), 2);
}

TEST_F(WSNetProxyMgrTest, ARemoteCloseScoresMinusThreeAndAfterThreeHundredSecondsRacesConcurrentlyAgain) {
    qxtest::LoopbackServer server;
    ASSERT_TRUE(server.Start());
    AppConst::ServerUrls = {server.Url("ws", "")};
    AppConst::ReleaseServerPath = "/8006/";
    // Both paths are the same, so the expected URL does not depend on which of them is used.
    AppConst::DebugServerPath = "/8006/";
    WSNetMgr& net = WSNetMgr::Instance();
    net.Init();
    const std::string url = server.Url("ws", "/8006/");
    const std::string key = WSNetProxyMgr::StoreKey;

    ASSERT_TRUE(net.Connect());
    ASSERT_TRUE(Pump([&] { return net.isConnected(); }));
    EXPECT_EQ(net.CurrentUrl(), url);
    server.CloseConnections(1000, "bye");
    ASSERT_TRUE(Pump([&] { return !net.isConnected(); }));
    EXPECT_TRUE(proxy().dropped());
    // The exact text is compared, so member names and their order are part of the stored format.
    // idx is 0 because no score has been pushed out yet.
    EXPECT_EQ(PrefsUtil::ReadString(key),
              "{\"" + url + "\":{\"url\":\"" + url + "\",\"idx\":0,\"sort\":[3,-3]}}");

    // Within 300 seconds of the first race: a walk, whose first position scores nothing.
    ASSERT_TRUE(net.Connect());
    EXPECT_FALSE(proxy().racingConcurrently());
    ASSERT_TRUE(Pump([&] { return net.isConnected(); }));
    EXPECT_EQ(proxy().datas().at(url).sort, (std::vector<int32_t>{3, -3}));
    server.CloseConnections(1000, "again");
    ASSERT_TRUE(Pump([&] { return !net.isConnected(); }));
    // A remote close costs 3 even for a connection that was won in a walk and earned nothing by
    // opening.
    EXPECT_EQ(proxy().datas().at(url).sort, (std::vector<int32_t>{3, -3, -3}));

    // Moves the host's clock past the 300 seconds, so the next race is concurrent and scores the
    // lone opener with 3 again.
    host->Step(301.0f);
    ASSERT_TRUE(net.Connect());
    EXPECT_TRUE(proxy().racingConcurrently());
    ASSERT_TRUE(Pump([&] { return net.isConnected(); }));
    EXPECT_EQ(PrefsUtil::ReadString(key),
              "{\"" + url + "\":{\"url\":\"" + url + "\",\"idx\":0,\"sort\":[3,-3,-3,3]}}");

    // Closed by the client: the winner is forgotten without a score.
    net.Close();
    EXPECT_EQ(proxy().winner(), nullptr);
    EXPECT_FALSE(proxy().dropped());
    EXPECT_EQ(proxy().datas().at(url).sort, (std::vector<int32_t>{3, -3, -3, 3}));
}

TEST_F(WSNetProxyMgrTest, AnEleventhScoreDropsTheOldestAndAStaleSlotChangesNothing) {
    // The history holds ten scores and idx counts those pushed out. After eleven, the 1 is gone,
    // idx is 1 and the weight is 2+3+...+11 = 65.
    for (int32_t v = 1; v <= 11; ++v) proxy().AddScore("U", v);
    const ConnectionData& data = proxy().datas().at("U");
    EXPECT_EQ(data.idx, 1);
    EXPECT_EQ(data.sort, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(data.GetWeight(), 65);

    // Slots are numbered from 1 over the whole history, so the list position is slot - idx - 1.
    // Slot 1 gives 1-1-1 = -1, which is only logged, and slot 2 gives 0, the front of the list.
    proxy().SetScore(1, "U", 3);  // the first score's slot, pushed out already
    EXPECT_TRUE(log.Contains("[WSNetProxyMgr]设置分值竟然不在范围内 idx:-1"));
    EXPECT_EQ(data.sort.front(), 2);
    proxy().SetScore(2, "U", 7);  // the second score's slot
    EXPECT_EQ(data.sort.front(), 7);
    EXPECT_EQ(Stored().at("U").sort.front(), 7);
}

TEST_F(WSNetProxyMgrTest, AStoredHistoryWithoutASortListOrAURLIsDroppedOnLoading) {
    const std::string kept = RefusedUrl("/kept");
    const std::string noSort = RefusedUrl("/no-sort");
    const std::string nullSort = RefusedUrl("/null-sort");
    const std::string noUrl = RefusedUrl("/no-url");
    // Written to the store directly, because PrefsUtil::WriteString could itself log the line with
    // this key that the end of the test forbids. The idx values all differ from 0, so a history
    // that was kept can be told from one started afresh.
    host->store().SetString(WSNetProxyMgr::StoreKey,
                            "{\"" + kept + "\":{\"url\":\"" + kept + "\",\"idx\":4,\"sort\":[]},\"" + noSort +
                                "\":{\"url\":\"" + noSort + "\",\"idx\":7},\"" + nullSort + "\":{\"url\":\"" +
                                nullSort + "\",\"idx\":6,\"sort\":null},\"" + noUrl +
                                "\":{\"idx\":5,\"sort\":[2]}}");
    Race({kept, noSort, nullSort, noUrl});
    // An empty list is a list: that history goes on where it was. The others start afresh.
    const std::pair<std::string, int32_t> expectedIdx[] = {{kept, 4}, {noSort, 0}, {nullSort, 0}, {noUrl, 0}};
    for (const auto& [url, idx] : expectedIdx) {
        SCOPED_TRACE(url);
        ASSERT_TRUE(proxy().datas().contains(url));
        EXPECT_EQ(proxy().datas().at(url).idx, idx);
        // The 0 is the race's own entry. A kept history of noUrl would read {2, 0} here.
        EXPECT_EQ(Scores(url), std::vector<int32_t>{0});
    }
    // The race is finished first, so the log also covers whatever is stored while it runs.
    ASSERT_TRUE(Pump([&] { return results == 1; }));
    // The store is used directly, never through the logged wrapper.
    for (const engine::LogEntry& line : log.Lines()) {
        EXPECT_FALSE(line.message.starts_with("[PrefsUtil") &&
                     line.message.find(WSNetProxyMgr::StoreKey) != std::string::npos)
            << line.message;
    }
}

TEST_F(WSNetProxyMgrTest, UnreadableStoredScoresAreLoggedAndReplacedByAnEmptyHistory) {
    PrefsUtil::WriteString(WSNetProxyMgr::StoreKey, "{not json");
    const std::string url = RefusedUrl("/r");
    Race({url});
    EXPECT_TRUE(log.Contains("加载连接数据出错:"));
    // Just the raced URL is present: nothing of the broken text was taken over, and the race goes
    // on regardless.
    EXPECT_EQ(proxy().datas().size(), 1u);
    EXPECT_EQ(Scores(url), std::vector<int32_t>{0});
    ASSERT_TRUE(Pump([&] { return results == 1; }));
}

}  // namespace
