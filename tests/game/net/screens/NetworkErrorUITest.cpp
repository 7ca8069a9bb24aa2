// The network-error screen: opened once by its message, closed when the
// client logs in, and the retry flag with its message.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelNames.h"
#include "game/net/NetworkErrorCtrl.h"
#include "game/net/NetworkErrorModel.h"
#include "game/net/screens/NetworkErrorUICtrl.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
using ZendricCore::UIMgr;

class NetworkErrorUITest : public qxtest::FrameworkTest {
protected:
    // The screen manager and the package bindings are set up before the controller, since a
    // message can make the controller build its screen as soon as it listens.
    NetworkErrorUITest() {
        engine::GuiObjectFactory::Clear();
        UIMgr::Instance()->Init();
        UIPackageRegister::BindAllPackages();
        ctrl.Construct();
        ctrl.Init();
    }
    ~NetworkErrorUITest() override {
        // The controller goes first, while the packages its screen was built from are still
        // loaded.
        ctrl.Dispose();
        engine::GuiPackage::RemoveAllPackages();
        engine::GuiObjectFactory::Clear();
    }

    static int OpenCount() {
        int count = 0;
        // Counting by name, rather than asking whether one is open, is what exposes a duplicate
        // screen.
        for (const auto& ui : UIMgr::Instance()->openUIs()) count += ui->uiName == "NetworkErrorUI" ? 1 : 0;
        return count;
    }

    NetworkErrorUICtrl ctrl;
};

TEST_F(NetworkErrorUITest, OpensOnceAndClosesWhenTheClientLogsIn) {
    // All three logins run against one controller, so each later pass also shows that the screen
    // opens again after a close.
    for (uint32_t loggedIn : {CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed, CtrlMsg::WeakNetworkLogin}) {
        SCOPED_TRACE(loggedIn);
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkError, Payload{});
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkError, Payload{});
        ASSERT_EQ(OpenCount(), 1) << "a second request while it shows opens nothing new";
        ASSERT_NE(ctrl.screen(), nullptr);
        EXPECT_TRUE(ctrl.screen()->uiInfo.isMask);
        EXPECT_EQ(ctrl.screen()->uiInfo.layer, ZendricCore::UILayer::System);

        // No frame runs between this message and the checks, so the close has to be finished when
        // Dispatch returns.
        CtrlDispatcher::Instance().Dispatch(loggedIn, Payload{});
        EXPECT_EQ(OpenCount(), 0) << "a login takes the screen and its mask away";
        EXPECT_EQ(ctrl.screen(), nullptr);
    }
}

TEST_F(NetworkErrorUITest, TheRetryFlagIsSetAndAnnounced) {
    auto model = std::make_shared<NetworkErrorModel>();
    // The test keeps its own pointer to the registered model, through which it sees what the
    // controller changes.
    ZendricCore::ModuleMgr::Instance().RegisterModel(ModelNames::NetworkErrorModel, model);
    // Retry starts switched on, which is why the test turns it off first: both calls then change
    // the flag.
    EXPECT_TRUE(model->retry);
    EXPECT_FALSE(model->shown);
    NetworkErrorCtrl errors;
    errors.Construct();
    errors.Init();
    ASSERT_EQ(NetworkErrorCtrl::Instance(), &errors);
    std::vector<bool> heard;
    // any_cast throws if the message carries anything but a bool, so the payload's type is tested
    // along with its value.
    auto listener = CtrlDispatcher::Callback([&heard](const Payload& p) { heard.push_back(std::any_cast<bool>(p)); });
    CtrlDispatcher::Instance().AddListener(CtrlMsg::NetworkRetryChanged, listener);
    errors.SetRetryOff();
    EXPECT_FALSE(model->retry);
    errors.SetRetryOn();
    EXPECT_TRUE(model->retry);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The callback refers to the local list, and the dispatcher outlives this test, so it must be
    // removed before the list goes.
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::NetworkRetryChanged, listener);
    errors.Dispose();
    // Dispose has to clear the instance pointer, because errors is a local that is about to be
    // destroyed.
    EXPECT_EQ(NetworkErrorCtrl::Instance(), nullptr);
}

}  // namespace
