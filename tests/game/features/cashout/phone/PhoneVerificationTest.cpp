// The three phone screens through their controllers' messages and the
// server's replies: the number screen's country, grouping and sending, the
// country list, the code screen, every reply status (the waiting screen
// never stays up), and a log without the number in the clear.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/scene/Host.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/json/JsonUtil.h"
#include "game/features/cashout/phone/CountryCodeRow.h"
#include "game/features/cashout/phone/CountryListDialogUI.h"
#include "game/features/cashout/phone/CountryListDialogUICtrl.h"
#include "game/features/cashout/phone/GetVerifyCodeUI.h"
#include "game/features/cashout/phone/GetVerifyCodeUICtrl.h"
#include "game/features/cashout/phone/VerifyCodeUI.h"
#include "game/features/cashout/phone/VerifyCodeUICtrl.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "support/ReceivedMessage.h"

namespace {

using ProjectApp::CountryListDialogUICtrl;
using ProjectApp::GetVerifyCodeUICtrl;
using ProjectApp::VerifyCodeRequestArgs;
using ProjectApp::VerifyCodeUICtrl;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
namespace Protocol = ProjectApp::Protocol;
using qxtest::Received;

// What the client sent: the message type, the number and the code.
struct Sent {
    std::string type;
    std::string number;
    std::string code;
};
std::vector<Sent> gSent;
bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
    Sent sent{message.type, {}, {}};
    if (const auto* ask = dynamic_cast<const Protocol::C2S_get_verify_code*>(&message); ask && ask->data)
        sent.number = ask->data->phone_number.value_or("");
    if (const auto* verify = dynamic_cast<const Protocol::C2S_verify_code*>(&message); verify && verify->data) {
        sent.number = verify->data->phone_number.value_or("");
        sent.code = verify->data->code.value_or("");
    }
    gSent.push_back(sent);
    return true;
}

class PhoneVerificationTest : public qxtest::WindowScreenTest {
protected:
    // The ids the tests follow, written as numbers: the waiting screen's open
    // and close, the tip and the code screen's open.
    static constexpr uint32_t kWaitOpen = 10037, kWaitClose = 10038, kTip = 10051, kCodeOpen = 10072;

    PhoneVerificationTest() {
        gSent.clear();
        Protocol::SetClientMessageSink(&RecordSend);
        GetVerifyCodeUICtrl::SetSelectedCountry(std::nullopt);
        for (uint32_t id : {kWaitOpen, kWaitClose, kTip, kCodeOpen}) {
            listeners_.emplace_back([this, id](const Payload& p) {
                ++counts[id];
                if (const auto* text = std::any_cast<std::string>(&p)) texts[id].push_back(*text);
            });
            UICtrlDispatcher::Instance().AddListener(id, listeners_.back());
        }
        confirmed_ = ZendricCore::Action<const Payload&>([this](const Payload& p) {
            if (const auto* text = std::any_cast<std::string>(&p)) confirmedNumbers.push_back(*text);
        });
        ZendricCore::ChannelDispatcher::Instance()->AddListener(ZendricCore::ChannelRawMsg::AccountKitMobile,
                                                                confirmed_);
        numberCtrl.Init();
        listCtrl.Init();
        codeCtrl.Init();
    }
    ~PhoneVerificationTest() override {
        CloseScreens();
        codeCtrl.Dispose();
        listCtrl.Dispose();
        numberCtrl.Dispose();
        Protocol::SetClientMessageSink(nullptr);
    }

    static bool Click(engine::GuiObject* object) { return engine::GuiStage::Instance().TapObject(object); }
    void OpenNumberScreen() {
        UICtrlDispatcher::Instance().Dispatch(10067, Payload{});
        ASSERT_NE(numberCtrl.screen(), nullptr);
    }
    ProjectApp::CS612_amazon_sns::com_get_verify_code& numberView() { return *numberCtrl.screen()->binding(); }
    std::string NumberText() { return numberView().input_phone->text(); }
    // The player types the characters one by one at the end of the number.
    void Type(const std::string& keys) {
        for (char key : keys) numberView().input_phone->SimulateTyping(NumberText() + key);
    }
    std::string SelectedIso() const {
        const auto& selected = GetVerifyCodeUICtrl::SelectedCountry();
        return selected ? selected->isoCode : std::string();
    }
    void Reply(const std::string& json) {
        std::shared_ptr<ZendricCore::BaseS2CJsonProto> message;
        if (json.find("S2C_get_verify_code") != std::string::npos)
            message = Received<Protocol::S2C_get_verify_code>(json);
        else
            message = Received<Protocol::S2C_verify_code>(json);
        ASSERT_TRUE(message);
        ZendricCore::WSNetDispatcher::Instance()->Dispatch(message);
        Frame();
    }
    // Opens the number screen, types a number of China and sends it.
    void SendChineseNumber() {
        OpenNumberScreen();
        Type("13812345678");
        ASSERT_TRUE(Click(numberView().btn_send_sms.get()));
    }
    int Count(uint32_t id) const { return counts.contains(id) ? counts.at(id) : 0; }

