/*
 * Keeps the object tree that the UI is drawn from and turns screen touches into events on it. The
 * stage owns a root, a list of objects not yet placed in a parent, the loaded packages and one
 * record per touch id. A touch goes through HitTest to find its target, is recorded by TouchBegin,
 * and TouchEnd decides from that record whether it was a click. The root converts between screen
 * pixels and design units, so the stage reapplies its scale whenever the screen size changes.
 * Fonts, text tables and settings live with the stage, which is created on demand.
 */
#include "engine/gui/GuiStage.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiPackage.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// The latest stage constructed. Destructor and OnDestroy clear it only if it still points to that
// stage, so the end of an older stage does not unhook a newer one.
GuiStage* g_stage = nullptr;

// Inclusive: an object contains itself. A null inner gives false.
bool Contains(const GuiObject* outer, const GuiObject* inner) {
    for (const GuiObject* o = inner; o; o = o->parent()) {
        if (o == outer) return true;
    }
    return false;
}

// The topmost object under a point given in the component's space.
GuiObject* HitChildren(const GuiComponent& c, Vec2 local) {
    const auto children = c.children();
    // Later children are drawn over earlier ones, so the walk goes from the last child to the
    // first and the first hit is the topmost.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GuiObject* child = *it;
        if (!child->alive() || !child->visibleInParent() || !child->touchable()) continue;
        // Each level converts the point into the child's own space, which is the space its hit
        // test and the recursion expect.
        const Vec2 p = child->ParentToLocal(local);
        // Children are asked before the container's own area, as they lie on top of it. A
        // container without hitTestChildren answers for its whole area and its children are not
        // consulted.
        if (child->hitTestChildren()) {
            if (auto* comp = dynamic_cast<GuiComponent*>(child)) {
                if (GuiObject* hit = HitChildren(*comp, p)) return hit;
            }
            if (child->HitTestLocal(p)) return child;
            // A modal window keeps touches from everything under it.
            if (auto* w = dynamic_cast<GuiWindow*>(child); w && w->modal()) return w;
        } else if (child->HitTestLocal(p)) {
            return child;
        }
    }
    return nullptr;
}
// Whether `later` comes after `earlier` in drawing order (depth first, in child order).
bool DrawnAfter(const GuiComponent& root, const GuiObject& later, const GuiObject& earlier) {
    // The walk numbers each object as it meets it, a parent before its children. An object not
    // under the root keeps -1 and so counts as drawn before any that is.
    int order = 0, laterAt = -1, earlierAt = -1;
    const auto walk = [&](const auto& self, const GuiObject& o) -> void {
        if (&o == &later) laterAt = order;
        if (&o == &earlier) earlierAt = order;
        ++order;
        if (const auto* c = dynamic_cast<const GuiComponent*>(&o)) {
            for (const GuiObject* child : c->children()) self(self, *child);
        }
    };
    walk(walk, root);
    return laterAt > earlierAt;
}
}  // namespace

// ---- root ----

void GuiRoot::SetContentScaleFactor(int designWidth, int designHeight, GuiScreenMatch match) {
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    match_ = match;
    ApplyContentScale();
}

// Does nothing until the stage has an owner to ask for the screen size; the stage calls it again
// from Awake. Example: a 1000x500 design on a 2000x1500 screen gives sx 2 and sy 3.
// MatchWidthOrHeight takes 2, so the root becomes 1000x750 units: the design fits whole and the
// spare height is added to the root.
void GuiRoot::ApplyContentScale() {
    GuiStage* s = stage();
    if (!s || !s->owner()) return;
    const DeviceFacts& d = s->owner()->host().device();
    const float w = static_cast<float>(d.screenWidth), h = static_cast<float>(d.screenHeight);
    float factor = 1;
    if (designWidth_ > 0 && designHeight_ > 0 && w > 0 && h > 0) {
        const float sx = w / static_cast<float>(designWidth_), sy = h / static_cast<float>(designHeight_);
        switch (match_) {
            case GuiScreenMatch::MatchWidthOrHeight:
                factor = std::min(sx, sy);
                break;
            case GuiScreenMatch::MatchWidth:
                factor = sx;
                break;
            case GuiScreenMatch::MatchHeight:
                factor = sy;
                break;
        }
    }
    // The factor is a divisor here and in hit testing, so anything not positive falls back to 1.
    scaleFactor_ = factor > 0 ? factor : 1;
    SetSize(w / scaleFactor_, h / scaleFactor_);
}

