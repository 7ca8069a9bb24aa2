#pragma once
// A host whose screen is 100 x 100 pixels, seen by an orthographic camera that
// maps screen points to the same world points (x, y), with boxes to press and
// a journal that callbacks write into.

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerInput.h"
#include "framework/events/PointerCallbacks.h"
#include "support/TestHost.h"

namespace eventstest {

class PointerSceneTest : public qxtest::HostTest {
protected:
    PointerSceneTest() {
        host->device().screenWidth = 100;
        host->device().screenHeight = 100;
        engine::SceneObject* cameraObject = host->CreateObject("Camera");
        cameraObject->SetPosition({50, 50, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 50;
        cameraObject->AddComponent<engine::Physics2DRaycaster>();
    }
    ~PointerSceneTest() override { host.reset(); }

    // An object with a 2D box collider of the size, centred at (x, y) on the plane z (nearer is smaller).
    engine::SceneObject* Box(const std::string& name, float x, float y, float size, float z = 0) {
        engine::SceneObject* o = host->CreateObject(name);
        o->SetPosition({x, y, z});
        o->AddComponent<engine::BoxCollider2D>()->size = {size, size};
        return o;
    }
    engine::PointerInput& input() { return engine::PointerInput::Instance(); }
    void Tap(engine::Vec2 at) {
        input().Press(0, at);
        input().Release(0, at);
        Frame();
    }

    // A callback field entry that writes the tag into the journal.
    ZendricCore::PointerCallback::Callback Note(const std::string& tag) {
        return [this, tag](engine::PointerEventData&) { calls.push_back(tag); };
    }
    std::string Calls() const {
        std::string text;
        for (const auto& c : calls) text += (text.empty() ? "" : " ") + c;
        return text;
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> calls;
};

}  // namespace eventstest