    GetVerifyCodeUICtrl numberCtrl;
    CountryListDialogUICtrl listCtrl;
    VerifyCodeUICtrl codeCtrl;
    std::map<uint32_t, int> counts;
    std::map<uint32_t, std::vector<std::string>> texts;
    std::vector<std::string> confirmedNumbers;

private:
    std::vector<ZendricCore::Action<const Payload&>> listeners_;
    ZendricCore::Action<const Payload&> confirmed_;
};

TEST_F(PhoneVerificationTest, TheNumberScreenOpensOnChinaAndOneDigitGetsItsSpace) {
    OpenNumberScreen();
    EXPECT_EQ(OpenCount("GetVerifyCodeUI"), 1);
    EXPECT_EQ(NumberText(), "+86");
    EXPECT_EQ(SelectedIso(), "CN");
    EXPECT_EQ(numberView().btn_send_sms->title(), "SEND CODE");
    Type("1");
    EXPECT_EQ(NumberText(), "+86 1");
    // A second open request while the screen is open changes nothing.
    Type("38");
    UICtrlDispatcher::Instance().Dispatch(10067, Payload{});
    EXPECT_EQ(OpenCount("GetVerifyCodeUI"), 1);
    EXPECT_EQ(NumberText(), "+86 138");
}

TEST_F(PhoneVerificationTest, TypedNumbersPickTheirCountryAndItsGrouping) {
    const struct {
        const char* keys;  // typed after the text is cleared
        const char* shown;
        const char* iso;
    } cases[] = {
        {"+8613812345678", "+86 138 1234 5678", "CN"},
        {"+12345678901", "+1 234-567-8901", "AG"},
        {"+6281234567890", "+62 812-345-67890", "ID"},
        {"+5511987654321", "+55 11 9876-54321", "BR"},
        {"+447911123456", "+447911123456", "GB"},
    };
    OpenNumberScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        numberView().input_phone->SimulateTyping("");
        Type(c.keys);
        EXPECT_EQ(NumberText(), c.shown);
        EXPECT_EQ(SelectedIso(), c.iso);
        EXPECT_TRUE(numberCtrl.screen()->recognised());
    }
    // A start that names no dial code keeps the country that was selected.
    numberView().input_phone->SimulateTyping("");
    Type("+999");
    EXPECT_FALSE(numberCtrl.screen()->recognised());
    EXPECT_EQ(SelectedIso(), "GB");
}

TEST_F(PhoneVerificationTest, DeletingNeverInsertsASeparator) {
    OpenNumberScreen();
    Type("13812345");
    ASSERT_EQ(NumberText(), "+86 138 1234 5");
    numberView().input_phone->SimulateTyping("+86 138 1234");
    EXPECT_EQ(NumberText(), "+86 138 1234");
    // Eight characters call for a space when they are typed, not when they are what is left.
    numberView().input_phone->SimulateTyping("+8613812");
    EXPECT_EQ(NumberText(), "+8613812");
    Type("3");
    EXPECT_EQ(NumberText(), "+86138123");
}

TEST_F(PhoneVerificationTest, TheSendButtonAsksForACodeOnlyForANumberOfThePattern) {
    const struct {
        const char* typed;  // the whole text, as pasted
        const char* sent;   // nullptr: nothing is sent
    } cases[] = {
        {"+86 138 1234 5678", "+8613812345678"},
        {"+1 234-567-8901", "+12345678901"},
        {"phone", nullptr},
        {"+86 138 1234 567x", nullptr},
        {"", nullptr},
    };
    OpenNumberScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gSent.clear();
        counts.clear();
        numberView().input_phone->SetText(c.typed);
        ASSERT_TRUE(Click(numberView().btn_send_sms.get()));
        if (!c.sent) {
            EXPECT_TRUE(gSent.empty());
            EXPECT_EQ(Count(kWaitOpen), 0);
            continue;
        }
        ASSERT_EQ(gSent.size(), 1u);
        EXPECT_EQ(gSent[0].type, "C2S_get_verify_code");
        EXPECT_EQ(gSent[0].number, c.sent);
        EXPECT_EQ(numberCtrl.lastNumber(), c.sent);
        EXPECT_EQ(Count(kWaitOpen), 1);
    }
}

