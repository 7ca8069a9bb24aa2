// Dialog button records against a real button: titles in the current
// language, rewarded-video buttons, the default close callback, and what
// ApplyTo does to a button, including its accumulating click listeners.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/module/ModuleBases.h"
#include "game/ui/BtnData.h"
#include "game/ui/BtnDataServices.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;

// Applies button records to real stage buttons and clicks them to see what reaches the dialog
// controller. This controller only counts its closes and notes whether data came with them, which
// shows when the default callback ran. Texts and videos come from function slots in
// BtnDataServices that a case fills in or leaves empty. The video slot keeps the answer back until
// the case gives it, so the time between click and result can be checked.
class DialogCtrl : public ZendricCore::BaseUICtrl {
public:
    void OpenUI(const std::any&) override {}
    void CloseUI(const std::any& data) override {
        ++closes;
        closedWithData = data.has_value();
    }
    int closes = 0;
    bool closedWithData = false;

protected:
    void OnInit() override {}
    void OnDispose() override {}
};

using DialogBtn = BtnData<DialogCtrl>;

class BtnDataTest : public qxtest::FrameworkTest {
protected:
    // The service slots are static and their lambdas capture this fixture or a case's locals, so
    // they are cleared on both sides of every case.
    BtnDataTest() { BtnDataServices::Reset(); }
    ~BtnDataTest() override { BtnDataServices::Reset(); }

    // The title and icon stand for what the UI package put on the button, so a case can tell
    // whether ApplyTo replaced them or left them alone.
    engine::GuiButton* Button() {
        auto* button = stage().Create<engine::GuiButton>();
        button->SetSize(200, 80);
        button->SetTitle("package text");
        button->SetIcon("ui://A000_common/icon_package");
        stage().root().AddChild(button);
        return button;
    }
    static engine::GuiStage& stage() { return engine::GuiStage::Instance(); }

    // A video service that keeps the pending answer for the case to give.
    void InstallVideo() {
        BtnDataServices::ShowRewardVideo = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            // The answer is only stored; nothing happens until the case calls pending with true or
            // false.
            pending = std::move(done);
        };
    }

    DialogCtrl ctrl;
    std::vector<std::string> placements;
    std::function<void(bool)> pending;
};

TEST_F(BtnDataTest, NormalBtnTranslatesCollectOnlyAndNothingWithoutTheService) {
    std::vector<std::string> asked;
    BtnDataServices::GetText = [&asked](const std::string& key) {
        asked.push_back(key);
        return "RECOGER";
    };
    const DialogBtn collect = DialogBtn::NormalBtn(nullptr, "COLLECT");
    EXPECT_EQ(collect.title, "RECOGER");
    EXPECT_EQ(collect.style, 0);
    EXPECT_FALSE(collect.icon.has_value());

    EXPECT_EQ(DialogBtn::NormalBtn(nullptr, "OK").title, "OK");
    EXPECT_EQ(DialogBtn::NormalBtn(nullptr, "collect").title, "collect");
    EXPECT_FALSE(DialogBtn::NormalBtn(nullptr, std::nullopt).title.has_value());
    // One lookup for four records: "OK", the lower-case "collect" and the missing title never
    // reach the service.
    EXPECT_EQ(asked, (std::vector<std::string>{"COLLECT"}));

    BtnDataServices::Reset();
    // With no text service the key itself becomes the title.
    EXPECT_EQ(DialogBtn::NormalBtn(nullptr, "COLLECT").title, "COLLECT");
}

TEST_F(BtnDataTest, ARecordWithoutCallbackClosesTheControllersScreen) {
    engine::GuiButton* button = Button();
    // The record is a temporary that is gone before the click, so the button's listener cannot
    // rely on it still being there.
    DialogBtn::NormalBtn(nullptr, "OK").ApplyTo(ctrl, button, false);
    ASSERT_TRUE(stage().ClickObject(button));
    EXPECT_EQ(ctrl.closes, 1);
    EXPECT_FALSE(ctrl.closedWithData);

    // A callback cleared after construction is skipped at click time.
    DialogBtn cleared("OK", nullptr);
    // A null callback given at construction is replaced by the default close; one set to null
    // afterwards is not, so the click does nothing and closes stays at 1.
    cleared.cb = nullptr;
    engine::GuiButton* other = Button();
    cleared.ApplyTo(ctrl, other, false);
    ASSERT_TRUE(stage().ClickObject(other));
    EXPECT_EQ(ctrl.closes, 1);
}

