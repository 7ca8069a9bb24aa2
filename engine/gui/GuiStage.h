#pragma once
// The UI toolkit's stage: the UI root and its windows, the objects not yet
// placed, the loaded packages and the object factory, fonts, the string
// source for translations, toolkit settings, sound and touch input.
//
// One stage exists per host: a component on the root scene object "GuiStage"
// (which survives scene loads and may be moved under another object), created
// on first use of the toolkit. Destroying that object disposes every UI object
// and forgets the packages and factory registrations.
//
// Touches are injected in screen pixels (y down). A touch goes to the topmost
// object under it that is visible all the way up and touchable all the way up:
// siblings are searched from the last drawn (highest sorting order, then last
// child) to the first, and children before their component. A touch that
// begins on an object ends on it; it is a click when it ends over the object
// (or one of its children). Touch and click events bubble to the parents.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Audio.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class GuiPackage;
class GuiFactoryData;

enum class GuiScreenMatch { MatchWidthOrHeight, MatchWidth, MatchHeight };

// The top of the tree: the windows and objects on screen.
class GuiRoot : public GuiComponent {
public:
    const char* kindName() const override { return "root"; }

    // Scales the design size to the screen: the factor is the smaller of the
    // width and height ratios (MatchWidthOrHeight), or the width or height
    // ratio alone; the root's size is the screen's size over the factor.
    void SetContentScaleFactor(int designWidth, int designHeight,
                               GuiScreenMatch match = GuiScreenMatch::MatchWidthOrHeight);
    float contentScaleFactor() const { return scaleFactor_; }
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    // Reads the screen size again (the stage does this every frame).
    void ApplyContentScale();

    void ShowWindow(GuiWindow* window);
    void HideWindow(GuiWindow* window);
    void BringToFront(GuiWindow* window);
    // The last shown window drawn on top, or null.
    GuiWindow* topWindow() const;
    bool hasModalWindow() const;

    bool HitTestLocal(Vec2) const override { return false; }

private:
    int designWidth_ = 0, designHeight_ = 0;
    GuiScreenMatch match_ = GuiScreenMatch::MatchWidthOrHeight;
    float scaleFactor_ = 1;
};

struct GuiSettings {
    std::string defaultFont = "Arial";
    bool enhancedTextOutlineEffect = false;
    bool bringWindowToFrontOnClick = true;
    AudioClipPtr buttonSound;
    float buttonSoundVolumeScale = 1;
};

// A font known by name.
struct GuiFont {
    std::string name;
    bool dynamic = true;  // drawn from an engine font; false for a package font item
    std::string source;   // the engine font asset or the package item URL
};

class GuiFonts {
public:
    // Registers under the font's name and, when given, an alias. A name already
    // registered keeps its first font.
    void RegisterFont(std::shared_ptr<GuiFont> font, std::string_view alias = {});
    // A "ui://" URL gives the font item of a loaded package; otherwise the
    // registered font, or a new dynamic font of that name, registered now.
    std::shared_ptr<GuiFont> GetFont(std::string_view name);
    bool HasFont(std::string_view name) const;
    void Clear() { fonts_.clear(); }

private:
    friend class GuiStage;
    GuiStage* stage_ = nullptr;
    std::map<std::string, std::shared_ptr<GuiFont>, std::less<>> fonts_;
};

// Translated texts of package components, by key "<package>/<component>/<child>"
// ("<package>/<component>" for the component's own title). Components take
// them when they are created.
class GuiStrings {
public:
    const std::string& language() const { return language_; }
    void SetLanguage(std::string code) { language_ = std::move(code); }
    // Reads a text table:
    //   <texts lang="es"><text key="A000_common/btn_ok/title">Aceptar</text></texts>
    // and replaces the current texts. False, logged, when it cannot be read.
    bool LoadXml(std::string_view xml);
    void SetTexts(std::map<std::string, std::string, std::less<>> texts) { texts_ = std::move(texts); }
    void Clear() { texts_.clear(); }
    const std::string* Get(std::string_view key) const;
    size_t size() const { return texts_.size(); }

private:
    std::string language_ = "en";
    std::map<std::string, std::string, std::less<>> texts_;
};

class GuiStage : public Component {
public:
    static constexpr const char* kObjectName = "GuiStage";

    // The stage of the current host, created on first use.
    static GuiStage& Instance();
    static GuiStage* Find();

    GuiStage();
    ~GuiStage() override;

    GuiRoot& root() { return *root_; }
    const GuiRoot& root() const { return *root_; }

    // New objects belong to the stage until they are added to a component.
    template <typename T, typename... Args>
    T* Create(Args&&... args) {
        return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    GuiObject* Adopt(std::unique_ptr<GuiObject> object);
    // Objects created and neither placed nor disposed.
    int unplacedCount() const { return static_cast<int>(unplaced_.size()); }

    GuiSettings& settings() { return settings_; }
    GuiFonts& fonts() { return fonts_; }
    GuiStrings& strings() { return strings_; }

    // Sound of the toolkit (button clicks): volume 0..1 and a switch.
    float soundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume);
    bool soundEnabled() const { return soundEnabled_; }
    void EnableSound() { soundEnabled_ = true; }
    void DisableSound() { soundEnabled_ = false; }
    // Plays the clip once at volume x the stage's volume; nothing when the sound is off.
    void PlayOneShotSound(const AudioClipPtr& clip, float volumeScale = 1);
    // The source the stage plays on.
    AudioSource* soundSource() const;