// OnInit runs once in a window's life, before it first joins the root. Showing a window that is
// already up raises it without a second OnShown.
void GuiRoot::ShowWindow(GuiWindow* window) {
    if (!window || !window->alive()) return;
    if (!window->inited_) {
        window->inited_ = true;
        window->OnInit();
    }
    if (window->parent() == this) {
        BringToFront(window);
        return;
    }
    // A refused AddChild means the window is not on the root, so OnShown must not run.
    if (!AddChild(window)) return;
    window->OnShown();
}

// OnHide runs after the removal, so the handler sees the window already off the root. A window
// that is not shown is ignored, so hiding twice sends one OnHide.
void GuiRoot::HideWindow(GuiWindow* window) {
    if (!window || window->parent() != this) return;
    RemoveChild(window);
    window->OnHide();
}

void GuiRoot::BringToFront(GuiWindow* window) {
    // The end of the child list is the front, the same order HitChildren and topWindow read
    // backwards.
    if (window && window->parent() == this) SetChildIndex(window, numChildren());
}

// Children that are not windows are skipped, so the result may have plain objects drawn over it.
// Null when no window is shown.
GuiWindow* GuiRoot::topWindow() const {
    const auto list = children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (auto* w = dynamic_cast<GuiWindow*>(*it)) return w;
    }
    return nullptr;
}

bool GuiRoot::hasModalWindow() const {
    for (GuiObject* c : children()) {
        if (auto* w = dynamic_cast<GuiWindow*>(c); w && w->modal()) return true;
    }
    return false;
}

// ---- fonts ----

void GuiFonts::RegisterFont(std::shared_ptr<GuiFont> font, std::string_view alias) {
    // The first registration of a name or alias wins; later ones leave it alone. Name and alias
    // share one font object, so a change through either is seen by both.
    if (!font) return;
    if (!fonts_.contains(font->name)) fonts_.emplace(font->name, font);
    if (!alias.empty() && !fonts_.contains(alias)) fonts_.emplace(std::string(alias), font);
}

std::shared_ptr<GuiFont> GuiFonts::GetFont(std::string_view name) {
    // Package fonts are looked up by URL and built anew on each call, not stored in the map, so
    // two calls give two separate objects. An unknown URL or an item that is not a font gives
    // null.
    if (name.rfind("ui://", 0) == 0) {
        const GuiPackageItem* item = GuiPackage::GetItemByURL(name);
        if (!item || item->type != GuiItemType::Font) return nullptr;
        auto font = std::make_shared<GuiFont>();
        font->name = item->name;
        font->dynamic = false;
        font->source = item->url();
        return font;
    }
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    // An unknown plain name is not an error: a font with that name is made and remembered, so
    // later calls share it and HasFont answers true from then on.
    auto font = std::make_shared<GuiFont>();
    font->name = std::string(name);
    fonts_.emplace(font->name, font);
    return font;
}

bool GuiFonts::HasFont(std::string_view name) const {
    return fonts_.contains(name);
}

// ---- strings ----

namespace {

// Reads the small text-table XML: elements with attributes and text, comments,
// a declaration, and the five named and numeric character references.
class TextTableReader {
public:
    // Both the text and the error string are held by reference and must outlive the reader.
    TextTableReader(std::string_view xml, std::string& error) : s_(xml), error_(error) {}

