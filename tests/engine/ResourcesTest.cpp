/*
 * Checks how resources are found by path, how JSON templates become object trees, and how
 * component fields are read. The fixture writes files to a temporary packaged-data folder and
 * registers two test component types, which templates then name in their "components" lists. A
 * template is parsed once, kept by path, and instantiated by building the whole tree with its
 * fields before any hook runs. Bad input is expected to give null or a default plus a logged
 * error, so most tests check the result and the log together.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/ComponentRegistry.h"
#include "engine/presets/EventSystem.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::ComponentRegistry;
using engine::FieldReader;
using engine::LogType;
using engine::ObjectTemplate;
using engine::Resources;
using engine::SceneObject;
using engine::Vec3;

// Records its fields and hooks, and what of the tree existed when Awake ran.
struct Probe : engine::Component {
    std::string text;
    int size = 0;
    Vec3 offset;
    int awakes = 0;
    int enables = 0;
    // Set by Awake; true only when the leaf, its fields and the Hidden child were all there
    // already.
    bool sawLeafWithFields = false;

    void Awake() override {
        ++awakes;
        // The path is relative to the component's owner, so only a Probe on the panel's root finds
        // the leaf. The leaf's own Probe finds nothing and leaves its flag false.
        SceneObject* leaf = owner()->Find("Child/Leaf");
        Probe* p = leaf ? leaf->GetComponent<Probe>() : nullptr;
        sawLeafWithFields = p && p->text == "leaf" && owner()->FindChild("Hidden");
    }
    void OnEnable() override { ++enables; }
};

// Has no fields, so it can be registered without a reader function and serves where only the
// presence of a component matters.
struct Other : engine::Component {};

// Built-in resources of the repository's packaged-data folder.
class BuiltinResourcesTest : public qxtest::HostTest {};

TEST_F(BuiltinResourcesTest, BuildRecordIsAJsonObjectWithTheExpectedTypes) {
    auto text = Resources::LoadText("Preset/VersionMgr/AppInfo");
    ASSERT_TRUE(text.has_value());
    // Parsing throws on invalid JSON and at() throws on a missing key, so either one fails the
    // test without a check of its own.
    const auto record = nlohmann::json::parse(*text);
    EXPECT_TRUE(record.at("AppName").is_string());
    EXPECT_TRUE(record.at("ChannelType").is_number_integer());
    EXPECT_TRUE(record.at("ChannelName").is_string());
    EXPECT_TRUE(record.at("IsRelease").is_boolean());
    EXPECT_TRUE(record.at("AppVersion").is_string());
    EXPECT_TRUE(record.at("BundleVersionCode").is_number_integer());
}

TEST_F(BuiltinResourcesTest, EventSystemTemplateCarriesBothComponents) {
    SceneObject* parent = host->CreateObject("[EngineEventSystem]");
    SceneObject* obj = Resources::Instantiate("Preset/EngineEventSystem/EngineEventSystem", parent);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "EventSystem");
    EXPECT_EQ(obj->parent(), parent);
    EXPECT_NE(obj->GetComponent<engine::EventSystem>(), nullptr);
    EXPECT_NE(obj->GetComponent<engine::StandaloneInputModule>(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Resources of a temporary packaged-data folder, with test component types.
class ResourcesTest : public qxtest::HostTest {
protected:
    fs::path packaged = temp.path() / "packaged";

    ResourcesTest() {
        host->app().packagedDataPath = packaged;
        // The function copies a template's "fields" into the new component. Fields that are left
        // out get the reader's default.
        ComponentRegistry::Register<Probe>("TestProbe", [](Probe& p, const FieldReader& f) {
            p.text = f.GetString("text");
            p.size = f.GetInt("size");
            p.offset = f.GetVec3("offset");
        });
        ComponentRegistry::Register<Other>("TestOther");
    }
    ~ResourcesTest() override {
        // The registry outlives the fixture. Left registered, these names would be registered
        // again by the next test, which logs a warning.
        ComponentRegistry::Remove("TestProbe");
        ComponentRegistry::Remove("TestOther");
        // Templates are kept by path, and several tests reuse UI/Panel with a file of their own,
        // so each test starts with none kept.
        Resources::UnloadTemplates();
    }

    void Put(const std::string& relative, const std::string& content) {
        const fs::path p = packaged / relative;
        fs::create_directories(p.parent_path());
        // Binary mode keeps the bytes as given, with no newline conversion, which the .bytes test
        // needs.
        std::ofstream(p, std::ios::binary) << content;
    }
};

TEST_F(ResourcesTest, TextIsFoundByKnownExtensionsInOrder) {
    Put("T/a.txt", "from txt");
    Put("T/b.bytes", "from bytes");
    Put("T/c", "no extension");
    Put("T/d.json", "{}");
    Put("T/d.txt", "loses to json");
    EXPECT_EQ(Resources::LoadText("T/a"), "from txt");
    EXPECT_EQ(Resources::LoadText("T/b"), "from bytes");
    EXPECT_EQ(Resources::LoadText("T/c"), "no extension");
    EXPECT_EQ(Resources::LoadText("T/d"), "{}");
    // T/a is not a folder here, so the ".." has to be folded away before a file is opened:
    // T/a/../d becomes T/d, and d.json wins again.
    EXPECT_EQ(Resources::LoadText("T/a/../d"), "{}");

    // The length is given because the first byte is zero; a string made from the bare literal
    // would be empty.
    Put("T/blob.bytes", std::string("\x00\xff\x01", 3));
    EXPECT_EQ(Resources::LoadBytes("T/blob"), (engine::Bytes{0x00, 0xFF, 0x01}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourcesTest, MissingResourceGivesNothingAndLogsItsPath) {
    EXPECT_EQ(Resources::LoadText("Preset/Nowhere/Text"), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes("Preset/Nowhere/Bytes"), std::nullopt);
    EXPECT_EQ(Resources::LoadTemplate("Preset/Nowhere/Template"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Preset/Nowhere/Template"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "'Preset/Nowhere/Text'"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "'Preset/Nowhere/Bytes'"), 1);
    // LoadTemplate and Instantiate each report the miss, so a failed look-up is not remembered
    // silently.
    EXPECT_EQ(log.Count(LogType::Error, "'Preset/Nowhere/Template'"), 2);
    EXPECT_TRUE(host->RootObjects().empty());
}

TEST_F(ResourcesTest, PathsLeavingThePackagedFolderAreRefused) {
    // The file really exists just outside the packaged folder, so getting nothing back means that
    // the path was refused, not that there was nothing to read.
    std::ofstream(temp.path() / "secret.txt") << "outside";
    // The second path starts inside the folder but folds to ../secret, so a check of its first
    // part alone would let it through.
    for (const char* path : {"../secret", "T/../../secret", "/etc/hostname", ""}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(log.Count(LogType::Error, "[Resources] refused path"), 1);
    }
}

// The root's Probe looks down at both Child/Leaf and Hidden. Hidden comes last, so a root that
// wakes before the whole tree is built would not see it.
constexpr const char* kPanel = R"({
  "name": "Panel", "tag": "Player", "layer": 5,
  "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2],
  "components": [ {"type": "TestProbe", "fields": {"text": "root", "size": 7, "offset": [1, 0, -1]}} ],
  "children": [
    {"name": "Child", "children": [
      {"name": "Leaf", "components": [
        {"type": "TestProbe", "fields": {"text": "leaf"}},
        {"type": "TestOther", "enabled": false}
      ]}
    ]},
    {"name": "Hidden", "active": false, "components": [ {"type": "TestProbe"} ]}
  ]
})";

TEST_F(ResourcesTest, TemplateBuildsTheTreeThenRunsHooks) {
    Put("UI/Panel.json", kPanel);
    SceneObject* parent = host->CreateObject("Parent");
    SceneObject* panel = Resources::Instantiate("UI/Panel", parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(panel->parent(), parent);
    EXPECT_EQ(panel->tag(), "Player");
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->localPosition(), (Vec3{1, 2, 3}));
    // The template gives Euler angles, while the object stores a quaternion.
    EXPECT_EQ(panel->localRotation(), engine::Quat::FromEuler({0, 0, 90}));
    EXPECT_EQ(panel->localScale(), (Vec3{2, 2, 2}));

    auto* root = panel->GetComponent<Probe>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text, "root");
    EXPECT_EQ(root->size, 7);
    EXPECT_EQ(root->offset, (Vec3{1, 0, -1}));
    EXPECT_EQ(root->awakes, 1);
    // This is the proof of the order: every object made and its fields read first, hooks
    // afterwards.
    EXPECT_TRUE(root->sawLeafWithFields);

    SceneObject* leaf = panel->Find("Child/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GetComponent<Probe>()->awakes, 1);
    // A component that starts disabled is still created and can still be found.
    auto* disabled = leaf->GetComponent<Other>();
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->enabled());

    // The inactive object wakes when it is activated, once.
    SceneObject* hidden = panel->FindChild("Hidden");
    ASSERT_NE(hidden, nullptr);
    auto* sleeper = hidden->GetComponent<Probe>();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(sleeper->awakes, 0);
    hidden->SetActive(true);
    Frame();
    EXPECT_EQ(sleeper->awakes, 1);
    EXPECT_EQ(sleeper->enables, 1);
    // Waking the hidden child must not run the root's hooks a second time.
    EXPECT_EQ(root->awakes, 1);
    EXPECT_EQ(root->enables, 1);
}

TEST_F(ResourcesTest, TemplateUnderAnInactiveParentWakesWithIt) {
    Put("UI/Panel.json", kPanel);
    SceneObject* parent = host->CreateObject("Parent");
    parent->SetActive(false);
    SceneObject* panel = Resources::Instantiate("UI/Panel", parent);
    ASSERT_NE(panel, nullptr);
    auto* probe = panel->GetComponent<Probe>();
    // The panel is active itself but sits under an inactive parent, and that alone holds back
    // Awake.
    EXPECT_EQ(probe->awakes, 0);
    parent->SetActive(true);
    // No frame runs in between: activating the parent wakes the tree within the SetActive call.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_TRUE(probe->sawLeafWithFields);
}

TEST_F(ResourcesTest, UnknownComponentTypeIsLeftOutAndTheRestLoads) {
    Put("UI/Odd.json", R"({"name": "Odd", "components": [{"type": "NoSuchType"}, {"type": "TestOther"}],
                          "children": [{"name": "Kid", "components": [{"type": "TestProbe"}]}]})");
    SceneObject* odd = Resources::Instantiate("UI/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "'NoSuchType'"), 1);
    // The log has to name the template as well as the type, so that the file at fault can be
    // found.
    EXPECT_EQ(log.Count(LogType::Error, "'UI/Odd'"), 1);
    EXPECT_NE(odd->GetComponent<Other>(), nullptr);
    ASSERT_NE(odd->FindChild("Kid"), nullptr);
    // Leaving out one component must not stop the rest of the tree, nor the hooks of the objects
    // that did load.
    EXPECT_EQ(odd->FindChild("Kid")->GetComponent<Probe>()->awakes, 1);
}

TEST_F(ResourcesTest, TemplateIsParsedOnceAndGivesIndependentTrees) {
    Put("UI/Panel.json", kPanel);
    auto first = Resources::LoadTemplate("UI/Panel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Panel");
    // The file changes behind the kept template. Getting the same pointer back below shows that
    // the file is not read again.
    Put("UI/Panel.json", R"({"name": "Changed"})");
    EXPECT_EQ(Resources::LoadTemplate("UI/Panel"), first);

    SceneObject* a = first->Instantiate();
    SceneObject* b = Resources::Instantiate("UI/Panel");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Every instance has components of its own, so an edit to one tree reaches neither the other
    // tree nor the template.
    a->GetComponent<Probe>()->text = "edited";
    EXPECT_EQ(b->GetComponent<Probe>()->text, "root");
    EXPECT_EQ(host->RootObjects().size(), 2u);

    Resources::UnloadTemplates();
    // Unloading is what makes a changed file visible: the next load reads it again.
    EXPECT_EQ(Resources::LoadTemplate("UI/Panel")->name(), "Changed");
}

TEST_F(ResourcesTest, InvalidTemplatesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks one rule, and its reason is the part of the message that tells the rules
    // apart. The last row has its fault in a child, so the checks must go down the tree.
    const Case cases[] = {
        {R"({"name": "A",)", "not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"tag": "x"})", "\"name\""},
        {R"({"name": "A", "active": "yes"})", "'active' of 'A' should be a boolean"},
        {R"({"name": "A", "layer": 40})", "'layer' of 'A'"},
        {R"({"name": "A", "position": [1, 2]})", "'position' of 'A'"},
        {R"({"name": "A", "components": [{"fields": {}}]})", "\"type\""},
        {R"({"name": "A", "components": [{"type": "TestOther", "fields": [1]}]})", "'fields'"},
        {R"({"name": "A", "children": [{"name": 3}]})", "\"name\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        // Parse takes the text itself, so no file is written; the second argument is the name used
        // in messages.
        EXPECT_EQ(ObjectTemplate::Parse(c.text, "Bad/Template"), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "template 'Bad/Template'"), 1);
        EXPECT_EQ(log.Count(LogType::Error, c.reason), 1);
    }
    // An unknown key is only a warning.
    EXPECT_NE(ObjectTemplate::Parse(R"({"name": "A", "postion": [0, 0, 0]})", "Typo"), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, "'postion' on 'A'"), 1);
}

// A template of `objects` objects, each the only child of the one before and
// named "L<level>"; the deepest carries a component whose fields nest
// `fieldLevels` levels deep (the fields object is the first level).
std::string NestedTemplate(int objects, int fieldLevels) {
    std::string text;
    for (int level = 1; level <= objects; ++level) {
        text += R"({"name": "L)" + std::to_string(level) + '"';
        if (level < objects) text += R"(, "children": [)";
    }
    text += R"(, "components": [{"type": "TestProbe", "fields": {"text": "deepest", "v": )" +
            std::string(fieldLevels - 1, '[') + "0" + std::string(fieldLevels - 1, ']') + "}}]";
    // Closes from the inside out: the deepest object needs only its brace, and each one above it
    // needs the end of its "children" list as well. Two objects end in }]}.
    for (int level = objects; level >= 1; --level) text += level < objects ? "]}" : "}";
    return text;
}

TEST_F(ResourcesTest, TemplatesNestedBeyondTheLimitAreRefusedWhole) {
    struct Case {
        int objects;
        int fieldLevels;
        bool loads;
    };
    // Each limit is tested exactly at its value, one beyond it and, with 5000, far beyond it. The
    // second number stays small while objects are tested and the first while fields are, so a
    // refusal comes from one cause.
    const Case cases[] = {
        {ObjectTemplate::kMaxDepth, FieldReader::kMaxDepth, true},
        {ObjectTemplate::kMaxDepth + 1, 2, false},
        {5000, 2, false},
        {2, FieldReader::kMaxDepth + 1, false},
        {2, 5000, false},
    };
    for (const auto& c : cases) {
        // Each case has a path of its own, such as Deep/O2F5000, so a template kept from an
        // earlier case cannot be used in its place.
        const std::string path = "Deep/O" + std::to_string(c.objects) + "F" + std::to_string(c.fieldLevels);
        SCOPED_TRACE(path);
        log.Clear();
        Put(path + ".json", NestedTemplate(c.objects, c.fieldLevels));
        SceneObject* root = Resources::Instantiate(path);
        if (!c.loads) {
            EXPECT_EQ(root, nullptr);
            EXPECT_EQ(log.Count(LogType::Error, "template '" + path + "'"), 1);
            EXPECT_EQ(log.Count(LogType::Error, "nested deeper than"), 1);
            // Refused means that nothing at all was built, not a tree cut off at the limit.
            EXPECT_TRUE(host->RootObjects().empty());
            continue;
        }
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        SceneObject* deepest = root;
        // Starts at level 2 because root is L1, and stops early if a level is missing, which the
        // check below then reports.
        for (int level = 2; deepest && level <= c.objects; ++level)
            deepest = deepest->FindChild("L" + std::to_string(level));
        ASSERT_NE(deepest, nullptr);
        EXPECT_TRUE(deepest->children().empty());
        ASSERT_NE(deepest->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(deepest->GetComponent<Probe>()->text, "deepest");
        // Removes the tree at once, so that a later refused case finds no root objects.
        host->DestroyImmediate(root);
    }
}

TEST_F(ResourcesTest, LinksLeavingThePackagedFolderAreRefused) {
    const fs::path elsewhere = temp.path() / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "secret.txt") << "outside";
    std::ofstream(elsewhere / "panel.json") << R"({"name": "Outside"})";
    // Also creates the folder L, which must exist before links can be placed in it.
    Put("L/keep.txt", "inside");
    fs::create_directory_symlink(elsewhere, packaged / "T");                  // a folder link
    fs::create_symlink(elsewhere / "secret.txt", packaged / "L/secret.txt");  // links named with
    fs::create_symlink(elsewhere / "panel.json", packaged / "L/Panel.json");  // the extension
    struct Case {
        const char* path;
        int refusals;  // of the text and the template look-ups; a name that is not there is only missing
    };
    // T/secret is refused twice, because the folder itself leads outside whatever the extension.
    // L/secret is refused once: the text look-up meets the .txt link, but there is no
    // L/secret.json for the template look-up. L/Panel.json is tried by both look-ups, so it is
    // refused twice.
    for (const Case& c : {Case{"T/secret", 2}, Case{"L/secret", 1}, Case{"L/Panel", 2}}) {
        SCOPED_TRACE(c.path);
        log.Clear();
        EXPECT_EQ(Resources::LoadText(c.path), std::nullopt);
        EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, std::string("[Resources] refused path '") + c.path), c.refusals);
    }
    // An ordinary file beside the links is still read, so the folder as a whole is not shut off.
    EXPECT_EQ(Resources::LoadText("L/keep"), "inside");
}

TEST(FieldReaderTest, WrongTypesGiveTheDefaultAndNameTheField) {
    const FieldReader f = FieldReader::FromJson(
        R"({"i": 3, "big": 1099511627776, "f": 1.5, "s": "text", "b": true, "v": [1, 2, 3], "short": [1, 2]})",
        "component 'X'");
    qxtest::LogRecorder log;
    EXPECT_EQ(f.GetInt("i"), 3);
    // This is 2 to the power of 40, which fits 64 bits but not 32; the 32-bit read of the same
    // field below gives the default.
    EXPECT_EQ(f.GetInt64("big"), 1099511627776LL);
    // A whole number is accepted as a float. The reverse is refused further down: 1.5 is not cut
    // to 1.
    EXPECT_FLOAT_EQ(f.GetFloat("i"), 3.0f);
    EXPECT_FLOAT_EQ(f.GetFloat("f"), 1.5f);
    EXPECT_EQ(f.GetString("s"), "text");
    EXPECT_TRUE(f.GetBool("b"));
    EXPECT_EQ(f.GetVec3("v"), (Vec3{1, 2, 3}));
    // A missing field gives the default without an error; only a field of the wrong type is
    // logged.
    EXPECT_EQ(f.GetInt("missing", 9), 9);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(f.GetInt("big", -1), -1);  // beyond 32 bits
    EXPECT_EQ(f.GetInt("f", -1), -1);
    EXPECT_EQ(f.GetString("i", "d"), "d");
    EXPECT_FALSE(f.GetBool("s"));
    // A vector of two numbers is refused as a whole, not filled up with a zero.
    EXPECT_EQ(f.GetVec3("short", Vec3::One()), Vec3::One());
    // One error for each of the five reads above: big, f, i, s and short.
    EXPECT_EQ(log.Count(LogType::Error, "component 'X': field '"), 5);
    EXPECT_EQ(log.Count(LogType::Error, "field 'short' should be a vector"), 1);

    const FieldReader bad = FieldReader::FromJson("[1]", "ctx");
    EXPECT_EQ(log.Count(LogType::Error, "ctx: not a JSON object"), 1);
    // A reader made from bad input can still be used; it behaves as if it had no fields.
    EXPECT_FALSE(bad.Has("i"));
    EXPECT_EQ(bad.GetInt("i", 4), 4);
}

TEST(FieldReaderTest, FieldsNestedBeyondTheLimitAreRefused) {
    struct Case {
        int levels;  // the fields object is the first
        bool read;
    };
    const Case cases[] = {{FieldReader::kMaxDepth, true}, {FieldReader::kMaxDepth + 1, false}, {5000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        qxtest::LogRecorder log;
        // The fields object counts as the first level, so there is one bracket pair fewer than
        // levels: 3 levels give [[]].
        const std::string inner = std::string(c.levels - 1, '[') + std::string(c.levels - 1, ']');
        const FieldReader f = FieldReader::FromJson(R"({"n": 1, "v": )" + inner + "}", "component 'Deep'");
        EXPECT_EQ(f.Has("v"), c.read);
        // Refusal covers the whole object, so even the shallow "n" is lost and its default comes
        // back.
        EXPECT_EQ(f.GetInt("n", -1), c.read ? 1 : -1);
        EXPECT_EQ(f.GetJson("v"), c.read ? inner : "");
        EXPECT_EQ(log.Count(LogType::Error, "component 'Deep': fields nested deeper than 128 levels"),
                  c.read ? 0 : 1);
    }
}

TEST(ComponentRegistryTest, CreateReportsUnknownTypesAndFailingFactories) {
    qxtest::LogRecorder log;
    // These two types are present without this test registering them.
    EXPECT_TRUE(ComponentRegistry::Has("EventSystem"));
    EXPECT_TRUE(ComponentRegistry::Has("StandaloneInputModule"));
    EXPECT_EQ(ComponentRegistry::Create("Nope"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "unknown component type 'Nope'"), 1);

    ComponentRegistry::Register<Other>("TestThrows",
                                       [](Other&, const FieldReader&) { throw std::runtime_error("bad"); });
    // An exception thrown while fields are read does not reach the caller of Create; it is logged,
    // and the component is dropped.
    EXPECT_EQ(ComponentRegistry::Create("TestThrows"), nullptr);
    EXPECT_EQ(log.Count(LogType::Exception, "bad"), 1);

    ComponentRegistry::Register<Other>("TestThrows");  // replaces, with a warning
    EXPECT_EQ(log.Count(LogType::Warning, "'TestThrows' registered again"), 1);
    // The new registration has no throwing reader, so success here shows that the old one was
    // replaced.
    EXPECT_NE(ComponentRegistry::Create("TestThrows"), nullptr);
    // The registry is shared with the other tests, so the name is taken out again.
    EXPECT_TRUE(ComponentRegistry::Remove("TestThrows"));
    EXPECT_FALSE(ComponentRegistry::Has("TestThrows"));
}

}  // namespace
