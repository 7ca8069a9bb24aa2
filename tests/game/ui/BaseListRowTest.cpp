// List rows over their row component: the hooks reach the derived row in
// order, data refreshes the row each time, and a component of the wrong type
// gives an empty view.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/ui/BaseListRow.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;

// Stands in for a generated binding class of a row component.
class RowView : public engine::GuiComponent {};

class RecordingRow : public BaseListRow<RowView> {
public:
    RecordingRow(engine::GuiObject* component, std::vector<std::string>& calls)
        : BaseListRow(component), calls_(calls) {}

    void AddListener() override { calls_.push_back("AddListener"); }
    void RemoveListener() override { calls_.push_back("RemoveListener"); }

protected:
    void OnCreate() override { calls_.push_back("OnCreate"); }
    void OnBind() override {
        calls_.push_back("OnBind");
        BaseListRow::OnBind();
    }
    void OnRefresh() override { calls_.push_back("OnRefresh:" + std::any_cast<std::string>(data)); }

private:
    std::vector<std::string>& calls_;
};

class BaseListRowTest : public qxtest::FrameworkTest {
protected:
    static engine::GuiStage& stage() { return engine::GuiStage::Instance(); }
    std::vector<std::string> calls;
};

TEST_F(BaseListRowTest, NewRunsOnCreateThenOnBindAndEachSetDataRefreshes) {
    auto* component = stage().Create<RowView>();
    auto row = BaseListRow<RowView>::New<RecordingRow>(component, calls);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnCreate", "OnBind", "AddListener"}));
    EXPECT_EQ(row->view.get(), component);
    EXPECT_EQ(row->uiCtrlDispatcher, &ZendricCore::UICtrlDispatcher::Instance());
    EXPECT_EQ(row->ctrlDispatcher, &ZendricCore::CtrlDispatcher::Instance());

    calls.clear();
    row->SetData(std::string("first"));
    row->SetData(std::string("second"));
    EXPECT_EQ(calls, (std::vector<std::string>{"OnRefresh:first", "OnRefresh:second"}));
    EXPECT_EQ(std::any_cast<std::string>(row->data), "second");

    // The view is a weak handle: it reads empty once the component is gone.
    component->Dispose();
    EXPECT_EQ(row->view.get(), nullptr);
    EXPECT_EQ(calls.size(), 2u);  // the base never removes the row's listeners
}

TEST_F(BaseListRowTest, AComponentOfAnotherTypeGivesAnEmptyView) {
    auto* component = stage().Create<engine::GuiComponent>();
    component->SetName("row_wrong");
    auto row = BaseListRow<RowView>::New<RecordingRow>(component, calls);
    EXPECT_EQ(row->view.get(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "row_wrong"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnCreate", "OnBind", "AddListener"}));

    auto none = BaseListRow<RowView>::New<RecordingRow>(nullptr, calls);
    EXPECT_EQ(none->view.get(), nullptr);
    component->Dispose();
}

}  // namespace