    // Expects one <texts> element holding <text key="..."> entries and nothing but space, comments
    // and declarations around them. A repeated key keeps the last value. On failure the output may
    // already hold the earlier entries, so the caller must discard it.
    bool Read(std::map<std::string, std::string, std::less<>>& out) {
        SkipMisc();
        if (!Expect("<texts")) return Fail("the table must start with <texts>");
        if (!SkipAttributes()) return false;
        if (Consume("/>")) return true;
        if (!Consume(">")) return Fail("<texts> is not closed");
        while (true) {
            SkipMisc();
            if (Consume("</texts>")) break;
            if (!Consume("<text")) return Fail("expected <text> or </texts>");
            std::string key;
            if (!ReadTextAttributes(key)) return false;
            std::string value;
            // A self-closed entry is valid and stores an empty string under its key.
            if (!Consume("/>")) {
                if (!Consume(">")) return Fail("<text> is not closed");
                if (!ReadContent(value)) return false;
                if (!Consume("</text>")) return Fail("<text key=\"" + key + "\"> is not closed by </text>");
            }
            if (key.empty()) return Fail("a <text> has no key");
            out[key] = std::move(value);
        }
        SkipMisc();
        if (pos_ != s_.size()) return Fail("text after </texts>");
        return true;
    }

private:
    bool Fail(const std::string& what) {
        error_ = what + " (at character " + std::to_string(pos_) + ")";
        return false;
    }
    // Advances only on a full match and otherwise leaves the position alone, so callers can try
    // one token after another.
    bool Consume(std::string_view t) {
        if (s_.substr(pos_, t.size()) != t) return false;
        pos_ += t.size();
        return true;
    }
    bool Expect(std::string_view t) { return Consume(t); }
    void SkipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Loops because comments, declarations and space can follow each other in any order. One left
    // open moves the position to the end of the text, so the next expected token fails there
    // instead of looping on.
    void SkipMisc() {
        while (true) {
            SkipSpace();
            if (Consume("<?")) {
                const size_t end = s_.find("?>", pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 2;
            } else if (Consume("<!--")) {
                const size_t end = s_.find("-->", pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 3;
            } else {
                return;
            }
        }
    }
    bool ReadAttribute(std::string& name, std::string& value) {
        SkipSpace();
        const size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                    s_[pos_] == '-' || s_[pos_] == ':')) {
            ++pos_;
        }
        name = std::string(s_.substr(start, pos_ - start));
        // The one failure that sets no message. Both attribute loops test for an empty error and
        // supply a general one, while keeping the more exact messages from below.
        if (name.empty()) return false;
        SkipSpace();
        if (!Consume("=")) return Fail("attribute " + name + " has no value");
        SkipSpace();
        if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\''))
            return Fail("attribute " + name + " is not quoted");
        const char quote = s_[pos_++];
        // The value runs to the same kind of quote that opened it, so the other kind may appear
        // inside it unescaped.
        const size_t end = s_.find(quote, pos_);
        if (end == std::string_view::npos) return Fail("attribute " + name + " is not closed");
        std::string raw(s_.substr(pos_, end - pos_));
        pos_ = end + 1;
        return Decode(raw, value);
    }
    bool SkipAttributes() {
        std::string name, value;
        while (true) {
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] == '>' || s_[pos_] == '/') return true;
            if (!ReadAttribute(name, value)) return error_.empty() ? Fail("unreadable attribute") : false;
        }
    }
    // Attributes other than key are read and checked but ignored. The loop stops before > or / and
    // leaves it for the caller, which tells an open entry from a self-closed one by it.
    bool ReadTextAttributes(std::string& key) {
        std::string name, value;
        while (true) {
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] == '>' || s_[pos_] == '/') return true;
            if (!ReadAttribute(name, value)) return error_.empty() ? Fail("unreadable attribute") : false;
            if (name == "key") key = value;
        }
    }
    // Content ends at the first <, so an element or comment inside an entry makes the caller's
    // check for </text> fail. Spaces and line breaks within the content are kept as they are.
    bool ReadContent(std::string& out) {
        const size_t end = s_.find('<', pos_);
        if (end == std::string_view::npos) return Fail("unclosed text");
        std::string raw(s_.substr(pos_, end - pos_));
        pos_ = end;
        return Decode(raw, out);
    }
    // Replaces references in one pass, so the output is not decoded again: &amp;lt; becomes the
    // four characters &lt; and not a single <.
    bool Decode(const std::string& raw, std::string& out) {
        out.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const size_t semi = raw.find(';', i);
            if (semi == std::string::npos) return Fail("unclosed character reference");
            const std::string ref = raw.substr(i + 1, semi - i - 1);
            if (ref == "lt")
                out += '<';
            else if (ref == "gt")
                out += '>';
            else if (ref == "amp")
                out += '&';
            else if (ref == "quot")
                out += '"';
            else if (ref == "apos")
                out += '\'';
            else if (ref.size() > 1 && ref[0] == '#') {
                unsigned long code = 0;
                try {
                    // Numbers may be decimal or, after an x, hexadecimal: #65 and #x41 both give
                    // the letter A. stoul throws on text without digits and on overflow, which the
                    // catch turns into a normal read failure.
                    code = ref[1] == 'x' ? std::stoul(ref.substr(2), nullptr, 16) : std::stoul(ref.substr(1));
                } catch (...) {
                    return Fail("bad character reference &" + ref + ";");
                }
                AppendUtf8(out, code);
            } else {
                return Fail("unknown character reference &" + ref + ";");
            }
            // Continues from the semicolon; the loop's own increment then steps past it.
            i = semi;
        }
        return true;
    }
    // Picks the length by the size of the code, then puts six bits in each following byte.
    // Example: 0x20AC takes the three-byte branch and gives E2 82 AC. Codes from 0x110000 up
    // append nothing.
    static void AppendUtf8(std::string& out, unsigned long c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string& error_;
};

}  // namespace

