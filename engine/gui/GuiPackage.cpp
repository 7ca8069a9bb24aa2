/*
 * Turns JSON descriptions of user-interface packages into package records, and those records into
 * live GUI objects. A description passes through ParseLimitedJson, the Validator and Parse, which
 * refuse the whole text at the first error; what passes is kept as items, each with a copy of its
 * own JSON. Creating an object looks an item up by name or URL and hands it to a GuiBuilder, which
 * builds it and its children recursively and gives the finished tree to the stage. Loaded
 * packages, registered creators and the construct hook live in the GuiStage singleton, so the
 * static functions here share that state.
 */
#include "engine/gui/GuiPackage.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "engine/io/Files.h"
#include "engine/io/LimitedJson.h"
#include "engine/gui/GuiController.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

// Holds the item's description as parsed JSON. It is a copy, so it outlives the document that
// Parse read it from, and GuiBuilder reads it again each time an object is created.
struct GuiPackageItem::Data {
    json desc;
};

std::string GuiPackageItem::url() const {
    return "ui://" + packageId + id;
}
// The slash tells this form from the id form when GetItemByURL reads it, which is why Parse
// refuses package names and ids that hold one.
std::string GuiPackageItem::nameURL() const {
    return "ui://" + packageName + "/" + name;
}

// These names are also the accepted spellings of an item's "type", because ParseItemType compares
// its input with them. Changing a string here changes which package files load.
const char* GuiItemTypeName(GuiItemType type) {
    switch (type) {
        case GuiItemType::Component:
            return "component";
        case GuiItemType::Image:
            return "image";
        case GuiItemType::MovieClip:
            return "movieclip";
        case GuiItemType::Font:
            return "font";
        case GuiItemType::Sound:
            return "sound";
        case GuiItemType::Misc:
            return "misc";
    }
    return "misc";
}

namespace {

// Deepest level at which GuiBuilder::Build still makes an object, counting the created item itself
// as level 0. It ends the recursion when items contain each other, since Parse does not look for
// such cycles.
constexpr int kMaxNesting = 32;

// ---- reading descriptions ----

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char holding a non-ASCII byte can have.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The kinds a child entry may name, and the extensions a component item may have.
const std::set<std::string, std::less<>> kChildKinds = {
    "component", "button", "label", "text", "richtext",    "input",  "image",
    "loader",    "graph",  "group", "list", "progressbar", "slider", "combobox"};
// Names here must also be known to GuiBuilder::OfKind, which quietly makes a plain GuiComponent of
// a name it does not know. "window" is an extension but not a child kind, so a window enters a
// component only through an item.
const std::set<std::string, std::less<>> kExtensions = {"component", "button",   "label",  "progressbar",
                                                        "slider",    "combobox", "window", "list"};

// Letter case is ignored, so "MovieClip" and "movieclip" are the same type. On failure out keeps
// its old value, which lets Parse preset it to Component for items that give no type.
bool ParseItemType(std::string_view name, GuiItemType& out) {
    const std::string n = Lower(name);
    for (GuiItemType t : {GuiItemType::Component, GuiItemType::Image, GuiItemType::MovieClip,
                          GuiItemType::Font, GuiItemType::Sound, GuiItemType::Misc}) {
        if (n == GuiItemTypeName(t)) {
            out = t;
            return true;
        }
    }
    return false;
}

// The shape a JSON value must have under a given key. A new entry needs a case both in Matches,
// which tests it, and in WantName, which words the error.
enum class Want { Number, Int, Bool, String, Pair, Color, Strings, Numbers, Object, Array };

const char* WantName(Want w) {
    switch (w) {
        case Want::Number:
            return "a number";
        case Want::Int:
            return "a whole number";
        case Want::Bool:
            return "true or false";
        case Want::String:
            return "a string";
        case Want::Pair:
            return "an array of two numbers";
        case Want::Color:
            return "a colour \"#rrggbb\" or \"#rrggbbaa\"";
        case Want::Strings:
            return "an array of strings";
        case Want::Numbers:
            return "an array of numbers";
        case Want::Object:
            return "an object";
        case Want::Array:
            return "an array";
    }
    return "?";
}

// Tests the JSON type and, for pairs and colours, the content as well. Int looks at how the number
// is written, so 2 passes and 2.0 does not. An empty array passes as Strings or Numbers, while a
// Pair needs exactly two numbers.
bool Matches(const json& v, Want w) {
    switch (w) {
        case Want::Number:
            return v.is_number();
        case Want::Int:
            return v.is_number_integer();
        case Want::Bool:
            return v.is_boolean();
        case Want::String:
            return v.is_string();
        case Want::Pair:
            return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
        case Want::Color:
            return v.is_string() && GuiColor::FromHex(v.get<std::string>()).has_value();
        case Want::Strings:
            return v.is_array() &&
                   std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); });
        case Want::Numbers:
            return v.is_array() &&
                   std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); });
        case Want::Object:
            return v.is_object();
        case Want::Array:
            return v.is_array();
    }
    return false;
}

// Ties a key to the shape its value must have. Validator::Keys looks keys up in tables of these
// rules, so a property that GuiBuilder reads needs a row here, or files that use it log a warning.
struct KeyRule {
    const char* key;
    Want want;
};

// Properties an item or a child entry may set.
constexpr KeyRule kPropertyKeys[] = {
    {"name", Want::String},
    {"x", Want::Number},
    {"y", Want::Number},
    {"width", Want::Number},
    {"height", Want::Number},
    {"pivot", Want::Pair},
    {"pivotAsAnchor", Want::Bool},
    {"scale", Want::Pair},
    {"rotation", Want::Number},
    {"alpha", Want::Number},
    {"visible", Want::Bool},
    {"touchable", Want::Bool},
    {"grayed", Want::Bool},
    {"sortingOrder", Want::Int},
    {"data", Want::String},
    {"group", Want::String},
    {"visibleOn", Want::Object},
    {"text", Want::String},
    {"font", Want::String},
    {"fontSize", Want::Number},
    {"color", Want::Color},
    {"align", Want::String},
    {"singleLine", Want::Bool},
    {"promptText", Want::String},
    {"maxLength", Want::Int},
    {"password", Want::Bool},
    {"editable", Want::Bool},
    {"fillMethod", Want::String},
    {"fillAmount", Want::Number},
    {"fillOrigin", Want::Int},
    {"fillClockwise", Want::Bool},
    {"url", Want::String},
    {"src", Want::String},
    {"autoSize", Want::Bool},
    {"fill", Want::String},
    {"shape", Want::String},
    {"lineSize", Want::Number},
    {"lineColor", Want::Color},
    {"fillColor", Want::Color},
    {"title", Want::String},
    {"selectedTitle", Want::String},
    {"icon", Want::String},
    {"selectedIcon", Want::String},
    {"mode", Want::String},
    {"selected", Want::Bool},
    {"titleColor", Want::Color},
    {"titleFontSize", Want::Number},
    {"pressScale", Want::Number},
    {"changeStateOnClick", Want::Bool},
    {"min", Want::Number},
    {"max", Want::Number},
    {"value", Want::Number},
    {"titleType", Want::String},
    {"wholeNumbers", Want::Bool},
    {"items", Want::Array},
    {"values", Want::Strings},
    {"selectedIndex", Want::Int},
    {"visibleItemCount", Want::Int},
    {"defaultItem", Want::String},
    {"layout", Want::String},
    {"lineGap", Want::Number},
    {"columnGap", Want::Number},
    {"columnCount", Want::Int},
    {"virtual", Want::Bool},
    {"selectionMode", Want::String},
    {"opaque", Want::Bool},
    {"modal", Want::Bool},
    {"pages", Want::Object},
    {"type", Want::String},
};
// Allowed on items in addition to kPropertyKeys. A child entry is checked against the property
// keys alone, so "children" written inside a child only logs a warning and builds nothing.
constexpr KeyRule kItemKeys[] = {
    {"id", Want::String},         {"extension", Want::String},  {"children", Want::Array},
    {"controllers", Want::Array}, {"transitions", Want::Array},
};
constexpr KeyRule kControllerKeys[] = {
    {"name", Want::String}, {"pages", Want::Strings}, {"selected", Want::Int}};
