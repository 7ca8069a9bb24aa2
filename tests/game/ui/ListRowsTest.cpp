// The rows of a list: Get makes an item's row once, Find never makes one,
// and every way of dropping rows takes their listeners off first, so a
// button that outlives its row calls nothing of it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/ListRows.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;

// A row over a button item that counts the button's clicks while it listens.
class ClickCountingRow : public BaseListRow<engine::GuiButton> {
public:
    ClickCountingRow(engine::GuiObject* item, int& clicks) : BaseListRow(item), clicks_(clicks) {}

    void AddListener() override {
        // The view can be empty once the button is gone, so both listener methods check it before
        // touching the button.
        if (auto* button = view.get()) button->onClick().Add(handler_);
    }
    void RemoveListener() override {
        if (auto* button = view.get()) button->onClick().Remove(handler_);
    }

private:
    // The counter belongs to the fixture and outlives the rows, so clicks can still be read after
    // a row is dropped.
    int& clicks_;
    // Kept as a member so that Remove is given the same handler as Add. It captures this, so the
    // row must stay at its address and stop listening before it is destroyed.
    engine::GuiHandler handler_{[this] { ++clicks_; }};
};

class ListRowsTest : public qxtest::FrameworkTest {
protected:
    void SetUp() override {
        qxtest::FrameworkTest::SetUp();
        first = engine::GuiStage::Instance().Create<engine::GuiButton>();
        second = engine::GuiStage::Instance().Create<engine::GuiButton>();
    }
    void TearDown() override {
        // The rows are locals of the test bodies, so they are gone before the buttons are disposed
        // here.
        first->Dispose();
        second->Dispose();
        qxtest::FrameworkTest::TearDown();
    }

    // Counts its calls in `made`, which is how the cases tell a new row from one found again.
    ListRows<ClickCountingRow>::Factory CountingFactory() {
        return [this](engine::GuiObject* item) {
            ++made;
            return BaseListRow<engine::GuiButton>::New<ClickCountingRow>(item, clicks);
        };
    }
    void ClickBoth() {
        first->DispatchEvent(engine::GuiEventType::Click);
        second->DispatchEvent(engine::GuiEventType::Click);
    }

    engine::GuiButton* first = nullptr;
    engine::GuiButton* second = nullptr;
    int made = 0;
    int clicks = 0;
};

TEST_F(ListRowsTest, GetMakesEachItemsRowOnceAndFindNeverMakesOne) {
    ListRows<ClickCountingRow> rows;
    rows.MakeWith(CountingFactory());
    EXPECT_EQ(rows.Find(first), nullptr);
    EXPECT_EQ(made, 0);

    ClickCountingRow* row = rows.Get(first);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->view.get(), first);
    EXPECT_EQ(rows.Get(first), row);
    EXPECT_EQ(rows.Find(first), row);
    EXPECT_EQ(made, 1);

    EXPECT_EQ(rows.Find(second), nullptr);
    EXPECT_EQ(made, 1);
    ClickCountingRow* other = rows.Get(second);
    EXPECT_NE(other, row);
    EXPECT_EQ(made, 2);

    // Both rows listen without being told to, and the repeated Get did not subscribe the first
    // twice, which would make the total 3.
    ClickBoth();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListRowsTest, WithoutAFactoryOrWhenItMakesNoRowNothingIsMade) {
    ListRows<ClickCountingRow> rows;
    EXPECT_EQ(rows.Get(first), nullptr);

    int asked = 0;
    rows.MakeWith([&asked](engine::GuiObject*) {
        ++asked;
        return std::unique_ptr<ClickCountingRow>();
    });
    EXPECT_EQ(rows.Get(first), nullptr);
    EXPECT_EQ(rows.Get(first), nullptr);
    EXPECT_EQ(asked, 1) << "an item without a row is not asked for again";
    // The refusal is remembered per item, so the factory is still asked about the second one.
    EXPECT_EQ(rows.Get(second), nullptr);
    EXPECT_EQ(asked, 2);
}

TEST_F(ListRowsTest, EveryWayOfDroppingTakesTheRowsListenersOffTheLiveButtons) {
    struct Case {
        std::string name;
        // Takes the optional itself, so that the destructor case can end the list's life with
        // reset.
        std::function<void(std::optional<ListRows<ClickCountingRow>>&)> drop;
        // Zero after Drop, which lets go of the factory as well as the rows; one after MakeWith,
        // which leaves a new factory in place.
        int madeByTheNextGet;
    };
    const Case cases[] = {
        {"Drop", [](auto& rows) { rows->Drop(); }, 0},
        {"MakeWith", [this](auto& rows) { rows->MakeWith(CountingFactory()); }, 1},
        {"destructor", [](auto& rows) { rows.reset(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so the row that the MakeWith case makes at its end is
        // destroyed, and its listener removed, before the next pass.
        std::optional<ListRows<ClickCountingRow>> rows;
        rows.emplace();
        rows->MakeWith(CountingFactory());
        rows->Get(first);
        rows->Get(second);
        // Cleared after the two rows are made, so the counts below cover what follows the drop.
        made = 0;
        clicks = 0;

        c.drop(rows);
        ClickBoth();
        EXPECT_EQ(clicks, 0) << "a dropped row still listens";
        EXPECT_TRUE(first->onClick().isEmpty());
        EXPECT_TRUE(second->onClick().isEmpty());
        // The destructor case leaves no list to ask.
        if (!rows) continue;

        EXPECT_EQ(rows->Find(first), nullptr);
        EXPECT_EQ(rows->Find(second), nullptr);
        EXPECT_EQ(rows->Get(first) != nullptr, c.madeByTheNextGet == 1);
        EXPECT_EQ(made, c.madeByTheNextGet);
    }
}

}  // namespace
