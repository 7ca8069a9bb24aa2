#pragma once
// A host whose screen is 100 x 100 pixels, seen by an orthographic camera that
// maps screen points to the same world points (x, y), and probes that write
// every pointer and selection notification into one journal.

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Camera.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerInput.h"
#include "support/TestHost.h"

namespace inputtest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    std::string Text() const {
        std::string text;
        for (const auto& l : lines) text += (text.empty() ? "" : " ") + l;
        return text;
    }
};

// Takes every notification kind but the drag kinds.
class Probe : public engine::Component,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IDropHandler,
              public engine::IScrollHandler,
              public engine::ISelectHandler,
              public engine::IDeselectHandler,
              public engine::IUpdateSelectedHandler,
              public engine::ISubmitHandler {
public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData& e) override {
        Note("click" + std::to_string(e.clickCount));
    }
    void OnDrop(engine::PointerEventData&) override { Note("drop"); }
    void OnScroll(engine::PointerEventData&) override { Note("scroll"); }
    void OnSelect(engine::BaseEventData&) override { Note("select"); }
    void OnDeselect(engine::BaseEventData&) override { Note("deselect"); }
    void OnUpdateSelected(engine::BaseEventData&) override { Note("updateselected"); }
    void OnSubmit(engine::BaseEventData&) override { Note("submit"); }

protected:
    void Note(const std::string& what) { journal_.Add(name_ + "." + what); }

private:
    Journal& journal_;
    std::string name_;
};

// Takes the drag kinds too.
class DragProbe : public Probe,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    using Probe::Probe;
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("initdrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begindrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("enddrag"); }
};

class InputSceneTest : public qxtest::HostTest {
protected:
    InputSceneTest() {
        host->device().screenWidth = 100;
        host->device().screenHeight = 100;
        cameraObject = host->CreateObject("Camera");
        cameraObject->SetPosition({50, 50, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 50;
        cameraObject->AddComponent<engine::Physics2DRaycaster>();
    }
    // Destroy hooks of probes write to the journal, so the host goes first.
    ~InputSceneTest() override { host.reset(); }

    // An object with a 2D box collider of the size, centred at (x, y) on the plane z.
    engine::SceneObject* Box(const std::string& name, float x, float y, float size, float z = 0,
                             engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = host->CreateObject(name, parent);
        o->SetPosition({x, y, z});
        o->AddComponent<engine::BoxCollider2D>()->size = {size, size};
        return o;
    }
    Probe* AddProbe(engine::SceneObject* o, const std::string& name) {
        return o->AddComponent<Probe>(journal, name);
    }
    engine::PointerInput& input() { return engine::PointerInput::Instance(); }

    Journal journal;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace inputtest