// Reads into a separate table and swaps it in only on success, so a bad file leaves the current
// texts untouched. A good one replaces the whole table; nothing is merged.
bool GuiStrings::LoadXml(std::string_view xml) {
    std::string error;
    std::map<std::string, std::string, std::less<>> texts;
    TextTableReader reader(xml, error);
    if (!reader.Read(texts)) {
        EngineLog::Error("[GuiStrings] the text table cannot be read: " + error);
        return false;
    }
    texts_ = std::move(texts);
    return true;
}

// The pointer leads into the table and is no longer valid once LoadXml replaces it. Null means the
// key is absent, which differs from an entry with an empty text.
const std::string* GuiStrings::Get(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

// ---- stage ----

GuiStage* GuiStage::Find() {
    // A stage counts only if it is alive and belongs to the current host, so a stage left from
    // another host is not handed out. Alive is tested before the owner is used.
    Host* host = Host::TryCurrent();
    if (!g_stage || !host || !g_stage->alive() || &g_stage->owner()->host() != host) return nullptr;
    return g_stage;
}

// Creates the stage on first use, on an object marked to survive scene loads so the UI is not lost
// with a scene. Use Find where a stage must not be created as a side effect.
GuiStage& GuiStage::Instance() {
    if (GuiStage* s = Find()) return *s;
    Host& host = Host::Current();
    SceneObject* object = host.CreateObject(kObjectName);
    object->MarkSurviveSceneLoad();
    object->SetLayer(5);  // the "UI" render layer
    return *object->AddComponent<GuiStage>();
}

// There is no owner yet at this point, so the root gets its stage and id here but its size only in
// Awake.
GuiStage::GuiStage() : root_(std::make_unique<GuiRoot>()), factory_(std::make_unique<GuiFactoryData>()) {
    g_stage = this;
    fonts_.stage_ = this;
    Prepare(*root_);
    root_->SetName("root");
}

GuiStage::~GuiStage() {
    if (g_stage == this) g_stage = nullptr;
    DisposeAll();
}

// Gives an object its stage and an id; an id it already has is kept.
void GuiStage::Prepare(GuiObject& object) {
    object.stage_ = this;
    if (object.id_.empty()) object.id_ = NextId();
}

// The stage owns an adopted object until TakeUnplaced hands it on, so the raw pointer returned
// needs no delete.
GuiObject* GuiStage::Adopt(std::unique_ptr<GuiObject> object) {
    if (!object) return nullptr;
    Prepare(*object);
    GuiObject* raw = object.get();
    unplaced_.push_back(std::move(object));
    return raw;
}

// Moves ownership to the caller and drops the entry. Null means the object was not in the list,
// for instance because it already has a parent.
std::unique_ptr<GuiObject> GuiStage::TakeUnplaced(GuiObject* object) {
    for (auto it = unplaced_.begin(); it != unplaced_.end(); ++it) {
        if (it->get() != object) continue;
        std::unique_ptr<GuiObject> owned = std::move(*it);
        unplaced_.erase(it);
        return owned;
    }
    return nullptr;
}

void GuiStage::ReturnUnplaced(std::unique_ptr<GuiObject> object) {
    if (object) unplaced_.push_back(std::move(object));
}

// Normally defers the destruction to the end of the frame. While the stage or host is shutting
// down, or without an owner, the object dies on return instead.
void GuiStage::Release(std::unique_ptr<GuiObject> object) {
    if (!object) return;
    Host* host = owner() ? &owner()->host() : nullptr;
    if (disposing_ || !host || host->closing()) return;  // freed here and now
    // A disposed object may still be on the call stack (its own click handler).
    host->ReleaseAtEndOfFrame(std::shared_ptr<void>(std::move(object)));
}

// Runs once: the flag is not reset, so OnDestroy followed by the destructor is harmless, and
// Release frees at once from here on. Everything is marked disposed before anything is freed.
void GuiStage::DisposeAll() {
    if (disposing_) return;
    disposing_ = true;
    if (root_) root_->MarkDisposed();
    for (auto& o : unplaced_) o->MarkDisposed();
    unplaced_.clear();
    root_.reset();
    packages_.clear();
}

void GuiStage::Awake() {
    ApplyRootSize();
}

// Remembers the size it applied, which Update compares against to notice a resize or rotation.
void GuiStage::ApplyRootSize() {
    const DeviceFacts& d = owner()->host().device();
    lastScreenWidth_ = d.screenWidth;
    lastScreenHeight_ = d.screenHeight;
    if (root_) root_->ApplyContentScale();
}

void GuiStage::Update() {
    const DeviceFacts& d = owner()->host().device();
    if (d.screenWidth != lastScreenWidth_ || d.screenHeight != lastScreenHeight_) ApplyRootSize();
    ++renderingOrder_;
}

void GuiStage::OnDestroy() {
    if (g_stage == this) g_stage = nullptr;
    DisposeAll();
}

void GuiStage::SetSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioSource* GuiStage::soundSource() const {
    return owner() ? owner()->GetComponent<AudioSource>() : nullptr;
}

void GuiStage::PlayOneShotSound(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !soundEnabled_ || soundVolume_ <= 0 || !owner()) return;
    // The audio source is added with the first sound that really plays; soundSource only looks for
    // one and may return null. Volumes multiply: a scale of 0.5 at a stage volume of 0.8 plays at
    // 0.4.
    AudioSource* source = owner()->GetOrAddComponent<AudioSource>();
    source->PlayOneShot(clip, volumeScale * soundVolume_);
}