constexpr KeyRule kTransitionKeys[] = {
    {"name", Want::String},       {"items", Want::Array},          {"autoPlay", Want::Bool},
    {"autoPlayTimes", Want::Int}, {"autoPlayDelay", Want::Number}, {"ignoreTimeScale", Want::Bool},
};
constexpr KeyRule kTimelineKeys[] = {
    {"time", Want::Number},     {"label", Want::String},  {"endLabel", Want::String},
    {"type", Want::String},     {"target", Want::String}, {"controller", Want::String},
    {"duration", Want::Number}, {"from", Want::Numbers},  {"to", Want::Numbers},
    {"value", Want::Numbers},   {"ease", Want::String},
};

// Checks a description file completely before anything of it is used.
class Validator {
public:
    explicit Validator(const std::string& path) : path_(path) {}

    // Text of the last failure. It is stored rather than logged, so that Parse logs it once when
    // it gives up; warnings about unknown keys go straight to the log.
    std::string error;

    // Returns false so that a check can store its message and leave in one statement. With path
    // "ui/common", a bad value reads "[GuiPackage] ui/common: items[2] (Dialog): "x" must be a
    // number".
    bool Fail(const std::string& where, const std::string& what) {
        error = "[GuiPackage] " + path_ + ": " + where + ": " + what;
        return false;
    }

    // An unknown key only logs a warning, while a known key with the wrong kind of value fails the
    // check. Callers make sure that o is an object first. Once this returns true, a listed key
    // that is present has its declared type, and the later get calls rely on that.
    bool Keys(const json& o, const std::string& where, std::span<const KeyRule> a,
              std::span<const KeyRule> b = {}) {
        for (const auto& [key, value] : o.items()) {
            const KeyRule* rule = nullptr;
            for (const auto& k : a) {
                if (key == k.key) rule = &k;
            }
            for (const auto& k : b) {
                // The second table counts only for keys the first one lacks, so on a clash the
                // rule from the first table holds.
                if (!rule && key == k.key) rule = &k;
            }
            if (!rule) {
                EngineLog::Warning("[GuiPackage] " + path_ + ": " + where + ": unknown key \"" + key +
                                   "\" is ignored");
                continue;
            }
            if (!Matches(value, rule->want))
                return Fail(where, "\"" + key + "\" must be " + WantName(rule->want));
        }
        return true;
    }

    bool Props(const json& o, const std::string& where) { return Keys(o, where, kPropertyKeys); }

    bool Item(const json& o, const std::string& where) {
        if (!Keys(o, where, kPropertyKeys, kItemKeys)) return false;
        return true;
    }

    bool Controller(const json& c, const std::string& where) {
        if (!c.is_object()) return Fail(where, "a controller must be an object");
        // The tests run in this order because operator[] on a const JSON object needs the key to
        // exist, and get<std::string> throws on any other type.
        if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty()) {
            return Fail(where, "a controller needs a \"name\"");
        }
        if (!Keys(c, where, kControllerKeys)) return false;
        if (c.contains("selected")) {
            // A controller without "pages" counts as having none, so any "selected" then fails,
            // even 0. With three pages the accepted values are 0 to 2.
            const int pages = c.contains("pages") ? static_cast<int>(c["pages"].size()) : 0;
            const int sel = c["selected"].get<int>();
            if (sel < 0 || sel >= pages) return Fail(where, "\"selected\" must name one of its pages");
        }
        return true;
    }

    // childNames must already hold the names of all children of the component, because a timeline
    // target is looked up in it. Parse therefore checks transitions after children.
    bool Transition(const json& t, const std::string& where, const std::set<std::string>& childNames) {
        if (!t.is_object()) return Fail(where, "a transition must be an object");
        if (!t.contains("name") || !t["name"].is_string() || t["name"].get<std::string>().empty()) {
            return Fail(where, "a transition needs a \"name\"");
        }
        if (!Keys(t, where, kTransitionKeys)) return false;
        if (!t.contains("items")) return true;
        for (size_t i = 0; i < t["items"].size(); ++i) {
            const json& it = t["items"][i];
            const std::string at = where + ".items[" + std::to_string(i) + "]";
            if (!it.is_object()) return Fail(at, "a timeline item must be an object");
            // Must come before the reads below, which call get on the values without testing their
            // type again.
            if (!Keys(it, at, kTimelineKeys)) return false;
            if (it.contains("time") && it["time"].get<double>() < 0)
                return Fail(at, "\"time\" must not be negative");
            if (it.contains("duration") && it["duration"].get<double>() < 0) {
                return Fail(at, "\"duration\" must not be negative");
            }
            // Only the success of the parse matters here and the parsed value is dropped.
            // BuildComponent parses the same string again and ignores the result, relying on this
            // check.
            GuiTransitionAction action;
            if (it.contains("type") && !ParseTransitionAction(it["type"].get<std::string>(), action)) {
                return Fail(at, "unknown action \"" + it["type"].get<std::string>() + "\"");
            }
            Ease ease;
            if (it.contains("ease") && !ParseEase(it["ease"].get<std::string>(), ease)) {
                return Fail(at, "unknown ease \"" + it["ease"].get<std::string>() + "\"");
            }
            // An empty or absent target passes without a lookup; any other must be the name of a
            // child of the same component.
            if (it.contains("target") && !it["target"].get<std::string>().empty() &&
                !childNames.contains(it["target"].get<std::string>())) {
                return Fail(at, "no child named \"" + it["target"].get<std::string>() + "\"");
            }
        }
        return true;
    }

private:
    std::string path_;
};

