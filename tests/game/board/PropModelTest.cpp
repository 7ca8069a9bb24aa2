// The prop counts in the local save data: the defaults once the player
// record has arrived, the floor at 0, and the button positions and limits.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/board/PropModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::PropModel;
using ProjectApp::PropType;
using ZendricCore::Payload;

// The model is not handed localData but finds the save data by itself, so disposing localData in a
// test is enough to leave the model without it.
class PropModelTest : public qxtest::FrameworkTest {
protected:
    // The save data starts first so that it is there when the model's Init runs; the destructor
    // takes the two down in the opposite order.
    PropModelTest() {
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        model = std::make_shared<PropModel>();
        model->Init();
    }
    ~PropModelTest() override {
        model->Dispose();
        localData->Dispose();
    }
    void PlayerRecordReady() {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::PreferencesReady, Payload{});
    }
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    std::shared_ptr<PropModel> model;
};

// An entry is missing when its key is absent, not when its value is 0: {Hammer 5} gains Decrease 1
// and Increase 1, while a stored Decrease 0 stays 0, so a used up prop is not given again.
TEST_F(PropModelTest, ThePlayerRecordGivesOneOfEachMissingPropOnly) {
    using Counts = std::map<std::string, int32_t>;
    struct Case {
        const char* label;
        Counts stored;
        Counts after;
    };
    const Case cases[] = {
        {"first start", {}, {{"Decrease", 1}, {"Increase", 1}, {"Hammer", 1}}},
        {"one kept", {{"Hammer", 5}}, {{"Decrease", 1}, {"Increase", 1}, {"Hammer", 5}}},
        {"all three kept, used up ones too",
         {{"Decrease", 0}, {"Increase", 2}, {"Hammer", 0}},
         {{"Decrease", 0}, {"Increase", 2}, {"Hammer", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        localData->SetPropCountDict(c.stored);
        localData->SavePropCountDict();
        PlayerRecordReady();
        EXPECT_EQ(localData->PropCountDict(), c.after);
        // The gift has to reach the stored prefs too, not just the dictionary in memory.
        EXPECT_EQ(ZendricCore::PrefsUtil::ReadObject<Counts>("propCountDict"), c.after);
    }
    // Before the record arrives nothing is given.
    model->Dispose();
    // The disposed model no longer hears PreferencesReady, so the dictionary stays empty. The Init
    // below pairs with the Dispose in the destructor.
    localData->SetPropCountDict({});
    PlayerRecordReady();
    EXPECT_TRUE(localData->PropCountDict().empty());
    model->Init();
}

// 2 - 5 gives -3, which is kept as 0. The zero entries stay in the saved dictionary; were they
// dropped, the next player record would fill them with 1.
TEST_F(PropModelTest, CountsNeverGoBelowZeroAndAreSaved) {
    model->SetCount(PropType::Hammer, 2);
    model->AddCount(PropType::Hammer, -5);
    EXPECT_EQ(model->GetCount(PropType::Hammer), 0);
    EXPECT_FALSE(model->HasProp(PropType::Hammer));
    model->SetCount(PropType::Decrease, -3);
    EXPECT_EQ(model->GetCount(PropType::Decrease), 0);
    model->AddCount(PropType::Increase, 3);
    EXPECT_TRUE(model->HasProp(PropType::Increase));
    EXPECT_EQ((ZendricCore::PrefsUtil::ReadObject<std::map<std::string, int32_t>>("propCountDict")),
              (std::map<std::string, int32_t>{{"Decrease", 0}, {"Increase", 3}, {"Hammer", 0}}));
    // A damaged negative entry reads as none.
    localData->PropCountDict()["Increase"] = -4;
    // The entry was written past SetCount, so the floor has to hold on reading as well as on
    // writing.
    EXPECT_EQ(model->GetCount(PropType::Increase), 0);
}

TEST_F(PropModelTest, ButtonPositionIsTheLastPointRecorded) {
    EXPECT_EQ(model->GetButtonPosition(PropType::Increase), engine::Vec3{});
    model->SetButtonPosition(PropType::Increase, {1, 2, 0});
    model->SetButtonPosition(PropType::Increase, {3, 4, 0});
    EXPECT_EQ(model->GetButtonPosition(PropType::Increase), (engine::Vec3{3, 4, 0}));
}

TEST_F(PropModelTest, WithoutTheLocalSaveDataCountsReadZeroAndWritesAreDropped) {
    localData->Dispose();
    model->SetCount(PropType::Hammer, 4);
    model->InitDefaultCounts();
    EXPECT_EQ(model->GetCount(PropType::Hammer), 0);
    EXPECT_FALSE(model->HasProp(PropType::Decrease));
    EXPECT_GE(log.Count(engine::LogType::Error, "no local save data"), 2);
    localData->Init();
    // A 0 with the data back shows that the model did not hold on to the 4.
    EXPECT_EQ(model->GetCount(PropType::Hammer), 0);
}

}  // namespace
