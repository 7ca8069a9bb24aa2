#pragma once
// The PayPal screens on the test host: the cash-out screen fixture (local
// save data, balances, tables, the screen manager over the packaged UI data,
// every package binder run, the balance fly screens) with a PpCard table (by
// default two gift-card cards, ids 2 and 6 priced 500 and 1000 gift cards, a
// gold card and a cash card) and the redeem screen's and the side screens'
// controllers. Tips are recorded.

#include <any>
#include <string>
#include <vector>

#include "../CashoutScreenFixture.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/PpCardVOModel.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/paypal/PaypalBalanceUICtrl.h"
#include "game/features/cashout/paypal/PaypalCongratulationsUICtrl.h"
#include "game/features/cashout/paypal/PaypalDescUICtrl.h"
#include "game/features/cashout/paypal/PaypalInfoUICtrl.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUICtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemUICtrl.h"

namespace paypaltest {

class PaypalScreenFixture : public cashouttest::CashoutScreenFixture {
protected:
    // Card rows: id, price currency (0 cash, 1 gift cards, 2 gold), price, face value.
    static std::string CardRow(int id, int consumeType, int price, int reward) {
        return "{\"id\":" + std::to_string(id) + ",\"taskType\":2,\"consumeType\":" + std::to_string(consumeType) +
               ",\"consumeValue\":" + std::to_string(price) + ",\"reward\":" + std::to_string(reward) +
               ",\"rankBy1\":[10,20],\"rankAddBy2\":[1,2],\"rankBy3\":5,\"rankRemoveBy3\":[1,2],\"rankBy4\":[1,3]}";
    }

    // The fixture's table: cash card 1, gift-card cards 2 (500) and 6 (1000), gold card 4.
    static std::string DefaultTable() {
        return "{\"PpCard\":[" + CardRow(1, 0, 300, 300) + "," + CardRow(2, 1, 500, 10) + "," +
               CardRow(4, 2, 12000000, 5) + "," + CardRow(6, 1, 1000, 25) + "]}";
    }

    explicit PaypalScreenFixture(const std::string& table = DefaultTable()) {
        loaded = LoadClient<ProjectApp::PpCardVOModel>(table);
        redeemCtrl.Init();
        entryCtrl.Init();
        historyCtrl.Init();
        congratulationsCtrl.Init();
        descCtrl.Init();
        infoCtrl.Init();
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::ShowToast, toastListener_);
    }
    ~PaypalScreenFixture() override {
        ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::ShowToast, toastListener_);
        mgr().CloseAllUI();
        infoCtrl.Dispose();
        descCtrl.Dispose();
        congratulationsCtrl.Dispose();
        historyCtrl.Dispose();
        entryCtrl.Dispose();
        redeemCtrl.Dispose();
    }

    static void Send(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    ProjectApp::PaypalRedeemUI& OpenRedeem() {
        Send(300204);
        EXPECT_NE(redeemCtrl.screen(), nullptr);
        return *redeemCtrl.screen();
    }
    static void Click(engine::GuiObject* object) { object->DispatchEvent(engine::GuiEventType::Click); }
    ProjectApp::RedeemData* Stored(int cardId) {
        for (auto& record : local->RedeemDataList())
            if (record.idByVo == cardId) return &record;
        return nullptr;
    }

    bool loaded = false;
    ProjectApp::PaypalRedeemUICtrl redeemCtrl;
    ProjectApp::PaypalInputGameIDUICtrl entryCtrl;
    ProjectApp::PaypalBalanceUICtrl historyCtrl;
    ProjectApp::PaypalCongratulationsUICtrl congratulationsCtrl;
    ProjectApp::PaypalDescUICtrl descCtrl;
    ProjectApp::PaypalInfoUICtrl infoCtrl;
    std::vector<std::string> toasts;

private:
    ZendricCore::Action<const ZendricCore::Payload&> toastListener_{[this](const ZendricCore::Payload& payload) {
        if (const auto* text = ZendricCore::PayloadAs<std::string>(payload)) toasts.push_back(*text);
    }};
};

}  // namespace paypaltest