GuiObject* GuiStage::HitTest(Vec2 screen) const {
    // During TapObject the pinned object answers for every point, whatever covers it. Once it is
    // disposed the handle is empty and the normal search takes over.
    if (GuiObject* tapped = tapTarget_.get()) return tapped;
    if (!root_) return nullptr;
    const float f = root_->contentScaleFactor();
    // Screen pixels become root units by dividing by the scale: at factor 2, the point (300, 200)
    // is looked up at (150, 100).
    return HitChildren(*root_, f != 0 ? screen * (1.0f / f) : screen);
}

bool GuiStage::TouchBegin(Vec2 screen, int touchId) {
    touchPosition_ = screen;
    GuiObject* target = HitTest(screen);
    Touch& t = touches_[touchId];
    // A new touch of a known id starts from a clean record, without the old monitors. The record
    // is complete before the event goes out, since handlers may add monitors to it. It is kept
    // even when nothing was hit.
    t = Touch{};
    t.down = true;
    if (target) t.target = target->ref();
    touchTarget_ = t.target;
    if (target) target->BubbleEvent(GuiEventType::TouchBegin, {}, GuiInputInfo{screen, touchId, 1});
    return target != nullptr;
}

void GuiStage::TouchMove(Vec2 screen, int touchId) {
    touchPosition_ = screen;
    auto it = touches_.find(touchId);
    if (it == touches_.end() || !it->second.down) return;
    // Moves go to the object the touch began on, wherever the finger is now. If that object is
    // gone, nothing is sent.
    if (GuiObject* target = it->second.target.get()) {
        target->BubbleEvent(GuiEventType::TouchMove, {}, GuiInputInfo{screen, touchId, 1});
    }
}