TEST_F(BtnDataTest, AVideoButtonRunsItsCallbackOnlyAfterASuccessfulVideo) {
    InstallVideo();
    int runs = 0;
    const DialogBtn video = DialogBtn::VideoBtn([&runs](DialogCtrl&) { ++runs; }, "FREE", "INGAME_RESTART");
    EXPECT_EQ(video.style, 1);
    EXPECT_EQ(video.icon, "ui://A000_common/icon_ad");
    EXPECT_EQ(video.title, "FREE");

    engine::GuiButton* button = Button();
    video.ApplyTo(ctrl, button, false);

    ASSERT_TRUE(stage().ClickObject(button));
    ASSERT_TRUE(pending);
    // A failed or broken-off video gives no reward and does not close the dialog either.
    pending(false);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ctrl.closes, 0);

    // Each click asks for a new video; the earlier failure does not block the button.
    ASSERT_TRUE(stage().ClickObject(button));
    pending(true);
    EXPECT_EQ(runs, 1);
    // The record's own callback takes the place of the default close, so closing would be up to
    // that callback.
    EXPECT_EQ(ctrl.closes, 0);
    EXPECT_EQ(placements, (std::vector<std::string>{"INGAME_RESTART", "INGAME_RESTART"}));
}

TEST_F(BtnDataTest, WithoutAVideoServiceTheVideoFailsWithAnError) {
    int runs = 0;
    engine::GuiButton* button = Button();
    DialogBtn::VideoBtn([&runs](DialogCtrl&) { ++runs; }, "FREE", "GP_CARD").ApplyTo(ctrl, button, false);
    ASSERT_TRUE(stage().ClickObject(button));
    // With no service the video counts as failed at once, and the error names the placement.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ctrl.closes, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BtnData]"), 1);
    EXPECT_TRUE(log.Contains("GP_CARD"));
}

TEST_F(BtnDataTest, ApplyToSetsTheRecordsIconOnlyWhenShowIconIsFalse) {
    InstallVideo();
    const DialogBtn video = DialogBtn::VideoBtn(nullptr, "WATCH", "");
    engine::GuiButton* confirm = Button();
    video.ApplyTo(ctrl, confirm, false);
    // With showIcon false the record's icon replaces the one from the package.
    EXPECT_EQ(confirm->icon(), "ui://A000_common/icon_ad");
    EXPECT_EQ(confirm->title(), "WATCH");

    engine::GuiButton* congratulation = Button();
    video.ApplyTo(ctrl, congratulation, true);
    // With showIcon true the button keeps its own icon, although the record has one.
    EXPECT_EQ(congratulation->icon(), "ui://A000_common/icon_package");

    // A plain record has no icon: false clears the package's; no title keeps the text.
    engine::GuiButton* plain = Button();
    DialogBtn(std::nullopt, nullptr).ApplyTo(ctrl, plain, false);
    EXPECT_EQ(plain->icon(), "");
    EXPECT_EQ(plain->title(), "package text");

    // A null button is accepted and ignored.
    video.ApplyTo(ctrl, nullptr, false);  // nothing to apply to
}

TEST_F(BtnDataTest, ApplyingARecordTwiceRunsItTwicePerClick) {
    int runs = 0;
    const DialogBtn record("OK", [&runs](DialogCtrl&) { ++runs; });
    engine::GuiButton* button = Button();
    record.ApplyTo(ctrl, button, false);
    // ApplyTo adds a listener and does not remove the earlier one, so code that applies a record
    // again to the same button must clear its clicks first.
    record.ApplyTo(ctrl, button, false);
    ASSERT_TRUE(stage().ClickObject(button));
    EXPECT_EQ(runs, 2);
    ASSERT_TRUE(stage().ClickObject(button));
    // Two listeners run at each click, so two clicks give 2 + 2 = 4.
    EXPECT_EQ(runs, 4);
}

}  // namespace