TEST_F(PhoneVerificationTest, EveryReplyToTheNumberHidesTheWaitingScreen) {
    const struct {
        const char* reply;
        bool numberScreenStays;
        const char* tip;  // nullptr: none
        bool codeScreenOpens;
    } cases[] = {
        {R"({"type":"S2C_get_verify_code","err":"","data":{"status":200}})", false, nullptr, true},
        {R"({"type":"S2C_get_verify_code","data":{"status":200}})", false, nullptr, true},
        {R"({"type":"S2C_get_verify_code","err":"TOO MANY REQUESTS","data":{"status":200}})", false,
         "TOO MANY REQUESTS", false},
        {R"({"type":"S2C_get_verify_code","err":"BAD REQUEST","data":null})", false, "BAD REQUEST", false},
        {R"({"type":"S2C_get_verify_code","data":{"status":500}})", true, nullptr, false},
        {R"({"type":"S2C_get_verify_code","err":"","data":null})", true, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        counts.clear();
        texts.clear();
        SendChineseNumber();
        Reply(c.reply);
        EXPECT_EQ(Count(kWaitOpen), 1);
        EXPECT_EQ(Count(kWaitClose), 1);
        EXPECT_EQ(numberCtrl.screen() != nullptr, c.numberScreenStays);
        EXPECT_EQ(texts[kTip], c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(codeCtrl.screen() != nullptr, c.codeScreenOpens);
        if (c.codeScreenOpens) {
            EXPECT_EQ(texts[kCodeOpen], std::vector<std::string>{"+8613812345678"});
            EXPECT_EQ(codeCtrl.screen()->binding()->rtxt_prompt->text(),
                      "Enter the code that was sent to [color=#33ffff]\n+8613812345678[/color]");
        }
        CloseScreens();
        codeCtrl.CloseUI({});
        numberCtrl.CloseUI({});
    }
}

TEST_F(PhoneVerificationTest, EveryReplyToTheCodeHidesTheWaitingScreen) {
    const struct {
        const char* reply;
        bool codeScreenStays;
        const char* tip;
        bool confirmed;
    } cases[] = {
        {R"({"type":"S2C_verify_code","err":"","data":{"status":200}})", false, nullptr, true},
        {R"({"type":"S2C_verify_code","err":"WRONG CODE","data":null})", false, "WRONG CODE", false},
        {R"({"type":"S2C_verify_code","data":{"status":403}})", true, nullptr, false},
        {R"({"type":"S2C_verify_code","err":"","data":null})", true, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        counts.clear();
        texts.clear();
        confirmedNumbers.clear();
        gSent.clear();
        UICtrlDispatcher::Instance().Dispatch(kCodeOpen, Payload{std::string("+8613812345678")});
        ASSERT_NE(codeCtrl.screen(), nullptr);
        auto& view = *codeCtrl.screen()->binding();
        view.input_code->SimulateTyping(" 123456 ");
        EXPECT_EQ(view.btn_submit->title(), "CONFIRM");
        ASSERT_TRUE(Click(view.btn_submit.get()));
        ASSERT_EQ(gSent.size(), 1u);
        EXPECT_EQ(gSent[0].type, "C2S_verify_code");
        EXPECT_EQ(gSent[0].number, "+8613812345678");
        EXPECT_EQ(gSent[0].code, "123456");
        Reply(c.reply);
        Frame();  // the channel dispatcher delivers at its next frame
        EXPECT_EQ(Count(kWaitOpen), 1);
        EXPECT_EQ(Count(kWaitClose), 1);
        EXPECT_EQ(codeCtrl.screen() != nullptr, c.codeScreenStays);
        EXPECT_EQ(texts[kTip], c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(confirmedNumbers,
                  c.confirmed ? std::vector<std::string>{"+8613812345678"} : std::vector<std::string>{});
        codeCtrl.CloseUI({});
    }
}

TEST_F(PhoneVerificationTest, ACodeScreenRequestWithoutANumberIsIgnored) {
    UICtrlDispatcher::Instance().Dispatch(kCodeOpen, Payload{});
    EXPECT_EQ(codeCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("VerifyCodeUI"), 0);
}

TEST_F(PhoneVerificationTest, PickingCanadaSelectsItAndTheListThenScrollsToTheFirstOne) {
    OpenNumberScreen();
    ASSERT_TRUE(Click(numberView().ldr_flag.get()));
    ASSERT_NE(listCtrl.screen(), nullptr);
    auto* list = listCtrl.screen()->binding()->list_countries.get();
    EXPECT_EQ(list->numItems(), 236);
    // China, selected on opening, is the 43rd country.
    EXPECT_EQ(listCtrl.screen()->scrollPosition(), 2100.0f);
    EXPECT_EQ(list->firstIndexInView(), 42);

    list->ScrollToView(33);
    engine::GuiObject* canada = list->GetChild("CA");
    ASSERT_NE(canada, nullptr);
    auto* row = dynamic_cast<ProjectApp::CS612_amazon_sns::com_country_item*>(canada);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txt_country->text(), "Canada(+1)");
    // The row is gone once the tap has closed the list, so the tap reports no object.
    Click(canada);
    EXPECT_EQ(listCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("CountryListDialogUI"), 0);
    EXPECT_EQ(SelectedIso(), "CA");
    EXPECT_EQ(NumberText(), "+1");

    ASSERT_TRUE(Click(numberView().ldr_flag.get()));
    ASSERT_NE(listCtrl.screen(), nullptr);
    EXPECT_EQ(listCtrl.screen()->scrollPosition(), 150.0f);
    EXPECT_EQ(listCtrl.screen()->binding()->list_countries->firstIndexInView(), 3);

    // Touching the mask around the list closes it and keeps the country.
    auto* layer = dynamic_cast<engine::GuiComponent*>(engine::GuiStage::Instance().root().GetChild("Highest"));
    ASSERT_NE(layer, nullptr);
    auto* dialog = dynamic_cast<engine::GuiComponent*>(layer->GetChild("CountryListDialogUI"));
    ASSERT_NE(dialog, nullptr);
    Click(dialog->GetChild("UIMask"));
    Frame();
    EXPECT_EQ(listCtrl.screen(), nullptr);
    EXPECT_EQ(SelectedIso(), "CA");
    EXPECT_EQ(NumberText(), "+1");
}

TEST_F(PhoneVerificationTest, ACountryRowTakenOffItsItemNoLongerPicksItsCountry) {
    OpenNumberScreen();
    engine::GuiObject* item =
        engine::GuiPackage::CreateObjectFromURL(ProjectApp::CS612_amazon_sns::com_country_item::URL);
    ASSERT_NE(item, nullptr);
    auto row = ProjectApp::CountryCodeRow::New<ProjectApp::CountryCodeRow>(item);
    for (const VerifyCodeRequestArgs& country : GetVerifyCodeUICtrl::GetCountries())
        if (country.isoCode == "CA") row->SetData(country);
    item->DispatchEvent(engine::GuiEventType::Click);
    EXPECT_EQ(SelectedIso(), "CA");

    GetVerifyCodeUICtrl::SetSelectedCountry(std::nullopt);
    row->RemoveListener();
    item->DispatchEvent(engine::GuiEventType::Click);
    EXPECT_EQ(SelectedIso(), "");
    item->Dispose();
}

TEST_F(PhoneVerificationTest, BothScreensPrivacyLinksOpenThePolicyInTheBrowser) {
    OpenNumberScreen();
    EXPECT_EQ(numberView().btn_privacy->txt0->text(), "Privacy Policy");
    Click(numberView().btn_privacy.get());
    UICtrlDispatcher::Instance().Dispatch(kCodeOpen, Payload{std::string("+8613812345678")});
    ASSERT_NE(codeCtrl.screen(), nullptr);
    Click(codeCtrl.screen()->binding()->btn_privacy.get());
    EXPECT_EQ(host->openedUrls(),
              (std::vector<std::string>{"https://www.tormavel.com/quorlantix/privacy-policy.html",
                                        "https://www.tormavel.com/quorlantix/privacy-policy.html"}));
}

TEST_F(PhoneVerificationTest, TheBackKeyClosesTheNumberScreen) {
    OpenNumberScreen();
    Frame();
    host->PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(numberCtrl.screen(), nullptr);
}

TEST_F(PhoneVerificationTest, TheNumberNeverReachesTheLogInTheClear) {
    SendChineseNumber();
    Reply(R"({"type":"S2C_get_verify_code","data":{"status":200}})");
    ASSERT_NE(codeCtrl.screen(), nullptr);
    codeCtrl.screen()->binding()->input_code->SimulateTyping("123456");
    ASSERT_TRUE(Click(codeCtrl.screen()->binding()->btn_submit.get()));
    Reply(R"({"type":"S2C_verify_code","data":{"status":200}})");
    Frame();
    ASSERT_EQ(confirmedNumbers, std::vector<std::string>{"+8613812345678"});
    bool masked = false;
    for (const engine::LogEntry& line : log.Lines()) {
        EXPECT_EQ(line.message.find("13812345678"), std::string::npos) << line.message;
        masked = masked || line.message.find("*** (14 chars)") != std::string::npos;
    }
    EXPECT_TRUE(masked);
}

}  // namespace
