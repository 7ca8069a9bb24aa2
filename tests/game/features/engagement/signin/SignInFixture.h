#pragma once
// The sign-in on the test host: the cash-out screen fixture (local save data,
// balances, the device wall clock standing still until moved, the screen
// manager over the packaged UI data, every package binder run, the balance
// fly screens, so that a reward's flight really flies) with the cash-out
// controller stopped and the currency "$", a NewSigns table of the test's
// own, the server's gifts switch on, a device whose rewarded
// videos are always ready and whose analytics events are kept, the
// "SignInModel" module and the sign-in's controller initialised.
// Interstitial requests are held, not answered, so that a case answers them
// when it likes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../cashout/CashoutScreenFixture.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/NewSignsVOModel.h"
#include "game/features/engagement/signin/SignInModel.h"
#include "game/features/engagement/signin/SignInUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace signintest {

// A device whose rewarded videos are always ready; it counts the videos shown
// and keeps the analytics events with a value ("name value").
class SignInChannel : public ZendricPlugin::BaseChannel {
public:
    SignInChannel(int& videos, std::vector<std::string>& events) : videos_(videos), events_(events) {}
    bool isPreLoadVideoAdSuccess(const std::string&) override { return true; }
    void showVideoAd(const std::string&, int32_t) override { ++videos_; }
    void onEventParam(const std::string& key, const std::string& value) override {
        events_.push_back(key + " " + value);
    }

private:
    int& videos_;
    std::vector<std::string>& events_;
};

// A NewSigns row: the amount, the kind (0 gold, 1 gift cards, 2 main cash) and the ad flags.
inline std::string Row(int id, int reward, int rewardType, int interstitial = 0, int video = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"reward\":" + std::to_string(reward) + ",\"rewardType\":" +
           std::to_string(rewardType) + ",\"interstitial\":" + std::to_string(interstitial) +
           ",\"video\":" + std::to_string(video) + "}";
}
// Seven days without ads: gold on days 1, 2, 4, 6 and 7, gift cards on day 3, main cash on day 5.
inline std::string PlainWeek() {
    return "{\"NewSigns\":[" + Row(1, 500, 0) + "," + Row(2, 800, 0) + "," + Row(3, 12, 1) + "," +
           Row(4, 1500, 0) + "," + Row(5, 3, 2) + "," + Row(6, 2500, 0) + "," + Row(7, 5000, 0) + "]}";
}

class SignInFixture : public cashouttest::CashoutScreenFixture {
protected:
    static constexpr int64_t kDaySeconds = 86400;

    explicit SignInFixture(const std::string& table = PlainWeek()) {
        loaded = LoadClient<ProjectApp::NewSignsVOModel>(table);
        savedSignAgain_ = ProjectApp::AppCommonVOStatic::IsNeedSignAgain;
        // The cash-out controller's game start enters the board, which the
        // sign-in does not need; of it only the player's currency is kept.
        kv->Dispose();
        kv.reset();
        ProjectApp::RewardMoneyFormat::CurrencySymbol = [] { return std::string("$"); };

        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        info = std::make_shared<ProjectApp::InfoModel>();
        login = std::make_shared<ProjectApp::LoginModel>();
        modules.RegisterModel(ProjectApp::InfoModel::kModelName, info);
        modules.RegisterModel(ProjectApp::LoginModel::kModelName, login);
        info->Init();
        login->Init();
        SetGiftsSwitch(true);
        ProjectApp::GameCommonHelper::Instance().Init();
        ZendricPlugin::Channel::Init(std::make_unique<SignInChannel>(videosShown, events));
        ZendricPlugin::ChannelMgr::Instance().Init();

        model = std::make_shared<ProjectApp::SignInModel>();
        modules.RegisterModel(ProjectApp::SignInModel::kModelName, model);
        model->Init();
        StartCtrl(ctrl);
    }
    ~SignInFixture() override {
        mgr().CloseAllUI();
        ctrl.Dispose();
        ZendricPlugin::ChannelMgr::Instance().Dispose();
        ZendricPlugin::Channel::Dispose();

        ProjectApp::AppCommonVOStatic::IsNeedSignAgain = savedSignAgain_;
    }

    // Initialises a sign-in controller whose interstitials wait in `interstitials`.
    void StartCtrl(ProjectApp::SignInUICtrl& signIn) {
        signIn.showInterstitial = [this](ProjectApp::SignInUICtrl::AdAnswer answer) {
            interstitials.push_back(std::move(answer));
        };
        signIn.Init();
    }
    void SetGiftsSwitch(bool on) {
        ProjectApp::Protocol::S2C_reg_login_data reply;
        reply.basic.emplace().gifts_switch = on;
        info->ApplyLogin(reply);
    }

    static void Ctrl(uint32_t id, const ZendricCore::Payload& payload = {}) {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(id, payload);
    }
    static void UI(uint32_t id) { ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, ZendricCore::Payload{}); }
    // A new login day as the player-record check announces it (CtrlMsg 190022).
    void NewLoginDay() {
        AdvanceSeconds(kDaySeconds);
        Ctrl(190022);
    }
    // The main scene shown: the game starts (CtrlMsg 11).
    static void GameStart() { Ctrl(11); }

    ProjectApp::KV302_dailySignIn::com_checkIn& view() {
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }
    // A tap on the button, as a touch on it runs its handlers.
    static void Press(engine::GuiButton& button) {
        engine::GuiEvent click;
        click.sender = click.initiator = &button;
        button.onClick().Call(click);
    }
    void Collect() { Press(*view().btn_claim); }
    // The device's answer to the video that plays, as the platform posts it, and the frame it arrives in.
    void AnswerVideo(bool rewarded) {
        ZendricCore::ChannelDispatcher::Instance()->Dispatch(
            rewarded ? ZendricCore::ChannelRawMsg::VideoAdRewarded : ZendricCore::ChannelRawMsg::VideoAdClosed,
            ZendricCore::Payload{std::string("admob")});
        Frame(0.05f);
    }
    // The state words of days 1 to 7 on the open screen.
    std::vector<std::string> StateWords() {
        std::vector<std::string> words;
        for (int day = 1; day <= 6; ++day) words.push_back(ctrl.screen()->DayBox(day)->txt_state->text());
        words.push_back(view().txt_day7State->text());
        return words;
    }
    std::string Picture() {
        std::string all;
        for (const auto& row : engine::TextScreen(80, 40).Render(engine::GuiStage::Instance().root()))
            all += row + "\n";
        return all;
    }

    bool loaded = false;
    std::shared_ptr<ProjectApp::InfoModel> info;
    std::shared_ptr<ProjectApp::LoginModel> login;
    std::shared_ptr<ProjectApp::SignInModel> model;
    ProjectApp::SignInUICtrl ctrl;
    int videosShown = 0;
    std::vector<std::string> events;
    std::vector<ProjectApp::SignInUICtrl::AdAnswer> interstitials;

private:
    int savedSignAgain_ = 0;
};

}  // namespace signintest
