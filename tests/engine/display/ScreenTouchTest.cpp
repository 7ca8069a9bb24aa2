#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/ScreenTouch.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "TouchStageTest.h"

namespace {

using namespace engine;

// The touch stage, touched through one ScreenTouch.
class ScreenTouchTest : public qxtest::TouchStageTest {
protected:
    void Tap(Vec2 point) {
        touch.Press(point);
        touch.Release(point);
        Frame();
    }

    ScreenTouch touch;
};

TEST_F(ScreenTouchTest, ATouchOnTheEntryOfAButtonInThePictureClicksIt) {
    const TextScreen screen(40, 12);
    const auto picture = screen.Render(GuiStage::Instance().root());
    ASSERT_EQ(picture[1].substr(0, 8), "  [Play]");

    WorldBox(115, 60, 230, 120);       // the world under the whole screen
    for (const int col : {2, 7}) {     // the bracket and the last one
        SCOPED_TRACE(col);
        journal.clear();
        const TouchPlace place = TouchPlace::OnObject(screen.ObjectAt(GuiStage::Instance().root(), col, 1));
        ASSERT_EQ(place.object(), button);
        touch.Press(place);
        EXPECT_EQ(touch.route(), TouchRoute::Ui);
        touch.Move(TouchPlace::AtPoint({180, 90}));  // no slide into the world
        touch.Release(place);
        EXPECT_EQ(touch.route(), TouchRoute::None);
        Frame();
        EXPECT_EQ(journal, (std::vector<std::string>{"button.click"}));
    }
}

TEST_F(ScreenTouchTest, ATouchOnAnObjectClicksOnlyWhenReleasedOnItAndTheObjectCanBeTouched) {
    auto* other = GuiStage::Instance().Create<GuiButton>();
    GuiStage::Instance().root().AddChild(other);
    WorldBox(115, 60, 230, 120);
    struct Case {
        const char* name;
        std::function<TouchPlace()> release;
        std::function<void()> before;
        int refusals;  // log lines of a tap that did not reach its object
    } cases[] = {
        {"released on another object", [&] { return TouchPlace::OnObject(other); }, [] {}, 0},
        {"released on a point", [] { return TouchPlace::AtPoint({60, 30}); }, [] {}, 0},
        {"released on nothing", [] { return TouchPlace::Nothing(); }, [] {}, 0},
        {"hidden meanwhile", [&] { return TouchPlace::OnObject(button); }, [&] { button->SetVisible(false); }, 1},
        {"untouchable", [&] { return TouchPlace::OnObject(button); }, [&] { button->SetTouchable(false); }, 1},
        {"covered by a mask drawn after it", [&] { return TouchPlace::OnObject(button); },
         [&] {
             auto* mask = GuiStage::Instance().Create<GuiGraph>();
             mask->SetSize(230, 120);
             mask->DrawRect(230, 120, 0, GuiColor::Black(), GuiColor::Black());
             GuiStage::Instance().root().AddChild(mask);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetVisible(true);
        button->SetTouchable(true);
        journal.clear();
        log.Clear();
        touch.Press(TouchPlace::OnObject(button));
        c.before();
        touch.Release(c.release());
        EXPECT_EQ(touch.route(), TouchRoute::None);
        Frame();
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(log.Count(LogType::Info, "[ScreenTouch] the tap on"), c.refusals);
    }

    // Gone between press and release: the touch ends quietly.
    touch.Press(TouchPlace::OnObject(button));
    const TouchPlace place = TouchPlace::OnObject(button);
    button->Dispose();
    EXPECT_TRUE(place.isNothing());
    touch.Release(place);
    EXPECT_EQ(touch.route(), TouchRoute::None);
    Frame();
    EXPECT_TRUE(journal.empty());

    touch.Press(TouchPlace::Nothing());
    EXPECT_EQ(touch.route(), TouchRoute::None) << "a press on nothing presses nothing";
}

TEST_F(ScreenTouchTest, ATouchOutsideTheUiReachesTheWorldWithYCountedFromTheBottom) {
    // Drawn at screen pixels x 150..210, y 80..110 (y down): the lower right.
    WorldBox(180, 25, 60, 30);
    touch.Press({180, 95});
    EXPECT_EQ(touch.route(), TouchRoute::World);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down"}));
    Frame(0.5f);  // a long press: the caller steps the host between
    touch.Release({181, 95});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down", "world.up", "world.click"}));

    journal.clear();
    Tap({180, 25});  // the same pixel row counted from the top: nothing there
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(GuiStage::Instance().touchTarget(), nullptr);
}

TEST_F(ScreenTouchTest, ATouchStaysWithTheSideThatTookItsPress) {
    WorldBox(115, 60, 230, 120);
    // Begun on the button, slid off into the world: neither is clicked.
    touch.Press({60, 30});
    touch.Move({180, 90});
    touch.Release({180, 90});
    Frame();
    EXPECT_TRUE(journal.empty());

    // Begun in the world, slid onto the button: the world keeps it, and its
    // box still lies under the release point.
    touch.Press({180, 90});
    EXPECT_EQ(touch.route(), TouchRoute::World);
    touch.Move({60, 30});
    touch.Release({60, 30});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"world.down", "world.up", "world.click"}));
    EXPECT_FALSE(button->pressed());
}

TEST_F(ScreenTouchTest, APressWhileATouchIsDownReleasesTheFirstWhereItLastWas) {
    touch.Press({60, 30});
    touch.Move({70, 35});
    touch.Press({60, 30});  // the first touch's release at (70, 35) clicks the button
    EXPECT_EQ(journal, (std::vector<std::string>{"button.click"}));
    EXPECT_EQ(touch.route(), TouchRoute::Ui);
    touch.Release({60, 30});
    EXPECT_EQ(journal, (std::vector<std::string>{"button.click", "button.click"}));
}

}  // namespace