void GuiStage::TouchEnd(Vec2 screen, int touchId) {
    touchPosition_ = screen;
    auto it = touches_.find(touchId);
    if (it == touches_.end() || !it->second.down || it->second.ending) return;
    // The record stays while the end is sent, so that end handlers still see
    // the stage following the touch (IsFollowingTouch) and may release it
    // (RemoveTouchMonitor); it goes before the click.
    it->second.ending = true;
    // A copy, because handlers may begin or change touches and so alter the map while the end is
    // being sent.
    const Touch touch = it->second;
    const GuiInputInfo input{screen, touchId, 1};
    GuiObject* begin = touch.target.get();
    const GuiObject* end = HitTest(screen);
    // Decided before any handler runs, so changes they make to the tree do not affect it.
    // Releasing on the begin object or inside it is a click; beginning on a button's label and
    // releasing on the button's bare background is not.
    const bool click = begin && end && Contains(begin, end);
    if (begin) begin->BubbleEvent(GuiEventType::TouchEnd, {}, input);
    for (auto& m : touch.monitors) {
        GuiObject* o = m.get();
        // Monitors that hold the begin object were on the path of the bubbling event, so only the
        // others are told directly. This keeps an object from getting the same end twice.
        if (o && !(begin && Contains(o, begin))) o->DispatchEvent(GuiEventType::TouchEnd);
    }
    // A handler may have begun a new touch of the same id, which stays.
    if (auto ended = touches_.find(touchId); ended != touches_.end() && ended->second.ending) {
        touches_.erase(ended);
    }
    begin = touch.target.get();  // a handler may have disposed it
    if (!click || !begin) return;
    // The window is raised before the click is sent, so a window opened by the click handler ends
    // up above it.
    if (settings_.bringWindowToFrontOnClick && root_) {
        GuiObject* top = begin;
        while (top->parent() && top->parent() != root_.get()) top = top->parent();
        if (auto* w = dynamic_cast<GuiWindow*>(top); w && w->parent() == root_.get()) root_->BringToFront(w);
    }
    begin->BubbleEvent(GuiEventType::Click, {}, input);
}

GuiObject* GuiStage::Click(Vec2 screen, int touchId) {
    TouchBegin(screen, touchId);
    // Read before the end is sent, since an end handler that begins another touch would overwrite
    // touchTarget_.
    GuiObject* target = touchTarget_.get();
    TouchEnd(screen, touchId);
    return target;
}

// Clicks the object's centre through the normal hit test, so whatever lies on top receives the
// click. True means the hit was the object or something inside it, and the object is still alive
// afterwards.
bool GuiStage::ClickObject(GuiObject* object) {
    if (!object || !object->alive() || object->stage() != this || !object->onStage()) return false;
    const Vec2 centre = object->LocalToGlobal({object->width() / 2, object->height() / 2});
    const Ref<GuiObject> wanted = object->ref();
    GuiObject* hit = Click(centre);
    return hit && wanted && Contains(wanted.get(), hit);
}

bool GuiStage::CanTouchObject(const GuiObject* object) const {
    if (!object || !object->alive() || object->stage() != this || !object->onStage() || !root_) return false;
    // One hidden or untouchable ancestor is enough to block the object. The root itself is not
    // checked.
    for (const GuiObject* o = object; o && o != root_.get(); o = o->parent()) {
        if (!o->visibleInParent() || !o->touchable()) return false;
    }
    // What a finger on the object would touch first: anything drawn after the
    // object there (a mask, a dialog, a modal window) covers it. An object
    // without a place of its own (a package member, or one without a size)
    // has no centre to aim at, so the finger aims at the centre of the
    // nearest holder that has one (its screen).
    const GuiObject* aimed = object;
    while (aimed->parent() && aimed != root_.get() &&
           (aimed->isPackageMember() || aimed->width() <= 0 || aimed->height() <= 0))
        aimed = aimed->parent();
    const Vec2 centre = aimed->LocalToGlobal({aimed->width() / 2, aimed->height() / 2});
    const float f = root_->contentScaleFactor();
    const GuiObject* hit = HitChildren(*root_, f != 0 ? centre * (1.0f / f) : centre);
    // Nothing at the point means nothing covers the object. A hit inside it, or on a holder of it,
    // also counts as reaching it.
    if (!hit || Contains(object, hit) || Contains(hit, object)) return true;
    // Members of one package component lie over each other only because the
    // host does not lay them out; on the phone they stand side by side.
    for (const GuiObject* holder = object->parent(); holder && holder != root_.get(); holder = holder->parent()) {
        if (holder->packageItem() && Contains(holder, hit)) return true;
    }
    // An unrelated hit blocks the object only if it is drawn later; something drawn earlier lies
    // beneath it.
    return !DrawnAfter(*root_, *hit, *object);
}

