// The combo tasks: the day's counts (empty until the first new login day,
// then one 0 per row at every new day), which task a request finds, a
// request without a task answered false, and a grant that flies the reward
// as gold and, when it lands, pays gold and credit (through the player
// record, reported to the server), counts the grant and answers the request.

#include <gtest/gtest.h>

#include <vector>

#include "TaskTableFixture.h"
#include "game/board/screens/DailyTaskUICtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/ui/rewards/RewardFlyKind.h"

namespace {

using namespace ProjectApp;

constexpr const char* kTasks = R"({"DailyTask":[
    {"id":0,"minCombo":1,"maxCombo":4,"reward":50,"total":1},
    {"id":1,"minCombo":5,"maxCombo":9,"reward":100,"total":2}
]})";

class DailyTaskTest : public tasktest::TaskTableFixture {
protected:
    DailyTaskTest() {
        EXPECT_TRUE(LoadTasks(kTasks));
        ctrl.Init();
    }
    ~DailyTaskTest() override { ctrl.Dispose(); }

    static void NewLoginDay() {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDaysChanged, ZendricCore::Payload{});
    }
    // Hands a request for the combo to the controller; its answers go to `answers`.
    void Request(int combo) {
        ctrl.HandleRequest(ZendricCore::Payload{
            DailyTaskRequest{combo, [this](bool granted) { answers.push_back(granted); }}});
    }

    DailyTaskUICtrl ctrl;
    std::vector<bool> answers;
};

TEST_F(DailyTaskTest, EachNewLoginDayStartsOneZeroPerTask) {
    EXPECT_TRUE(local->DailyCompleteTaskTimes().empty());
    // Before the first new day nothing counts and nothing is done.
    model->AddProgress(0);
    EXPECT_TRUE(local->DailyCompleteTaskTimes().empty());
    EXPECT_FALSE(model->IsTaskDone(0));

    NewLoginDay();
    EXPECT_EQ(local->DailyCompleteTaskTimes(), (std::vector<int32_t>{0, 0}));
    model->AddProgress(1);
    model->AddProgress(7);
    EXPECT_EQ(local->DailyCompleteTaskTimes(), (std::vector<int32_t>{0, 1}));
    NewLoginDay();
    EXPECT_EQ(local->DailyCompleteTaskTimes(), (std::vector<int32_t>{0, 0}));
}

TEST_F(DailyTaskTest, ARequestFindsTheFirstUnfinishedTaskOfItsCombo) {
    NewLoginDay();
    struct Case {
        const char* what;
        int combo;
        std::vector<int32_t> progress;
        int task;  // -1: none
    };
    const Case cases[] = {
        {"combo 5 takes the 5..9 task", 5, {0, 0}, 1},
        {"combo 4 the 1..4 task", 4, {0, 0}, 0},
        {"the 5..9 task done at its total", 5, {0, 2}, -1},
        {"one grant short of done", 9, {0, 1}, 1},
        {"beyond every range", 10, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        local->SetDailyCompleteTaskTimes(c.progress);
        const auto found = model->FindTask(DailyTaskRequest{c.combo, {}});
        EXPECT_EQ(found ? found->id : -1, c.task);
        answers.clear();
        Request(c.combo);
        EXPECT_EQ(answers, c.task < 0 ? std::vector<bool>{false} : std::vector<bool>{});
        ASSERT_TRUE(ctrl.request().has_value());
        EXPECT_EQ(ctrl.request()->comboCount, c.combo);
    }
    // A request without an answer that finds nothing ends quietly.
    ctrl.HandleRequest(ZendricCore::Payload{DailyTaskRequest{30, {}}});
    EXPECT_EQ(ctrl.request()->comboCount, 30);
}

TEST_F(DailyTaskTest, AGrantPaysTheRewardTimesTheMultiplierWhenItLands) {
    NewLoginDay();
    local->SetCurGold(1000);
    PreferencesMgr& record = PreferencesMgr::Instance();
    record.SetCredit(40);
    const size_t reportsBefore = record.PendingReportCount();
    Request(5);
    ASSERT_TRUE(answers.empty());
    const auto task = model->GetTask(1);
    ASSERT_NE(task, nullptr);

    ctrl.GrantTask(*task, 2);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->kind, RewardFlyKind::Credits);
    EXPECT_FLOAT_EQ(flights[0]->fromValue, 1000);
    EXPECT_FLOAT_EQ(flights[0]->toValue, 1200);
    EXPECT_EQ(cards->GetGold(), 1000) << "nothing is paid before the flight lands";

    LandFlights();
    EXPECT_EQ(cards->GetGold(), 1200);
    EXPECT_EQ(record.Credit(), 240);
    EXPECT_EQ(record.PendingReportCount(), reportsBefore + 1) << "the credit is reported to the server";
    EXPECT_EQ(local->DailyCompleteTaskTimes(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(popupCloses, 1);

    // Landing again pays nothing more.
    LandFlights();
    EXPECT_EQ(cards->GetGold(), 1200);
}

}  // namespace