    // Touch input (screen pixels).
    GuiObject* HitTest(Vec2 screen) const;
    // Returns whether the touch landed on a UI object.
    bool TouchBegin(Vec2 screen, int touchId = 0);
    void TouchMove(Vec2 screen, int touchId = 0);
    void TouchEnd(Vec2 screen, int touchId = 0);
    // Begin and end at the same point; returns the object the touch landed on, or null.
    GuiObject* Click(Vec2 screen, int touchId = 0);
    // A click at the centre of the object; returns whether it reached the
    // object or one of its children (it may be hidden or covered).
    bool ClickObject(GuiObject* object);
    // A touch pressed and released on the object itself rather than at a
    // point, as a finger on it would: for objects the stage cannot place (a
    // package member, whose place is its package's layout, or an object
    // without a size). It reaches the object only when it is on the stage,
    // visible and touchable all the way up, and nothing of another component
    // (a mask, a dialog, a modal window) is drawn in front of it at its
    // screen's centre; the members of its own package component do not
    // cover it, since only the missing layout lays them over each other.
    // Returns whether it reached the object (a click).
    bool TapObject(GuiObject* object, int touchId = 0);
    // Whether a touch could reach the object (the conditions of TapObject).
    bool CanTouchObject(const GuiObject* object) const;
    // The object of the last touch begin (while it lasts and after), or null.
    GuiObject* touchTarget() const { return touchTarget_.get(); }
    bool isTouchOnUI() const { return touchTarget_.alive(); }
    Vec2 touchPosition() const { return touchPosition_; }
    // Also send the end of the touch to this object.
    void AddTouchMonitor(int touchId, GuiObject* object);
    void RemoveTouchMonitor(GuiObject* object);
    // Whether a touch still down is sent to the object (it began there or
    // monitors it); still true while the touch's end is being sent.
    bool IsFollowingTouch(const GuiObject* object) const;
    // Something is dropped on the object: its Drop listeners get the data.
    void Drop(GuiObject* target, std::any data);

    // Counts frames drawn, as the render order of the stage advances.
    int renderingOrder() const { return renderingOrder_; }
    // Where display objects off stage are parked.
    void SetCacheParent(SceneObject* parent) { cacheParent_ = parent ? parent->ref() : Ref<SceneObject>{}; }
    SceneObject* cacheParent() const { return cacheParent_.get(); }
    // The child object that carries the stage camera, created on first use.
    SceneObject* EnsureStageCamera();
    SceneObject* stageCamera() const { return stageCamera_.get(); }

    // Packages and factory (GuiPackage and GuiObjectFactory are the front doors).
    std::vector<std::unique_ptr<GuiPackage>>& packages() { return packages_; }
    GuiFactoryData& factory() { return *factory_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class GuiObject;
    friend class GuiComponent;
    friend class GuiList;
    friend class GuiLoader;
    friend class GuiBuilder;

    // Sets the stage and id of a new object (and of its tree).
    void Prepare(GuiObject& object);
    std::unique_ptr<GuiObject> TakeUnplaced(GuiObject* object);
    void ReturnUnplaced(std::unique_ptr<GuiObject> object);
    void Release(std::unique_ptr<GuiObject> object);
    std::string NextId() { return "o" + std::to_string(++idCounter_); }
    void DisposeAll();
    void ApplyRootSize();

    struct Touch {
        Ref<GuiObject> target;
        std::vector<Ref<GuiObject>> monitors;
        bool down = false;
        bool ending = false;  // its end is being sent
    };

    std::unique_ptr<GuiRoot> root_;
    std::vector<std::unique_ptr<GuiObject>> unplaced_;
    std::vector<std::unique_ptr<GuiPackage>> packages_;
    std::unique_ptr<GuiFactoryData> factory_;
    GuiSettings settings_;
    GuiFonts fonts_;
    GuiStrings strings_;
    float soundVolume_ = 1;
    bool soundEnabled_ = true;
    std::map<int, Touch> touches_;
    // While TapObject runs: the object every hit test answers.
    Ref<GuiObject> tapTarget_;
    Ref<GuiObject> touchTarget_;
    Vec2 touchPosition_;
    int renderingOrder_ = 0;
    Ref<SceneObject> cacheParent_;
    Ref<SceneObject> stageCamera_;
    int idCounter_ = 0;
    int lastScreenWidth_ = 0, lastScreenHeight_ = 0;
    bool disposing_ = false;
};

// The toolkit's configuration as a component (the game puts it on its UI
// object); each setting goes straight to the stage.
class GuiConfig : public Component {
public:
    void SetDefaultFont(std::string name);
    void SetEnhancedTextOutlineEffect(bool on);
    void SetBringWindowToFrontOnClick(bool on);
    void SetButtonSound(AudioClipPtr clip);
    void SetButtonSoundVolumeScale(float scale);
    const GuiSettings& settings() const;
};

}  // namespace engine
