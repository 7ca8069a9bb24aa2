#include "framework/util/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace ZendricCore {

namespace {

// Ordered objects: members are written in the order they were added.
using Json = nlohmann::ordered_json;
using JsonObject = Json::object_t;
using JsonMembers = JsonObject::Container;

const Json& NullJson() {
    static const Json null;
    return null;
}

const Json& Deref(const void* p) { return p ? *static_cast<const Json*>(p) : NullJson(); }
Json& Deref(void* p) { return *static_cast<Json*>(p); }

std::string DumpJson(const Json& j, bool indented) {
    // Text that is not valid UTF-8 is written with replacement characters
    // instead of failing the whole document.
    return j.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The deepest nesting of arrays and objects in a text, outside strings; stops
// counting once past `limit`. Only a text that fails to parse is scanned: in
// one that parses, the parser's own depth is the same count.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The document builder Json::parse itself uses, so the tree is the one it
// gives, stopping the parse at the first array or object that opens deeper
// than `limit`: the limit costs a counter instead of a pass over the text.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    DepthLimitedBuilder(Json& root, int limit) : Builder(root), limit_(limit) {}

    bool start_object(std::size_t n) { return ++depth_ <= limit_ && Builder::start_object(n); }
    bool end_object() {
        --depth_;
        return Builder::end_object();
    }
    bool start_array(std::size_t n) { return ++depth_ <= limit_ && Builder::start_array(n); }
    bool end_array() {
        --depth_;
        return Builder::end_array();
    }

private:
    int depth_ = 0;
    const int limit_;
};

std::string TooDeepText(int limit) { return "nesting deeper than " + std::to_string(limit) + " levels"; }

// The library's message without its "[json.exception...] " prefix and without
// the echo of the text last read (stored values may be secrets).
std::string ParseErrorText(const char* what) {
    std::string_view msg(what);
    if (!msg.empty() && msg.front() == '[') {
        const size_t close = msg.find("] ");
        if (close != std::string_view::npos) msg.remove_prefix(close + 2);
    }
    const size_t echo = msg.find("; last read:");
    if (echo != std::string_view::npos) msg = msg.substr(0, echo);
    return std::string(msg);
}

}  // namespace

struct JsonValue::Node {
    Json json;
};

const char* JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null: return "null";
        case JsonKind::Bool: return "a boolean";
        case JsonKind::Int:
        case JsonKind::UInt: return "an integer";
        case JsonKind::Double: return "a number";
        case JsonKind::String: return "a text";
        case JsonKind::Array: return "an array";
        case JsonKind::Object: return "an object";
    }
    return "an unknown value";
}

// ---- JsonView ----

JsonKind JsonView::kind() const {
    switch (Deref(node_).type()) {
        case Json::value_t::boolean: return JsonKind::Bool;
        case Json::value_t::number_integer: return JsonKind::Int;
        case Json::value_t::number_unsigned: return JsonKind::UInt;
        case Json::value_t::number_float: return JsonKind::Double;
        case Json::value_t::string: return JsonKind::String;
        case Json::value_t::array: return JsonKind::Array;
        case Json::value_t::object: return JsonKind::Object;
        default: return JsonKind::Null;
    }
}

bool JsonView::IsNumber() const { return Deref(node_).is_number(); }

