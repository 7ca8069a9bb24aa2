#pragma once
// A 230 x 120 pixel screen under a camera that maps a pixel counted from the
// bottom to the same world point, a "Play" button (btn_play, 80 x 20 at
// 20, 20) lying loose on the UI root, and world boxes whose pointer
// notifications, like the button's click, are written into one journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Physics2DRaycaster.h"
#include "support/TestHost.h"

namespace qxtest {

// Writes the pointer notifications of a world object into a journal.
class WorldProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    explicit WorldProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(engine::PointerEventData&) override { journal_.push_back("world.down"); }
    void OnPointerUp(engine::PointerEventData&) override { journal_.push_back("world.up"); }
    void OnPointerClick(engine::PointerEventData&) override { journal_.push_back("world.click"); }

private:
    std::vector<std::string>& journal_;
};

class TouchStageTest : public HostTest {
protected:
    TouchStageTest() {
        host->device().screenWidth = 230;
        host->device().screenHeight = 120;
        engine::SceneObject* cameraObject = host->CreateObject("Camera");
        cameraObject->SetPosition({115, 60, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 60;
        cameraObject->AddComponent<engine::Physics2DRaycaster>();

        button = engine::GuiStage::Instance().Create<engine::GuiButton>();
        button->SetName("btn_play");
        button->SetTitle("Play");
        button->SetXY(20, 20);
        button->SetSize(80, 20);
        engine::GuiStage::Instance().root().AddChild(button);
        button->onClick().Add([this] { journal.push_back("button.click"); });
    }
    // Destroy hooks of the probe write to the journal, so the host goes first.
    ~TouchStageTest() override { host.reset(); }

    // A world object with a box collider of the size, centred at the world point.
    void WorldBox(float x, float y, float width, float height) {
        engine::SceneObject* box = host->CreateObject("box");
        box->SetPosition({x, y, 0});
        box->AddComponent<engine::BoxCollider2D>()->size = {width, height};
        box->AddComponent<WorldProbe>(journal);
    }

    engine::GuiButton* button = nullptr;
    std::vector<std::string> journal;
};

}  // namespace qxtest
