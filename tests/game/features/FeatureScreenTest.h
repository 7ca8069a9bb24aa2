#pragma once
// The screen fixture of the feature tests: the common-window screen fixture
// (the screen manager over the packaged UI data, every binder run) with the
// steps the feature fixtures take in common, each one a case or fixture asks
// for: the device clock standing still at a second until moved, client tables
// of the test's own read from a packaged folder of its own (the screens keep
// reading the build's UI packages), the player-information and login models
// registered and initialised, server replies delivered from their wire text,
// the client messages written recorded (and refused when a case says so),
// the native layer's answer to a rewarded video, the tips recorded, and the
// terminal picture of the whole screen.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/scene/Clock.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/JsonProto.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "support/ConfigFiles.h"

namespace featuretest {

class FeatureScreenTest : public qxtest::WindowScreenTest {
protected:
    static constexpr const char* kVersion = "20220507150813";
    static constexpr int64_t kStartSeconds = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

    ~FeatureScreenTest() override {
        if (recordingSends_) ProjectApp::Protocol::SetClientMessageSink(nullptr);
        if (recordingTips_)
            ZendricCore::UICtrlDispatcher::Instance().RemoveListener(ProjectApp::UICtrlMsg::ShowTip,
                                                                     tipListener_);
    }

    // The device clock stands still at `seconds` until `wall` is moved.
    void StandClockAt(int64_t seconds) {
        auto clock = std::make_unique<engine::ManualWallClock>(seconds * 1000);
        wall = clock.get();
        host->SetWallClock(std::move(clock));
    }

    // Writes `rootJson` as the client tables of a packaged folder of the
    // test's own and parses the given tables from it; the screens keep reading
    // the UI packages from the build's folder.
    template <typename... Models>
    void LoadOwnTables(std::string_view rootJson) {
        const std::filesystem::path shipped = host->app().packagedDataPath;
        const std::filesystem::path packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
        qxtest::WriteClientConfig(packaged, kVersion, rootJson);
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        (configs.RegisterConfig(Models::Instance().VOName(), Models::InstancePtr()), ...);
        configs.ParseClientConfigs();
        EXPECT_EQ(configs.ClientConfigState(), ZendricCore::ConfigGroupState::Parsed);
        host->app().packagedDataPath = shipped;
        qxtest::ForgetLoadedResources();
    }

    // The player-information and login models registered and initialised.
    void StartLoginModels() {
        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        info = std::make_shared<ProjectApp::InfoModel>();
        login = std::make_shared<ProjectApp::LoginModel>();
        modules.RegisterModel(ProjectApp::InfoModel::kModelName, info);
        modules.RegisterModel(ProjectApp::LoginModel::kModelName, login);
        info->Init();
        login->Init();
    }
    // The server's gifts switch as a login reply sets it.
    void SetGiftsSwitch(bool on) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.basic.emplace().gifts_switch = on;
        info->ApplyLogin(reply);
    }

    // A server reply read from its wire text, delivered through the network dispatcher.
    template <typename Message>
    void Deliver(const std::string& json) {
        std::string error;
        std::optional<Message> message = ZendricCore::JsonUtil::FromJson<Message>(json, &error);
        ASSERT_TRUE(message) << json << ": " << error;
        message->SetJson(json);
        ZendricCore::WSNetDispatcher::Instance()->Dispatch(std::make_shared<Message>(std::move(*message)));
        Frame(0.0f);
    }

    // From now on every client message written is kept in Sent(): as its JSON
    // text when it is one of `AsJson`, else as its type; none is kept from before.
    template <typename... AsJson>
    void RecordClientMessages() {
        TheWire() = Wire{};
        recordingSends_ = true;
        ProjectApp::Protocol::SetClientMessageSink(&RecordSend<AsJson...>);
    }
    static std::vector<std::string>& Sent() { return TheWire().sent; }
    // While refused, a message written is not kept and its send reports false.
    static void RefuseSends(bool refused) { TheWire().refuseSends = refused; }

    // The native layer's answer to the video that plays, and the frame it arrives in.
    void AnswerVideo(bool rewarded) {
        ZendricCore::ChannelDispatcher::Instance()->Dispatch(rewarded
                                                                 ? ZendricCore::ChannelRawMsg::VideoAdRewarded
                                                                 : ZendricCore::ChannelRawMsg::VideoAdClosed,
                                                             ZendricCore::Payload{std::string("admob")});
        Frame(0.01f);
    }

    // From now on the texts of the tips asked for are kept in `tips`.
    void RecordTips() {
        if (recordingTips_) return;
        recordingTips_ = true;
        ZendricCore::UICtrlDispatcher::Instance().AddListener(ProjectApp::UICtrlMsg::ShowTip, tipListener_);
    }

    // The terminal picture of the whole screen, `columns` by `rows`.
    static std::string Picture(int columns, int rows) {
        const engine::TextScreen screen(columns, rows);
        std::string picture;
        for (const std::string& row : screen.Render(engine::GuiStage::Instance().root()))
            picture += row + "\n";
        return picture;
    }

    engine::ManualWallClock* wall = nullptr;
    std::shared_ptr<ProjectApp::InfoModel> info;
    std::shared_ptr<ProjectApp::LoginModel> login;
    std::vector<std::string> tips;

private:
    struct Wire {
        std::vector<std::string> sent;
        bool refuseSends = false;
    };
    static Wire& TheWire() {
        static Wire wire;
        return wire;
    }
    template <typename Message>
    static bool WriteAsJson(const ZendricCore::BaseC2SJsonProto& message, std::string& text) {
        const auto* typed = dynamic_cast<const Message*>(&message);
        if (typed) text = ZendricCore::JsonUtil::ToJson(*typed);
        return typed != nullptr;
    }
    template <typename... AsJson>
    static bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
        if (TheWire().refuseSends) return false;
        std::string text = message.type;
        (WriteAsJson<AsJson>(message, text) || ...);
        TheWire().sent.push_back(std::move(text));
        return true;
    }

    bool recordingSends_ = false;
    bool recordingTips_ = false;
    ZendricCore::Action<const ZendricCore::Payload&> tipListener_{
        [this](const ZendricCore::Payload& payload) {
            if (const auto* text = std::any_cast<std::string>(&payload)) tips.push_back(*text);
        }};
};

}  // namespace featuretest