// This and the readers below test the type themselves and fall back on a mismatch instead of
// throwing. That matters for the entries of a list's "items", whose contents Parse does not check.
// A null value or a missing key gives the fallback too.
float Num(const json& o, const char* key, float fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}
int Int(const json& o, const char* key, int fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
bool Bool(const json& o, const char* key, bool fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
// The pointer leads into the JSON value itself, so it is valid only while o lives and stays
// unchanged. Null means that the key is absent or not a string, which callers use to tell "not
// given" from an empty string.
const std::string* Str(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}
std::optional<GuiColor> Color(const json& o, const char* key) {
    const std::string* s = Str(o, key);
    return s ? GuiColor::FromHex(*s) : std::nullopt;
}
std::optional<Vec2> Pair(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !Matches(*it, Want::Pair)) return std::nullopt;
    return Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}
// Elements that are not numbers are left out and the rest move up: [1, "a", 3] gives 1 and 3. A
// missing key gives an empty vector.
std::vector<float> Floats(const json& o, const char* key) {
    std::vector<float> out;
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number()) out.push_back(v.get<float>());
    }
    return out;
}
std::vector<std::string> Strings(const json& o, const char* key) {
    std::vector<std::string> out;
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

}  // namespace

// ---- parsing ----

std::unique_ptr<GuiPackage> GuiPackage::Parse(std::string_view text, const std::string& path) {
    // The depth limit is applied while parsing, and exceeding it is reported apart from bad
    // syntax, so tooDeep is looked at before value.
    LimitedJson parsed = ParseLimitedJson(text, kMaxJsonDepth);
    if (parsed.tooDeep) {
        EngineLog::Error("[GuiPackage] " + path + ": the package file nests deeper than " +
                         std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    if (!parsed.value) {
        EngineLog::Error("[GuiPackage] " + path + ": the package file is not valid JSON");
        return nullptr;
    }
    json doc = std::move(*parsed.value);
    Validator v(path);
    // For failures where the Validator has already stored its message. failWith stores one first
    // and then logs it the same way; both return null, so the half-filled package is destroyed.
    auto fail = [&]() -> std::unique_ptr<GuiPackage> {
        EngineLog::Error(v.error);
        return nullptr;
    };
    auto failWith = [&](const std::string& where, const std::string& what) {
        v.Fail(where, what);
        return fail();
    };
    if (!doc.is_object()) return failWith("package", "the package must be a JSON object");
    for (const char* key : {"id", "name"}) {
        // contains has to come first, since doc is not const and operator[] would insert a null
        // member for a missing key.
        if (!doc.contains(key) || !doc[key].is_string() || doc[key].get<std::string>().empty()) {
            return failWith("package", std::string("needs a \"") + key + "\" string");
        }
    }
    if (!doc.contains("items") || !doc["items"].is_array())
        return failWith("package", "needs an \"items\" array");

    auto pkg = std::unique_ptr<GuiPackage>(new GuiPackage());
    pkg->id_ = doc["id"].get<std::string>();
    pkg->name_ = doc["name"].get<std::string>();
    pkg->path_ = path;
    // A URL is split at its first slash into package name and item name, and one without a slash
    // is read as package id and item id. A slash in either value here would make the package's own
    // URLs ambiguous.
    if (pkg->id_.find('/') != std::string::npos || pkg->name_.find('/') != std::string::npos) {
        return failWith("package", "\"id\" and \"name\" must not hold \"/\"");
    }
    if (doc.contains("dependencies")) {
        if (!doc["dependencies"].is_array()) return failWith("package", "\"dependencies\" must be an array");
        // Dependencies are recorded but not loaded here. A plain string is taken as a name with
        // the id left empty; an object needs at least one of the two.
        for (const auto& d : doc["dependencies"]) {
            if (d.is_string()) {
                pkg->dependencies_.push_back({"", d.get<std::string>()});
            } else if (d.is_object() && (Str(d, "name") || Str(d, "id"))) {
                pkg->dependencies_.push_back(
                    {Str(d, "id") ? *Str(d, "id") : "", Str(d, "name") ? *Str(d, "name") : ""});
            } else {
                return failWith("package.dependencies", "each entry must be a name or {\"id\", \"name\"}");
            }
        }
    }

    // Both ids and names must be unique within the package, because GetItem and GetItemByName
    // return the first match and would hide a second one.
    std::set<std::string> ids, names;
    const json& items = doc["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const json& it = items[i];
        std::string where = "items[" + std::to_string(i) + "]";
        if (!it.is_object()) return failWith(where, "an item must be an object");
        const std::string* id = Str(it, "id");
        const std::string* name = Str(it, "name");
        if (!id || id->empty() || !name || name->empty())
            return failWith(where, "an item needs an \"id\" and a \"name\"");
        where += " (" + *name + ")";
        if (!ids.insert(*id).second) return failWith(where, "the id \"" + *id + "\" is used twice");
        if (!names.insert(*name).second) return failWith(where, "the name \"" + *name + "\" is used twice");
        // The default for an item without "type". A "type" that is not a string also gets past the
        // next test, and v.Item then refuses it.
        GuiItemType type = GuiItemType::Component;
        if (const std::string* t = Str(it, "type"); t && !ParseItemType(*t, type)) {
            return failWith(where, "unknown item type \"" + *t + "\"");
        }
        // Everything below depends on this call: it guarantees that "controllers", "children" and
        // "transitions" are arrays before they are indexed.
        if (!v.Item(it, where)) return fail();

        auto item = std::make_shared<GuiPackageItem>();
        item->packageId = pkg->id_;
        item->packageName = pkg->name_;
        item->id = *id;
        item->name = *name;
        item->type = type;
        item->width = Num(it, "width", 0);
        item->height = Num(it, "height", 0);
        if (type == GuiItemType::Component) {
            item->extension = Str(it, "extension") ? Lower(*Str(it, "extension")) : "component";
            if (!kExtensions.contains(item->extension)) {
                // Reading the key without a null test works here because a missing extension
                // becomes "component", which is in the set, so this line is reached only when the
                // key is present.
                return failWith(where, "unknown extension \"" + *Str(it, "extension") + "\"");
            }
            // Names gathered for the checks further down. Controllers are read first, then
            // children, then transitions, since "visibleOn" refers to controllers and timelines
            // refer to children.
            std::set<std::string> childNames, groupNames, controllerNames;
            if (it.contains("controllers")) {
                for (size_t c = 0; c < it["controllers"].size(); ++c) {
                    const std::string at = where + ".controllers[" + std::to_string(c) + "]";
                    if (!v.Controller(it["controllers"][c], at)) return fail();
                    controllerNames.insert(it["controllers"][c]["name"].get<std::string>());
                }
            }
            if (it.contains("children")) {
                const json& children = it["children"];
                for (size_t c = 0; c < children.size(); ++c) {
                    const json& ch = children[c];
                    const std::string at = where + ".children[" + std::to_string(c) + "]";
                    if (!ch.is_object()) return failWith(at, "a child must be an object");
                    if (!v.Props(ch, at)) return fail();
                    const std::string* kind = Str(ch, "type");
                    // A child with "src" or "url" normally takes its class from the item it names,
                    // so its "type" is checked only when it has neither.
                    if (!Str(ch, "src") && !Str(ch, "url")) {
                        if (!kind) return failWith(at, "a child needs a \"type\", a \"src\" or a \"url\"");
                        if (!kChildKinds.contains(Lower(*kind)))
                            return failWith(at, "unknown kind \"" + *kind + "\"");
                    }
                    if (const std::string* n = Str(ch, "name")) {
                        childNames.insert(*n);
                        if (kind && Lower(*kind) == "group") groupNames.insert(*n);
                    }
                }
                // A second pass is needed because a child may belong to a group that is listed
                // after it. All group names are known only when the first pass is over.
                for (size_t c = 0; c < children.size(); ++c) {
                    const json& ch = children[c];
                    const std::string at = where + ".children[" + std::to_string(c) + "]";
                    if (const std::string* g = Str(ch, "group"); g && !groupNames.contains(*g)) {
                        return failWith(at, "no group child named \"" + *g + "\"");
                    }
                    // BuildComponent reads "controller" and "pages" without testing them again, so
                    // both must be proved here: the controller exists in this component and the
                    // pages are an array of numbers.
                    if (auto gear = ch.find("visibleOn"); gear != ch.end()) {
                        const std::string* ctrl = Str(*gear, "controller");
                        if (!ctrl || !controllerNames.contains(*ctrl)) {
                            return failWith(at, "\"visibleOn\" must name a \"controller\" of the component");
                        }
                        if (!gear->contains("pages") || !Matches((*gear)["pages"], Want::Numbers)) {
                            return failWith(at, "\"visibleOn\" needs \"pages\", an array of page indices");
                        }
                    }
                }
            }
            if (it.contains("transitions")) {
                for (size_t t = 0; t < it["transitions"].size(); ++t) {
                    const std::string at = where + ".transitions[" + std::to_string(t) + "]";
                    if (!v.Transition(it["transitions"][t], at, childNames)) return fail();
                }
            }
        }
        auto data = std::make_shared<GuiPackageItem::Data>();
        // A deep copy, because doc ends with this function while the item lives on.
        data->desc = it;
        item->data = std::move(data);
        pkg->items_.push_back(std::move(item));
    }

    // Children that name an item of this package by id.
    for (const auto& item : pkg->items_) {
        // This runs after all items are read, so a child may name an item that comes later in the
        // file. Only "src" is checked; a "url" may name another package, which can be loaded
        // later, so it is resolved when the object is built.
        const json& desc = item->data->desc;
        if (!desc.contains("children")) continue;
        for (const auto& ch : desc["children"]) {
            if (const std::string* src = Str(ch, "src"); src && !ids.contains(*src)) {
                return failWith("items (" + item->name + ")",
                                "a child names the unknown item id \"" + *src + "\"");
            }
        }
    }
    return pkg;
}

// ---- building objects ----

class GuiBuilder {
public:
    // Makes one object tree from a checked item. Build handles items and BuildChild handles child
    // entries; they call each other, with depth as the guard against endless nesting. Both apply
    // attributes through ApplyCommon first and ApplyKind second, because ApplyKind reads values
    // such as the size and the name that ApplyCommon has set.
    explicit GuiBuilder(GuiStage& stage) : stage_(stage) {}

    // An object of the item, owned by the stage; null with a logged error.
    GuiObject* Create(const GuiPackageItem& item) {
        std::unique_ptr<GuiObject> obj;
        // Build runs registered creators and the construct hook besides reading JSON, and any of
        // these may throw. The tree belongs to obj until Adopt, so an exception or a null result
        // hands nothing to the stage.
        try {
            obj = Build(item, 0);
        } catch (const std::exception& e) {
            EngineLog::Error("[GuiPackage] building " + item.nameURL() + " failed: " + e.what());
            return nullptr;
        }
        if (!obj) return nullptr;
        return stage_.Adopt(std::move(obj));
    }

private:
    // The plain component is the fallback, so "component" needs no test of its own, and a name not
    // listed here becomes a component without an error.
    static std::unique_ptr<GuiObject> OfKind(std::string_view kindName) {
        const std::string kind = Lower(kindName);
        if (kind == "button") return std::make_unique<GuiButton>();
        if (kind == "label") return std::make_unique<GuiLabel>();
        if (kind == "text") return std::make_unique<GuiTextField>();
        if (kind == "richtext") return std::make_unique<GuiRichTextField>();
        if (kind == "input") return std::make_unique<GuiTextInput>();
        if (kind == "image") return std::make_unique<GuiImage>();
        if (kind == "loader") return std::make_unique<GuiLoader>();
        if (kind == "graph") return std::make_unique<GuiGraph>();
        if (kind == "group") return std::make_unique<GuiGroup>();
        if (kind == "list") return std::make_unique<GuiList>();
        if (kind == "progressbar") return std::make_unique<GuiProgressBar>();
        if (kind == "slider") return std::make_unique<GuiSlider>();
        if (kind == "combobox") return std::make_unique<GuiComboBox>();
        if (kind == "window") return std::make_unique<GuiWindow>();
        return std::make_unique<GuiComponent>();
    }

    // Looks for a creator registered under either URL form of the item. The comparison is by exact
    // text and the first match in registration order decides; if that creator is empty or makes
    // something other than a component, the search ends and Build uses the item's extension
    // instead.
    std::unique_ptr<GuiObject> FromFactory(const GuiPackageItem& item) {
        const std::string idUrl = item.url(), nameUrl = item.nameURL();
        for (const auto& [url, creator] : stage_.factory().creators) {
            if (url != idUrl && url != nameUrl) continue;
            std::unique_ptr<GuiObject> made = creator ? creator() : nullptr;
            if (!dynamic_cast<GuiComponent*>(made.get())) {
                EngineLog::Error("[GuiObjectFactory] the class registered for " + url +
                                 " is not a component; the package's kind is used");
                return nullptr;
            }
            return made;
        }
        return nullptr;
    }

    // Builds in a fixed order: make the object, apply the common attributes, add controllers,
    // children and transitions, apply the kind's attributes, then bind, call the hook and start
    // transitions. Returns null, with the reason logged, for too deep nesting or for an item type
    // that has no object.
    std::unique_ptr<GuiObject> Build(const GuiPackageItem& item, int depth) {
        // An item that contains itself is built at depths 0 to 32. The copy at depth 33 is refused
        // here, and its parent puts an empty graph in its place, so creation still ends with an
        // object.
        if (depth > kMaxNesting) {
            EngineLog::Error("[GuiPackage] " + item.nameURL() +
                             " is nested too deeply (does it contain itself?)");
            return nullptr;
        }
        std::unique_ptr<GuiObject> obj;
        if (item.type == GuiItemType::Component) {
            obj = FromFactory(item);
            if (!obj) obj = OfKind(item.extension);
        } else if (item.type == GuiItemType::Image || item.type == GuiItemType::MovieClip) {
            obj = std::make_unique<GuiImage>();
        } else {
            EngineLog::Error("[GuiPackage] " + item.nameURL() + " is a " + GuiItemTypeName(item.type) +
                             " item and cannot be made into an object");
            return nullptr;
        }
        stage_.Prepare(*obj);
        // shared_from_this requires that a shared_ptr already owns the item; Parse makes its items
        // with make_shared for that.
        obj->packageItem_ = item.shared_from_this();
        obj->name_ = item.name;
        obj->nativeName_ = item.name;
        obj->width_ = obj->initWidth_ = item.width;
        obj->height_ = obj->initHeight_ = item.height;
        const json& desc = item.data->desc;
        ApplyCommon(*obj, desc);
        auto* comp = dynamic_cast<GuiComponent*>(obj.get());
        if (comp) BuildComponent(*comp, item, desc, depth);
        // Comes after BuildComponent because "pages" looks up controllers by name, and those exist
        // only once they have been added.
        ApplyKind(*obj, desc, item.packageName + "/" + item.name);
        if (comp) {
            // The children are bound before the hook runs, so the hook gets a component that is
            // complete, and autoplay starts only after it. Nested items go through the same steps
            // inside BuildComponent, so their hooks run before the one of the component that holds
            // them.
            comp->BindChildren(item);
            if (const auto& hook = stage_.factory().constructHook) hook(*comp);
            for (auto& t : comp->transitions_) {
                if (t->autoPlay()) t->Play(t->autoPlayTimes(), t->autoPlayDelay());
            }
        }
        return obj;
    }

    // Controllers come first, then children, then the links between them, because "visibleOn"
    // resolves a controller by name and "group" resolves a sibling by name.
    void BuildComponent(GuiComponent& comp, const GuiPackageItem& item, const json& desc, int depth) {
        if (auto it = desc.find("controllers"); it != desc.end()) {
            for (const auto& c : *it) {
                GuiController* ctrl = comp.AddController(c["name"].get<std::string>(), Strings(c, "pages"));
                // Page 0 needs no call, as only a selection above 0 is applied. Parse has already
                // checked that the index is below the page count.
                if (int sel = Int(c, "selected", 0); sel > 0) ctrl->SetSelectedIndex(sel, false);
            }
        }
        auto children = desc.find("children");
        if (children != desc.end()) {
            for (size_t i = 0; i < children->size(); ++i) {
                const json& ch = (*children)[i];
                std::unique_ptr<GuiObject> child = BuildChild(item, ch, depth);
                if (!child) {
                    // A placeholder keeps the indices of the later children.
                    child = std::make_unique<GuiGraph>();
                    stage_.Prepare(*child);
                    if (const std::string* n = Str(ch, "name")) child->name_ = *n;
                }
                comp.Insert(std::move(child), comp.numChildren());
            }
            // Groups and page gears name siblings and controllers of this component.
            const auto list = comp.children();
            for (size_t i = 0; i < children->size() && i < list.size(); ++i) {
                const json& ch = (*children)[i];
                if (const std::string* g = Str(ch, "group"))
                    list[i]->SetGroup(dynamic_cast<GuiGroup*>(comp.GetChild(*g)));
                if (auto gear = ch.find("visibleOn"); gear != ch.end()) {
                    std::vector<int> pages;
                    // Parse accepts any numbers here, so a page written as 1.0 becomes 1.
                    for (const auto& p : (*gear)["pages"]) pages.push_back(p.get<int>());
                    list[i]->SetVisibleOnPages(comp.GetController((*gear)["controller"].get<std::string>()),
                                               std::move(pages));
                }
            }
        }
        if (auto it = desc.find("transitions"); it != desc.end()) {
            for (const auto& t : *it) {
                GuiTransition* tr = comp.AddTransition(t["name"].get<std::string>());
                tr->SetAutoPlay(Bool(t, "autoPlay", false), Int(t, "autoPlayTimes", 1),
                                Num(t, "autoPlayDelay", 0));
                tr->SetIgnoreEngineTimeScale(Bool(t, "ignoreTimeScale", false));
                // A transition without "items" is valid and is added with an empty timeline.
                if (!t.contains("items")) continue;
                for (const auto& e : t["items"]) {
                    GuiTransitionItem ti;
                    ti.time = Num(e, "time", 0);
                    if (const std::string* s = Str(e, "label")) ti.label = *s;
                    if (const std::string* s = Str(e, "endLabel")) ti.endLabel = *s;
                    // An absent "type" or "ease" leaves the default of GuiTransitionItem in place.
                    // The results are ignored because Validator::Transition has already accepted
                    // these strings.
                    if (const std::string* s = Str(e, "type")) ParseTransitionAction(*s, ti.action);
                    if (const std::string* s = Str(e, "target")) ti.target = *s;
                    if (const std::string* s = Str(e, "controller")) ti.controller = *s;
                    if (const std::string* s = Str(e, "ease")) ParseEase(*s, ti.ease);
                    ti.duration = Num(e, "duration", 0);
                    // "value" wins over "from" when both are given. For an action that just sets
                    // something, a file can write "value" alone and leave "to" empty.
                    ti.from = e.contains("value") ? Floats(e, "value") : Floats(e, "from");
                    ti.to = Floats(e, "to");
                    tr->AddItem(std::move(ti));
                }
            }
        }
    }

    // There are three sources, tried in this order: "src" names an item of the owner's package by
    // id, "url" names an item of any loaded package, and otherwise "type" makes a bare object. The
    // entry's own attributes are then applied on top, so they override those of the item.
    std::unique_ptr<GuiObject> BuildChild(const GuiPackageItem& owner, const json& ch, int depth) {
        std::unique_ptr<GuiObject> child;
        const std::string* name = Str(ch, "name");
        if (const std::string* src = Str(ch, "src")) {
            // The owner stores its package's id and not a pointer, so the package is looked up
            // among the loaded ones. If it is not loaded, the child fails with the error below.
            GuiPackage* pkg = GuiPackage::GetById(owner.packageId);
            const GuiPackageItem* item = pkg ? pkg->GetItem(*src) : nullptr;
            if (!item) {
                EngineLog::Error("[GuiPackage] " + owner.nameURL() + ": no item \"" + *src +
                                 "\" for a child");
                return nullptr;
            }
            child = Build(*item, depth + 1);
        } else if (const std::string* url = Str(ch, "url");
                   url && !(Str(ch, "type") && Lower(*Str(ch, "type")) == "loader")) {
            const GuiPackageItem* item = GuiPackage::GetItemByURL(*url);
            if (!item) {
                EngineLog::Error("[GuiPackage] " + owner.nameURL() + ": the child \"" + (name ? *name : "") +
                                 "\" names " + *url + ", which no loaded package holds");
                return nullptr;
            }
            child = Build(*item, depth + 1);
        } else {
            // A bare kind does not go through Build, so no registered creator is looked up, no
            // children are bound and the construct hook is not called for it.
            child = OfKind(Str(ch, "type") ? *Str(ch, "type") : "component");
            stage_.Prepare(*child);
        }
        if (!child) return nullptr;
        ApplyCommon(*child, ch);
        // The initial size is taken after the overrides. An item 100 wide that is placed with
        // "width": 150 starts with 150 as both its width and its initial width.
        child->initWidth_ = child->width_;
        child->initHeight_ = child->height_;
        ApplyKind(*child, ch, owner.packageName + "/" + owner.name + "/" + child->name_);
        return child;
    }

    // Sets fields directly, and a missing key keeps the current value. That is what lets it run
    // twice on one object, first with the item's description and then with the child entry, where
    // only the keys that the entry has change anything.
    static void ApplyCommon(GuiObject& o, const json& d) {
        if (const std::string* s = Str(d, "name")) o.name_ = *s;
        o.width_ = Num(d, "width", o.width_);
        o.height_ = Num(d, "height", o.height_);
        if (auto p = Pair(d, "pivot")) {
            o.pivotX_ = p->x;
            o.pivotY_ = p->y;
        }
        o.pivotAsAnchor_ = Bool(d, "pivotAsAnchor", o.pivotAsAnchor_);
        o.x_ = Num(d, "x", o.x_);
        o.y_ = Num(d, "y", o.y_);
        if (auto s = Pair(d, "scale")) {
            o.scaleX_ = s->x;
            o.scaleY_ = s->y;
        }
        o.rotation_ = Num(d, "rotation", o.rotation_);
        o.alpha_ = Num(d, "alpha", o.alpha_);
        o.visible_ = Bool(d, "visible", o.visible_);
        o.touchable_ = Bool(d, "touchable", o.touchable_);
        o.grayed_ = Bool(d, "grayed", o.grayed_);
        o.sortingOrder_ = Int(d, "sortingOrder", o.sortingOrder_);
        if (const std::string* s = Str(d, "data")) o.baseUserData_ = *s;
    }

    // A text from the string source when it has one for the key.
    const std::string* Text(const json& d, const char* key, const std::string& textKey) const {
        // The string source is asked only when the description gives a text, so a translation
        // cannot add text to an element that has none. The key is a path: "Common/Dialog" for an
        // item itself and "Common/Dialog/heading" for a child named "heading".
        const std::string* given = Str(d, key);
        if (!given) return nullptr;
        const std::string* translated = stage_.strings().Get(textKey);
        return translated ? translated : given;
    }

    // Applies the attributes that depend on the object's class. Setters get the current value as
    // the fallback in most places, so a missing key changes little or nothing when the child entry
    // is applied over the item. Words that are not recognised, such as an unknown "align", select
    // the last option of their choice without an error.
    void ApplyKind(GuiObject& o, const json& d, const std::string& textKey) {
        if (auto* t = dynamic_cast<GuiTextField*>(&o)) {
            // Works on a copy of the current format and sets it back as a whole, so a description
            // that gives only "fontSize" keeps the font, colour and alignment.
            GuiTextFormat f = t->textFormat();
            if (const std::string* s = Str(d, "font")) f.font = *s;
            f.size = Num(d, "fontSize", f.size);
            if (auto c = Color(d, "color")) f.color = *c;
            if (const std::string* a = Str(d, "align")) {
                const std::string al = Lower(*a);
                f.align = al == "center"  ? GuiAlign::Center
                          : al == "right" ? GuiAlign::Right
                                          : GuiAlign::Left;
            }
            t->SetTextFormat(f);
            t->SetSingleLine(Bool(d, "singleLine", t->singleLine()));
            if (const std::string* s = Text(d, "text", textKey)) t->SetText(*s);
            if (auto* in = dynamic_cast<GuiTextInput*>(t)) {
                if (const std::string* s = Str(d, "promptText")) in->SetPromptText(*s);
                in->SetMaxLength(Int(d, "maxLength", in->maxLength()));
                in->SetPassword(Bool(d, "password", in->password()));
                in->SetEditable(Bool(d, "editable", in->editable()));
            }
        } else if (auto* img = dynamic_cast<GuiImage*>(&o)) {
            if (auto c = Color(d, "color")) img->SetColor(*c);
            if (const std::string* m = Str(d, "fillMethod")) {
                const std::string fm = Lower(*m);
                img->SetFillMethod(fm == "horizontal"  ? GuiFillMethod::Horizontal
                                   : fm == "vertical"  ? GuiFillMethod::Vertical
                                   : fm == "radial90"  ? GuiFillMethod::Radial90
                                   : fm == "radial180" ? GuiFillMethod::Radial180
                                   : fm == "radial360" ? GuiFillMethod::Radial360
                                                       : GuiFillMethod::None);
            }
            img->SetFillAmount(Num(d, "fillAmount", img->fillAmount()));
            img->SetFillOrigin(Int(d, "fillOrigin", img->fillOrigin()));
            img->SetFillClockwise(Bool(d, "fillClockwise", img->fillClockwise()));
        } else if (auto* l = dynamic_cast<GuiLoader*>(&o)) {
            l->SetAutoSize(Bool(d, "autoSize", l->autoSize()));
            if (const std::string* f = Str(d, "fill")) {
                const std::string fl = Lower(*f);
                l->SetFill(fl == "scale"              ? GuiLoaderFill::Scale
                           : fl == "scalematchheight" ? GuiLoaderFill::ScaleMatchHeight
                           : fl == "scalematchwidth"  ? GuiLoaderFill::ScaleMatchWidth
                           : fl == "scalefree"        ? GuiLoaderFill::ScaleFree
                           : fl == "scalenoborder"    ? GuiLoaderFill::ScaleNoBorder
                                                      : GuiLoaderFill::None);
            }
            if (auto c = Color(d, "color")) l->SetColor(*c);
            if (const std::string* u = Str(d, "url")) l->SetURL(*u);
        } else if (auto* g = dynamic_cast<GuiGraph*>(&o)) {
            // "fillColor" wins over "color". Without a known "shape" nothing is drawn, and the
            // colour is set only if one of the two keys is given.
            const auto fill = Color(d, "fillColor") ? Color(d, "fillColor") : Color(d, "color");
            const std::string shape = Str(d, "shape") ? Lower(*Str(d, "shape")) : std::string();
            if (shape == "rect") {
                // Draws with the object's current size, so ApplyCommon must already have set width
                // and height.
                g->DrawRect(g->width(), g->height(), Num(d, "lineSize", 0),
                            Color(d, "lineColor").value_or(GuiColor::Black()),
                            fill.value_or(GuiColor::White()));
            } else if (shape == "ellipse") {
                g->DrawEllipse(g->width(), g->height(), fill.value_or(GuiColor::White()));
            } else if (fill) {
                g->SetColor(*fill);
            }
        }

        // A new chain starts here because an object can be a component and also one of the kinds
        // tested below, as a button is; it needs both sets of attributes.
        if (auto* c = dynamic_cast<GuiComponent*>(&o)) {
            // Without an "opaque" key a button becomes opaque, while any other component keeps its
            // present setting.
            c->SetOpaque(Bool(d, "opaque", c->opaque() || dynamic_cast<GuiButton*>(c) != nullptr));
            // Maps controller names to page indices, for example {"state": 1}. This lets a child
            // entry choose the starting page of the component it places. An unknown controller or
            // an index that is not a whole number is logged and skipped.
            if (auto pages = d.find("pages"); pages != d.end() && pages->is_object()) {
                for (const auto& [name, index] : pages->items()) {
                    GuiController* ctrl = c->GetController(name);
                    if (ctrl && index.is_number_integer()) {
                        ctrl->SetSelectedIndex(index.get<int>(), false);
                    } else {
                        EngineLog::Error("[GuiPackage] \"" + c->name() + "\": no controller \"" + name +
                                         "\" with such a page");
                    }
                }
            }
        }
        if (auto* b = dynamic_cast<GuiButton*>(&o)) {
            if (const std::string* m = Str(d, "mode")) {
                const std::string mode = Lower(*m);
                b->SetMode(mode == "check"   ? GuiButtonMode::Check
                           : mode == "radio" ? GuiButtonMode::Radio
                                             : GuiButtonMode::Common);
            }
            // Only the main title goes through the string source. The selected title is taken as
            // written, since textKey can stand for just one text per element.
            if (const std::string* s = Text(d, "title", textKey)) b->SetTitle(*s);
            if (const std::string* s = Str(d, "selectedTitle")) b->SetSelectedTitle(*s);
            if (const std::string* s = Str(d, "icon")) b->SetIcon(*s);
            if (const std::string* s = Str(d, "selectedIcon")) b->SetSelectedIcon(*s);
            b->SetSelected(Bool(d, "selected", b->selected()));
            if (auto c = Color(d, "titleColor")) b->SetTitleColor(*c);
            // Set only when the key is present, because there is no current value to fall back on
            // here and the 0 would otherwise replace the size.
            if (d.contains("titleFontSize")) b->SetTitleFontSize(Num(d, "titleFontSize", 0));
            b->SetPressScale(Num(d, "pressScale", b->pressScale()));
            b->SetChangeStateOnClick(Bool(d, "changeStateOnClick", b->changeStateOnClick()));
        } else if (auto* lb = dynamic_cast<GuiLabel*>(&o)) {
            if (const std::string* s = Text(d, "title", textKey)) lb->SetTitle(*s);
            if (const std::string* s = Str(d, "icon")) lb->SetIcon(*s);
            if (auto c = Color(d, "titleColor")) lb->SetTitleColor(*c);
        } else if (auto* p = dynamic_cast<GuiProgressBar*>(&o)) {
            if (const std::string* t = Str(d, "titleType")) {
                const std::string tt = Lower(*t);
                p->SetTitleType(tt == "valueandmax" ? GuiProgressTitle::ValueAndMax
                                : tt == "value"     ? GuiProgressTitle::Value
                                : tt == "max"       ? GuiProgressTitle::Max
                                                    : GuiProgressTitle::Percent);
            }
            // The limits are set before the value, here and for the slider, so that SetValue works
            // with the final range and not with the one from before.
            p->SetMin(Num(d, "min", static_cast<float>(p->min())));
            p->SetMax(Num(d, "max", static_cast<float>(p->max())));
            p->SetValue(Num(d, "value", static_cast<float>(p->value())));
        } else if (auto* s = dynamic_cast<GuiSlider*>(&o)) {
            s->SetMin(Num(d, "min", static_cast<float>(s->min())));
            s->SetMax(Num(d, "max", static_cast<float>(s->max())));
            s->SetWholeNumbers(Bool(d, "wholeNumbers", s->wholeNumbers()));
            s->SetValue(Num(d, "value", static_cast<float>(s->value())));
        } else if (auto* cb = dynamic_cast<GuiComboBox*>(&o)) {
            // The entries go in before the selected index, so that the index refers to the new
            // entries. Here "items" is a list of strings, and anything else in the array is
            // dropped; for a list the same key holds objects.
            if (d.contains("items")) cb->SetItems(Strings(d, "items"));
            if (d.contains("values")) cb->SetValues(Strings(d, "values"));
            cb->SetVisibleItemCount(Int(d, "visibleItemCount", cb->visibleItemCount()));
            if (d.contains("selectedIndex")) cb->SetSelectedIndex(Int(d, "selectedIndex", -1));
        } else if (auto* list = dynamic_cast<GuiList*>(&o)) {
            // The default item, layout, gaps and selection mode are all set before the entries are
            // added further down.
            if (const std::string* s = Str(d, "defaultItem")) list->SetDefaultItem(*s);
            if (const std::string* s = Str(d, "layout")) {
                const std::string lay = Lower(*s);
                list->SetLayout(lay == "row"              ? GuiListLayout::SingleRow
                                : lay == "flowhorizontal" ? GuiListLayout::FlowHorizontal
                                : lay == "flowvertical"   ? GuiListLayout::FlowVertical
                                                          : GuiListLayout::SingleColumn);
            }
            list->SetLineGap(Num(d, "lineGap", list->lineGap()));
            list->SetColumnGap(Num(d, "columnGap", list->columnGap()));
            list->SetColumnCount(Int(d, "columnCount", list->columnCount()));
            if (const std::string* s = Str(d, "selectionMode")) {
                const std::string m = Lower(*s);
                list->SetSelectionMode(m == "multiple" ? GuiSelectionMode::Multiple
                                       : m == "none"   ? GuiSelectionMode::None
                                                       : GuiSelectionMode::Single);
            }
            if (auto items = d.find("items"); items != d.end()) {
                for (const auto& entry : *items) {
                    if (!entry.is_object()) continue;
                    // Each entry gets its object from the list itself, then the same two steps as
                    // a child. An entry that is not an object or gets no item is skipped, so the
                    // entry's position in the array need not match its place in the list.
                    GuiObject* item =
                        list->AddItemFromPool(Str(entry, "url") ? *Str(entry, "url") : std::string());
                    if (!item) continue;
                    ApplyCommon(*item, entry);
                    // The item's name extends the text key, so an item "first" in the list
                    // "Common/Shop/offers" looks up "Common/Shop/offers/first". The name is read
                    // after ApplyCommon and so includes the entry's own "name".
                    ApplyKind(*item, entry, textKey + "/" + item->name_);
                }
            }
            // Virtual mode is turned on last, when the entries are in. False or a missing key does
            // not turn it off again.
            if (Bool(d, "virtual", false)) list->SetVirtual();
        } else if (auto* w = dynamic_cast<GuiWindow*>(&o)) {
            w->SetModal(Bool(d, "modal", w->modal()));
        }
    }

    GuiStage& stage_;
};

// ---- package front door ----

namespace {
// The vector belongs to the stage, so the functions below need the stage instance and see whatever
// packages it currently holds.
std::vector<std::unique_ptr<GuiPackage>>& Packages() {
    return GuiStage::Instance().packages();
}
}  // namespace

GuiPackage::~GuiPackage() = default;

// The path is given without its extension: "ui/common" reads "ui/common.json" from the packaged
// data. A path that is already loaded returns the existing package before any file is touched, so
// repeated calls are cheap but do not pick up a changed file.
GuiPackage* GuiPackage::AddPackage(std::string_view path) {
    for (auto& p : Packages()) {
        if (p->path_ == path) return p.get();
    }
    const auto file = Files::Packaged(std::string(path) + ".json");
    if (file.empty()) {
        EngineLog::Error("[GuiPackage]AddPackage: \"" + std::string(path) + "\" is not a packaged-data path");
        return nullptr;
    }
    auto text = Files::ReadText(file);
    if (!text) {
        EngineLog::Error("[GuiPackage]AddPackage: package \"" + std::string(path) + "\" not found (" +
                         std::string(path) + ".json)");
        return nullptr;
    }
    return AddPackageFromText(*text, std::string(path));
}

// Returns the loaded package for a known path without looking at the text. Otherwise the text is
// parsed first, since only then are its id and name known for the second check.
GuiPackage* GuiPackage::AddPackageFromText(std::string_view text, std::string path) {
    auto& packages = Packages();
    for (auto& p : packages) {
        if (p->path_ == path) return p.get();
    }
    auto pkg = Parse(text, path);
    if (!pkg) return nullptr;
    for (auto& p : packages) {
        // One match, id or name, is enough, because lookups by either must have a single answer.
        // The caller then gets the package that was loaded earlier, not null, and the new one is
        // dropped with a warning.
        if (p->id_ == pkg->id_ || p->name_ == pkg->name_) {
            EngineLog::Warning("[GuiPackage] " + path + ": package \"" + pkg->name_ + "\" (" + pkg->id_ +
                               ") is already loaded from " + p->path_);
            return p.get();
        }
    }
    // The vector holds owning pointers, so its growth moves the pointers and not the packages. A
    // GuiPackage* handed out earlier stays valid until that package is removed.
    packages.push_back(std::move(pkg));
    return packages.back().get();
}

GuiPackage* GuiPackage::GetByName(std::string_view name) {
    for (auto& p : Packages()) {
        if (p->name_ == name) return p.get();
    }
    return nullptr;
}

GuiPackage* GuiPackage::GetById(std::string_view id) {
    for (auto& p : Packages()) {
        if (p->id_ == id) return p.get();
    }
    return nullptr;
}

std::vector<GuiPackage*> GuiPackage::GetPackages() {
    std::vector<GuiPackage*> out;
    for (auto& p : Packages()) out.push_back(p.get());
    return out;
}

// Destroys the matching packages, so pointers to them from AddPackage or the lookups are invalid
// afterwards. Two packages can go at once, when the text is the name of one and the id of another.
// No match changes nothing.
void GuiPackage::RemovePackage(std::string_view nameOrId) {
    auto& packages = Packages();
    std::erase_if(packages, [&](const std::unique_ptr<GuiPackage>& p) {
        return p->name_ == nameOrId || p->id_ == nameOrId;
    });
}

void GuiPackage::RemoveAllPackages() {
    Packages().clear();
}

// The pointer refers to an item that the package shares in owning, so callers must not delete it.
// Null means that no item has this id.
const GuiPackageItem* GuiPackage::GetItem(std::string_view itemId) const {
    for (const auto& i : items_) {
        if (i->id == itemId) return i.get();
    }
    return nullptr;
}

const GuiPackageItem* GuiPackage::GetItemByName(std::string_view itemName) const {
    for (const auto& i : items_) {
        if (i->name == itemName) return i.get();
    }
    return nullptr;
}

// Takes the item's name, not its id. A null result has always been logged, either here or by the
// builder, and the object belongs to the stage.
GuiObject* GuiPackage::CreateObject(std::string_view itemName) {
    const GuiPackageItem* item = GetItemByName(itemName);
    if (!item) {
        EngineLog::Error("[GuiPackage]CreateObject: package \"" + name_ + "\" has no item \"" +
                         std::string(itemName) + "\"");
        return nullptr;
    }
    return GuiBuilder(GuiStage::Instance()).Create(*item);
}

GuiObject* GuiPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
    GuiPackage* pkg = GetByName(packageName);
    if (!pkg) {
        EngineLog::Error("[GuiPackage]CreateObject: package \"" + std::string(packageName) +
                         "\" is not loaded (item \"" + std::string(itemName) + "\")");
        return nullptr;
    }
    return pkg->CreateObject(itemName);
}

GuiObject* GuiPackage::CreateObjectFromURL(std::string_view url) {
    const GuiPackageItem* item = GetItemByURL(url);
    if (!item) {
        EngineLog::Error("[GuiPackage]CreateObjectFromURL: \"" + std::string(url) +
                         "\" names no item of a loaded package");
        return nullptr;
    }
    return GuiBuilder(GuiStage::Instance()).Create(*item);
}

// Gives the id form, which still names the item after it is renamed in the package file. An
// unknown package or item gives an empty string and no log entry.
std::string GuiPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
    GuiPackage* pkg = GetByName(packageName);
    const GuiPackageItem* item = pkg ? pkg->GetItemByName(itemName) : nullptr;
    return item ? item->url() : std::string();
}

