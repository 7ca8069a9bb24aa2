#pragma once
// A fresh framework on the test host for the cash-out controllers: the
// device wall clock stands still at kStartSeconds (move it with
// AdvanceSeconds), the local save data runs, GpCardCtrl and KVCtrl are
// initialised (listeners added) with their random sources seeded, and the
// client tables a test needs are written as built-in files and parsed.
// Counts of the change messages are kept from the start.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Clock.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace cashouttest {

class CashoutFixture : public qxtest::FrameworkTest {
protected:
    static constexpr const char* kVersion = "20220507150813";
    static constexpr int64_t kStartSeconds = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
    static constexpr uint32_t kSeed = 20260101;

    CashoutFixture() {
        auto clock = std::make_unique<engine::ManualWallClock>(kStartSeconds * 1000);
        wall = clock.get();
        host->SetWallClock(std::move(clock));
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;

        local = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        local->Init();
        // Each case is a run of its own.
        ProjectApp::GpCardCtrl::ResetDrawState();
        cards = std::make_shared<ProjectApp::GpCardCtrl>();
        cards->Init();
        cards->random().Seed(kSeed);
        kv = std::make_shared<ProjectApp::KVCtrl>();
        kv->Init();
        kv->random().Seed(kSeed);

        for (uint32_t id : kCountedCtrlIds) {
            ctrlCounters_.push_back(Counter(ctrlCounts, id));
            ZendricCore::CtrlDispatcher::Instance().AddListener(id, ctrlCounters_.back());
        }
        for (uint32_t id : kCountedUIIds) {
            uiCounters_.push_back(Counter(uiCounts, id));
            ZendricCore::UICtrlDispatcher::Instance().AddListener(id, uiCounters_.back());
        }
    }

    ~CashoutFixture() override {
        for (size_t i = 0; i < ctrlCounters_.size(); ++i) {
            ZendricCore::CtrlDispatcher::Instance().RemoveListener(kCountedCtrlIds[i], ctrlCounters_[i]);
        }
        for (size_t i = 0; i < uiCounters_.size(); ++i) {
            ZendricCore::UICtrlDispatcher::Instance().RemoveListener(kCountedUIIds[i], uiCounters_[i]);
        }
        if (kv) kv->Dispose();
        if (cards) cards->Dispose();
        if (local) local->Dispose();
    }

    // Writes the client root and parses the given client tables; true when every one loaded.
    template <typename... Models>
    bool LoadClient(std::string_view rootJson) {
        qxtest::WriteClientConfig(packaged, kVersion, rootJson);
        (ZendricCore::ConfigMgr::Instance().RegisterConfig(Models::Instance().VOName(), Models::InstancePtr()),
         ...);
        ZendricCore::ConfigMgr::Instance().ParseClientConfigs();
        return ZendricCore::ConfigMgr::Instance().ClientConfigState() == ZendricCore::ConfigGroupState::Parsed;
    }

    void AdvanceSeconds(int64_t seconds) { wall->AdvanceMillis(seconds * 1000); }
    int64_t NowSeconds() const { return wall->UnixMillis() / 1000; }

    int CtrlCount(uint32_t id) const { return ctrlCounts.contains(id) ? ctrlCounts.at(id) : 0; }
    int UICount(uint32_t id) const { return uiCounts.contains(id) ? uiCounts.at(id) : 0; }
    void ClearCounts() {
        ctrlCounts.clear();
        uiCounts.clear();
    }

    engine::ManualWallClock* wall = nullptr;
    std::filesystem::path packaged;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> local;
    std::shared_ptr<ProjectApp::GpCardCtrl> cards;
    std::shared_ptr<ProjectApp::KVCtrl> kv;
    std::map<uint32_t, int> ctrlCounts;
    std::map<uint32_t, int> uiCounts;

private:
    // The ids the tests count, written as numbers: the change messages of the
    // balances, the queue's card-state message, the new-day message, and the
    // queue-changed, board-ready and character-redeem screen messages.
    static constexpr uint32_t kCountedCtrlIds[] = {300019, 300010, 300023, 28, 300002};
    static constexpr uint32_t kCountedUIIds[] = {10088, 300085, 300231};

    using Listener = ZendricCore::Action<const ZendricCore::Payload&>;
    static Listener Counter(std::map<uint32_t, int>& counts, uint32_t id) {
        return Listener([&counts, id](const ZendricCore::Payload&) { ++counts[id]; });
    }
    std::vector<Listener> ctrlCounters_;
    std::vector<Listener> uiCounters_;
};

}  // namespace cashouttest