// Unlike ClickObject, delivers the touch to the object itself once CanTouchObject agrees, even
// where a sibling overlaps its centre. False can also mean that the tap went through but a handler
// disposed the object.
bool GuiStage::TapObject(GuiObject* object, int touchId) {
    if (!CanTouchObject(object)) return false;
    const Ref<GuiObject> wanted = object->ref();
    const Vec2 centre = object->LocalToGlobal({object->width() / 2, object->height() / 2});
    // Pinned for both begin and end, so the two hit the same object and make a click. It must be
    // cleared afterwards, or every later touch would go to this object.
    tapTarget_ = wanted;
    TouchBegin(centre, touchId);
    TouchEnd(centre, touchId);
    tapTarget_ = {};
    return static_cast<bool>(wanted);
}

// Only a touch that is still recorded can be monitored; for any other id the call does nothing.
void GuiStage::AddTouchMonitor(int touchId, GuiObject* object) {
    auto it = touches_.find(touchId);
    if (it == touches_.end() || !object) return;
    it->second.monitors.push_back(object->ref());
}

void GuiStage::RemoveTouchMonitor(GuiObject* object) {
    for (auto& [id, t] : touches_) {
        std::erase_if(t.monitors, [object](const Ref<GuiObject>& r) { return r.raw() == object; });
    }
}

// True for the object the touch began on and for its monitors, but not for their parents or
// children.
bool GuiStage::IsFollowingTouch(const GuiObject* object) const {
    for (const auto& [id, t] : touches_) {
        if (!t.down || !object) continue;
        if (t.target.get() == object) return true;
        for (const auto& m : t.monitors) {
            if (m.get() == object) return true;
        }
    }
    return false;
}

void GuiStage::Drop(GuiObject* target, std::any data) {
    if (target && target->alive()) target->DispatchEvent(GuiEventType::Drop, std::move(data));
}

SceneObject* GuiStage::EnsureStageCamera() {
    // Held by a handle, so if the camera object has been destroyed the next call makes a new one.
    // Null when the stage has no owner.
    if (SceneObject* c = stageCamera_.get()) return c;
    if (!owner()) return nullptr;
    SceneObject* camera = owner()->host().CreateObject("Stage Camera", owner());
    camera->SetLayer(5);
    stageCamera_ = camera->ref();
    return camera;
}

// ---- configuration ----

void GuiConfig::SetDefaultFont(std::string name) {
    // Like the other settings calls below, goes through Instance and so creates the stage if there
    // is none. The values belong to that stage and go with it.
    GuiStage::Instance().settings().defaultFont = std::move(name);
}
void GuiConfig::SetEnhancedTextOutlineEffect(bool on) {
    GuiStage::Instance().settings().enhancedTextOutlineEffect = on;
}
void GuiConfig::SetBringWindowToFrontOnClick(bool on) {
    GuiStage::Instance().settings().bringWindowToFrontOnClick = on;
}
void GuiConfig::SetButtonSound(AudioClipPtr clip) {
    GuiStage::Instance().settings().buttonSound = std::move(clip);
}
void GuiConfig::SetButtonSoundVolumeScale(float scale) {
    GuiStage::Instance().settings().buttonSoundVolumeScale = scale;
}
const GuiSettings& GuiConfig::settings() const {
    return GuiStage::Instance().settings();
}

}  // namespace engine