const GuiPackageItem* GuiPackage::GetItemByURL(std::string_view url) {
    if (url.rfind("ui://", 0) != 0) return nullptr;
    url.remove_prefix(5);
    if (const size_t slash = url.find('/'); slash != std::string_view::npos) {
        GuiPackage* pkg = GetByName(url.substr(0, slash));
        return pkg ? pkg->GetItemByName(url.substr(slash + 1)) : nullptr;
    }
    for (auto& p : Packages()) {
        if (url.size() > p->id_.size() && url.substr(0, p->id_.size()) == p->id_) {
            if (const GuiPackageItem* item = p->GetItem(url.substr(p->id_.size()))) return item;
        }
    }
    return nullptr;
}

// Brings both forms to the id form, so two URLs for the same item compare equal. It works only
// while the package is loaded; otherwise the result is empty.
std::string GuiPackage::NormalizeURL(std::string_view url) {
    const GuiPackageItem* item = GetItemByURL(url);
    return item ? item->url() : std::string();
}

// ---- factory ----

void GuiObjectFactory::Register(std::string url, GuiCreator creator) {
    auto& creators = GuiStage::Instance().factory().creators;
    // Registering the same text again replaces the creator and keeps its place in the order. The
    // text is stored as given, without needing the package to be loaded, so the name form and the
    // id form of one item are two entries, and FromFactory takes the earlier one.
    for (auto& [key, c] : creators) {
        if (key == url) {
            c = std::move(creator);
            return;
        }
    }
    creators.emplace_back(std::move(url), std::move(creator));
}

