/*
 * Runs the two example components on a simulated host. The first test reads the numbered lines
 * that StringCGExample logs in a frame and compares its ways of building one text. The second lets
 * WorldEventExample set up a camera and a target object, then calls the target's click and drag
 * listeners directly with a pointer event and checks the log and the target's position.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "framework/events/ClickListener.h"
#include "framework/events/ClickPenetrater.h"
#include "framework/events/DragListener.h"
#include "framework/util/device/StringCGExample.h"
#include "framework/util/device/WorldEventExample.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

class ExampleComponentsTest : public qxtest::FrameworkTest {
protected:
    // The text after "sN : " of every line of that number, in order.
    std::vector<std::string> Results(int number) const {
        // The separator is part of the prefix, so s1 would not also pick up a line that starts
        // with s10.
        const std::string prefix = "s" + std::to_string(number) + " : ";
        std::vector<std::string> out;
        for (const auto& entry : log.Lines()) {
            if (entry.message.starts_with(prefix)) out.push_back(entry.message.substr(prefix.size()));
        }
        return out;
    }
};

TEST_F(ExampleComponentsTest, StringExampleWritesFiveLinesAFrame) {
    host->CreateObject("Example")->AddComponent<StringCGExample>();
    Frame();
    Frame();
    // Two frames must give two lines for each number. The ASSERT guards the indexing by frame
    // below.
    for (int number = 1; number <= 5; ++number) ASSERT_EQ(Results(number).size(), 2u) << number;
    for (size_t frame = 0; frame < 2; ++frame) {
        const std::string plain = Results(1)[frame];
        EXPECT_EQ(Results(2)[frame], plain);
        EXPECT_EQ(Results(3)[frame], plain);
        EXPECT_TRUE(plain.find("label") != std::string::npos);
        const std::string twoDecimals = Results(4)[frame];
        // n, then both numbers with two decimals, then the label ending with n.
        EXPECT_TRUE(std::regex_match(twoDecimals, std::regex(R"(\d+\.\d\d\d+\.\d\dlabel\d+)"))) << twoDecimals;
        // The fifth line shows the builder's whole storage: first the same text as the fourth
        // line, then blanks up to kBuilderCapacity.
        const std::string storage = Results(5)[frame];
        EXPECT_EQ(storage.size(), StringCGExample::kBuilderCapacity) << "the whole storage, blanks included";
        EXPECT_EQ(storage.substr(0, twoDecimals.size()), twoDecimals);
        EXPECT_EQ(storage.find_first_not_of(' ', twoDecimals.size()), std::string::npos);
    }
}

TEST_F(ExampleComponentsTest, WorldExampleLogsPointerNotificationsAndDragsItsTargets) {
    engine::SceneObject* cameraObject = host->CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::SceneObject* target = host->CreateObject("Crate");
    auto* example = host->CreateObject("Example")->AddComponent<WorldEventExample>();
    example->camera = camera->refAs<engine::Camera>();
    example->targetObjs = {target->ref()};
    // The example does its setup during this frame, so its camera and targets must be assigned
    // before it. The raycaster, collider and listeners checked next did not exist until then.
    Frame();

    EXPECT_NE(cameraObject->GetComponent<engine::Physics2DRaycaster>(), nullptr);
    EXPECT_NE(target->GetComponent<engine::BoxCollider2D>(), nullptr);
    auto* click = target->GetComponent<ClickListener>();
    auto* drag = target->GetComponent<DragListener>();
    ASSERT_NE(click, nullptr);
    ASSERT_NE(drag, nullptr);

    engine::PointerEventData e;
    // The event names the target in all three pointer fields, as the same event object is reused
    // for enter, click, exit and drag.
    e.pointerEnter = target->ref();
    e.pointerPress = target->ref();
    e.pointerDrag = target->ref();
    click->OnPointerEnter(e);
    click->OnPointerClick(e);
    click->OnPointerExit(e);
    EXPECT_EQ(log.Count(LogType::Info, "进入物体 Crate"), 1);
    EXPECT_EQ(log.Count(LogType::Info, "点击物体 Crate"), 1);
    EXPECT_EQ(log.Count(LogType::Info, "离开物体 Crate"), 1);

    drag->OnBeginDrag(e);
    EXPECT_NE(target->GetComponent<ClickPenetrater>(), nullptr);
    target->SetPosition({1, 2, 7});
    // At 1/128 unit a pixel this moves the target by (1, -0.5), from (1, 2) to (2, 1.5).
    e.delta = {128, -64};
    drag->OnDrag(e);
    // 5 world units are half the 1280-pixel screen height: 1/128 unit a pixel.
    EXPECT_NEAR(target->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(target->position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(target->position().z, 7.0f, 1e-4f) << "the depth is kept";

    // Takes effect at once, with no frame in between, so the next drag already runs without the
    // example.
    host->DestroyImmediate(example->owner());
    drag->OnDrag(e);  // the listener does not reach into the destroyed example
    // The same event moves the target one more unit, from 2 to 3, so dragging goes on after the
    // example is gone.
    EXPECT_NEAR(target->position().x, 3.0f, 1e-4f);
}

}  // namespace
