#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/ScreenTouch.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Physics2DRaycaster.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

// Writes the pointer notifications of a world object into a journal.
class WorldProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    explicit WorldProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { journal_.push_back("world.down"); }
    void OnPointerUp(PointerEventData&) override { journal_.push_back("world.up"); }
    void OnPointerClick(PointerEventData&) override { journal_.push_back("world.click"); }

private:
    std::vector<std::string>& journal_;
};

// A 230 x 120 pixel screen seen by a camera that maps a pixel counted from the
// bottom to the same world point, and a UI button in its upper left quarter
// lying loose on the root.
class ScreenTouchTest : public qxtest::HostTest {
protected:
    ScreenTouchTest() {
        host->device().screenWidth = 230;
        host->device().screenHeight = 120;
        SceneObject* cameraObject = host->CreateObject("Camera");
        cameraObject->SetPosition({115, 60, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 60;
        cameraObject->AddComponent<Physics2DRaycaster>();

        button = GuiStage::Instance().Create<GuiButton>();
        button->SetName("btn_play");
        button->SetTitle("Play");
        button->SetXY(20, 20);
        button->SetSize(80, 20);
        GuiStage::Instance().root().AddChild(button);
        button->onClick().Add([this] { journal.push_back("button.click"); });
    }
    // Destroy hooks of the probe write to the journal, so the host goes first.
    ~ScreenTouchTest() override { host.reset(); }

    // A world object with a box collider of the size, centred at the world point.
    void WorldBox(float x, float y, float width, float height) {
        SceneObject* box = host->CreateObject("box");
        box->SetPosition({x, y, 0});
        box->AddComponent<BoxCollider2D>()->size = {width, height};
        box->AddComponent<WorldProbe>(journal);
    }
    void Tap(Vec2 point) {
        touch.Press(point);
        touch.Release(point);
        Frame();
    }

    GuiButton* button = nullptr;
    ScreenTouch touch;
    std::vector<std::string> journal;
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
    } cases[] = {
        {"released on another object", [&] { return TouchPlace::OnObject(other); }, [] {}},
        {"released on a point", [] { return TouchPlace::AtPoint({60, 30}); }, [] {}},
        {"released on nothing", [] { return TouchPlace::Nothing(); }, [] {}},
        {"hidden meanwhile", [&] { return TouchPlace::OnObject(button); }, [&] { button->SetVisible(false); }},
        {"untouchable", [&] { return TouchPlace::OnObject(button); }, [&] { button->SetTouchable(false); }},
        {"covered by a mask drawn after it", [&] { return TouchPlace::OnObject(button); },
         [&] {
             auto* mask = GuiStage::Instance().Create<GuiGraph>();
             mask->SetSize(230, 120);
             mask->DrawRect(230, 120, 0, GuiColor::Black(), GuiColor::Black());
             GuiStage::Instance().root().AddChild(mask);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetVisible(true);
        button->SetTouchable(true);
        journal.clear();
        touch.Press(TouchPlace::OnObject(button));
        c.before();
        touch.Release(c.release());
        EXPECT_EQ(touch.route(), TouchRoute::None);
        Frame();
        EXPECT_TRUE(journal.empty());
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