// Matches the exact text only; an entry made under the other URL form of the same item stays.
void GuiObjectFactory::Unregister(std::string_view url) {
    std::erase_if(GuiStage::Instance().factory().creators, [&](const auto& e) { return e.first == url; });
}

// Wider than Unregister: it also finds an entry made under the other URL form, by normalising both
// sides. That needs the package to be loaded; without it only the exact text counts, and the empty
// test keeps two unresolved URLs from being taken as equal.
bool GuiObjectFactory::IsRegistered(std::string_view url) {
    const std::string normal = GuiPackage::NormalizeURL(url);
    for (const auto& [key, c] : GuiStage::Instance().factory().creators) {
        if (key == url) return true;
        if (!normal.empty() && GuiPackage::NormalizeURL(key) == normal) return true;
    }
    return false;
}

int GuiObjectFactory::registrationCount() {
    return static_cast<int>(GuiStage::Instance().factory().creators.size());
}

// Replaces any earlier hook, and an empty function turns it off. Build calls it for components
// made from items, nested ones included.
void GuiObjectFactory::SetConstructHook(std::function<void(GuiComponent&)> hook) {
    GuiStage::Instance().factory().constructHook = std::move(hook);
}

// Drops the creators and the hook together. Packages stay loaded, and objects created from now on
// use the classes named by their items' extensions.
void GuiObjectFactory::Clear() {
    auto& f = GuiStage::Instance().factory();
    f.creators.clear();
    f.constructHook = nullptr;
}

}  // namespace engine