std::optional<bool> JsonView::GetBool() const {
    const Json& j = Deref(node_);
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

std::optional<int64_t> JsonView::GetInt64() const {
    const Json& j = Deref(node_);
    // The unsigned case first: the library hands out its signed integer for
    // unsigned nodes too.
    if (const auto* u = j.get_ptr<const Json::number_unsigned_t*>()) {
        if (*u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(*u);
    }
    if (const auto* i = j.get_ptr<const Json::number_integer_t*>()) return *i;
    if (const auto* d = j.get_ptr<const Json::number_float_t*>()) {
        // [-2^63, 2^63) holds exactly the doubles that convert without overflow.
        if (std::trunc(*d) != *d || *d < -9223372036854775808.0 || *d >= 9223372036854775808.0) return std::nullopt;
        return static_cast<int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<uint64_t> JsonView::GetUInt64() const {
    const Json& j = Deref(node_);
    if (const auto* u = j.get_ptr<const Json::number_unsigned_t*>()) return *u;
    if (const auto* i = j.get_ptr<const Json::number_integer_t*>()) {
        if (*i < 0) return std::nullopt;
        return static_cast<uint64_t>(*i);
    }
    if (const auto* d = j.get_ptr<const Json::number_float_t*>()) {
        if (std::trunc(*d) != *d || *d < 0 || *d >= 18446744073709551616.0) return std::nullopt;
        return static_cast<uint64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> JsonView::GetDouble() const {
    const Json& j = Deref(node_);
    if (!j.is_number()) return std::nullopt;
    return j.get<double>();
}

std::optional<std::string_view> JsonView::GetString() const {
    const auto* s = Deref(node_).get_ptr<const Json::string_t*>();
    if (!s) return std::nullopt;
    return std::string_view(*s);
}

size_t JsonView::size() const {
    const Json& j = Deref(node_);
    return j.is_array() || j.is_object() ? j.size() : 0;
}

JsonView JsonView::operator[](size_t index) const {
    const Json& j = Deref(node_);
    if (const auto* a = j.get_ptr<const Json::array_t*>()) {
        return index < a->size() ? JsonView(&(*a)[index]) : JsonView();
    }
    if (const auto* o = j.get_ptr<const JsonObject*>()) {
        return index < o->size() ? JsonView(&(o->begin() + static_cast<std::ptrdiff_t>(index))->second) : JsonView();
    }
    return JsonView();
}

std::string_view JsonView::KeyAt(size_t index) const {
    const auto* o = Deref(node_).get_ptr<const JsonObject*>();
    if (!o || index >= o->size()) return {};
    return (o->begin() + static_cast<std::ptrdiff_t>(index))->first;
}

JsonView JsonView::Find(std::string_view name) const {
    size_t cursor = 0;
    return Find(name, cursor);
}

JsonView JsonView::Find(std::string_view name, size_t& cursor) const {
    const auto* o = Deref(node_).get_ptr<const JsonObject*>();
    if (!o) return JsonView();
    const size_t n = o->size();
    if (n == 0) return JsonView();
    const auto begin = o->begin();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (cursor + k) % n;
        const auto& member = *(begin + static_cast<std::ptrdiff_t>(i));
        if (member.first == name) {
            cursor = i + 1;
            return JsonView(&member.second);
        }
    }
    return JsonView();
}

std::string JsonView::Dump(bool indented) const { return DumpJson(Deref(node_), indented); }

bool operator==(JsonView a, JsonView b) { return Deref(a.node_) == Deref(b.node_); }

// ---- JsonSlot ----

void JsonSlot::SetNull() { Deref(node_) = nullptr; }
void JsonSlot::SetBool(bool value) { Deref(node_) = value; }
void JsonSlot::SetInt(int64_t value) { Deref(node_) = value; }
void JsonSlot::SetUInt(uint64_t value) { Deref(node_) = value; }

void JsonSlot::SetDouble(double value) {
    if (std::isnan(value)) {
        Deref(node_) = "NaN";
    } else if (std::isinf(value)) {
        Deref(node_) = value > 0 ? "Infinity" : "-Infinity";
    } else {
        Deref(node_) = value;
    }
}

void JsonSlot::SetFloat(float value) {
    if (!std::isfinite(value)) {
        SetDouble(value);
        return;
    }
    // The double nearest to the float's shortest text, so that the writer's
    // shortest form of that double is the float's own text.
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double d = value;
    (void)std::from_chars(buf, written.ptr, d);
    Deref(node_) = d;
}

void JsonSlot::SetString(std::string_view value) { Deref(node_) = std::string(value); }

void JsonSlot::SetValue(JsonView value) {
    Json copy = Deref(value.node_);  // copied first: the source may lie inside this node
    Deref(node_) = std::move(copy);
}

void JsonSlot::SetValue(JsonValue&& value) {
    if (!value.owned_) {
        SetNull();
        return;
    }
    Json moved = std::move(value.owned_->json);
    value = JsonValue();
    Deref(node_) = std::move(moved);
}

void JsonSlot::SetArray(size_t reserve) {
    Json& j = Deref(node_);
    j = Json::array();
    if (reserve > 0) j.get_ptr<Json::array_t*>()->reserve(reserve);
}

JsonSlot JsonSlot::Append() {
    Json& j = Deref(node_);
    if (!j.is_array()) j = Json::array();
    auto& a = *j.get_ptr<Json::array_t*>();
    a.emplace_back();
    return JsonSlot(&a.back());
}

void JsonSlot::SetObject(size_t reserve) {
    Json& j = Deref(node_);
    j = Json::object();
    if (reserve > 0) static_cast<JsonMembers&>(*j.get_ptr<JsonObject*>()).reserve(reserve);
}

JsonSlot JsonSlot::Add(std::string_view name) {
    Json& j = Deref(node_);
    if (!j.is_object()) j = Json::object();
    auto& members = static_cast<JsonMembers&>(*j.get_ptr<JsonObject*>());
    members.emplace_back(std::string(name), Json());
    return JsonSlot(&members.back().second);
}

JsonSlot JsonSlot::Set(std::string_view name) {
    Json& j = Deref(node_);
    if (j.is_object()) {
        for (auto& member : static_cast<JsonMembers&>(*j.get_ptr<JsonObject*>())) {
            if (member.first == name) return JsonSlot(&member.second);
        }
    }
    return Add(name);
}

// ---- JsonValue ----

void JsonValue::NodeDeleter::operator()(Node* node) const noexcept { delete node; }

JsonValue::~JsonValue() = default;

void JsonValue::Adopt(std::unique_ptr<Node, NodeDeleter> node) {
    owned_ = std::move(node);
    node_ = owned_ ? &owned_->json : nullptr;
}

JsonValue::JsonValue(const JsonValue& other) : JsonView() {
    if (other.owned_) Adopt(std::unique_ptr<Node, NodeDeleter>(new Node{other.owned_->json}));
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *this = JsonValue(other);
    return *this;
}

JsonValue::JsonValue(JsonValue&& other) noexcept : JsonView() {
    Adopt(std::move(other.owned_));
    other.node_ = nullptr;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this != &other) {
        Adopt(std::move(other.owned_));
        other.node_ = nullptr;
    }
    return *this;
}

JsonValue::JsonValue(JsonView node) : JsonView() {
    if (node.exists()) Adopt(std::unique_ptr<Node, NodeDeleter>(new Node{Deref(node.node_)}));
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.Adopt(std::unique_ptr<Node, NodeDeleter>(new Node{Json::object()}));
    return v;
}

JsonValue JsonValue::Array() {
    JsonValue v;
    v.Adopt(std::unique_ptr<Node, NodeDeleter>(new Node{Json::array()}));
    return v;
}

JsonSlot JsonValue::slot() {
    if (!owned_) Adopt(std::unique_ptr<Node, NodeDeleter>(new Node{}));
    return JsonSlot(&owned_->json);
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    std::unique_ptr<Node, NodeDeleter> node(new Node{});
    try {
        // The builder is the only one to stop the parse; syntax errors throw.
        DepthLimitedBuilder builder(node->json, kMaxDepth);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            if (error) *error = TooDeepText(kMaxDepth);
            return std::nullopt;
        }
    } catch (const Json::exception& e) {
        // A text nested too deep is refused as such wherever its syntax breaks.
        if (error) {
            *error = NestingDepth(text, kMaxDepth) > kMaxDepth ? TooDeepText(kMaxDepth)
                                                               : ParseErrorText(e.what());
        }
        return std::nullopt;
    }
    if (error) error->clear();
    JsonValue v;
    v.Adopt(std::move(node));
    return v;
}

}  // namespace ZendricCore
