#include "framework/util/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/LimitedJson.h"

namespace ZendricCore {

namespace {

// An object's members, in the order they were added, with a hash index of
// positions by name once there are more than kIndexedFrom of them: finding a
// member by name (and so adding one during a parse, which first looks for the
// name) costs the same in an object of 100,000 members as in one of ten. Small
// objects, most of them, scan their few members and carry an empty index.
//
// It has the interface the JSON library asks of an object type (that of the
// library's own ordered map, whose lookups scan every member). The vector is a
// private base so that nothing changes the members behind the index's back;
// every change goes through a function here that keeps the index up to date.
// A name may be in an object more than once (Append adds without looking); the
// index then gives its first position, as a scan would, and knows that some
// name repeats so that callers needing every copy can tell.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMap : private std::vector<std::pair<const Key, T>, Allocator> {
public:
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using key_type = Key;
    using mapped_type = T;
    using key_compare = std::equal_to<>;
    using typename Container::allocator_type;
    using typename Container::const_iterator;
    using typename Container::const_pointer;
    using typename Container::const_reference;
    using typename Container::const_reverse_iterator;
    using typename Container::difference_type;
    using typename Container::iterator;
    using typename Container::pointer;
    using typename Container::reference;
    using typename Container::reverse_iterator;
    using typename Container::size_type;
    using typename Container::value_type;

    using Container::back;
    using Container::begin;
    using Container::capacity;
    using Container::cbegin;
    using Container::cend;
    using Container::crbegin;
    using Container::crend;
    using Container::empty;
    using Container::end;
    using Container::front;
    using Container::max_size;
    using Container::rbegin;
    using Container::rend;
    using Container::reserve;
    using Container::size;

    static constexpr size_t kIndexedFrom = 16;

    IndexedMap() noexcept(noexcept(Container())) = default;
    explicit IndexedMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container(alloc) {}
    template <class It>
    IndexedMap(It first, It last, const Allocator& alloc = Allocator()) : Container(alloc) {
        insert(first, last);
    }
    IndexedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : IndexedMap(init.begin(), init.end(), alloc) {}

    // The first member of that name.
    iterator find(std::string_view key) { return begin() + static_cast<difference_type>(Position(key)); }
    const_iterator find(std::string_view key) const {
        return begin() + static_cast<difference_type>(Position(key));
    }
    size_type count(std::string_view key) const { return Position(key) < size() ? 1 : 0; }

    T& at(std::string_view key) { return const_cast<T&>(std::as_const(*this).at(key)); }
    const T& at(std::string_view key) const {
        const size_t pos = Position(key);
        if (pos == size()) throw std::out_of_range("key not found");
        return Member(pos).second;
    }

    // The member of that name, added (null) at the end when missing.
    template <class K>
        requires std::is_convertible_v<const K&, std::string_view>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](std::string_view key) const { return at(key); }

    // Adds a member at the end unless one of that name is there.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        const size_t pos = Position(std::string_view(key));
        if (pos < size()) return {begin() + static_cast<difference_type>(pos), false};
        return {Append(std::forward<K>(key), std::forward<V>(value)), true};
    }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    // Adds a member at the end without looking for one of the same name.
    template <class K, class V>
    iterator Append(K&& key, V&& value) {
        Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
        Indexed(size() - 1);
        return std::prev(end());
    }

    // Whether some name is in the object more than once (only known, and only
    // needed, once the object is indexed; a small object answers true).
    bool MayRepeatNames() const { return slots_.empty() || repeats_; }

    size_type erase(std::string_view key) {
        const size_t pos = Position(key);
        if (pos == size()) return 0;
        erase(begin() + static_cast<difference_type>(pos));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        const auto offset = std::distance(begin(), first);
        const auto removed = std::distance(first, last);
        if (removed == 0) return first;
        // The members' names are const, so the later members are rebuilt in
        // place instead of assigned, as the library's own ordered map does.
        for (auto it = first; std::next(it, removed) != end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        for (difference_type i = 0; i < removed; ++i) Container::pop_back();
        Reindex();
        return begin() + offset;
    }
    void clear() noexcept {
        Container::clear();
        slots_.clear();
        repeats_ = false;
    }
    void swap(IndexedMap& other) noexcept {
        Container::swap(other);
        slots_.swap(other.slots_);
        std::swap(repeats_, other.repeats_);
    }

    // Members in order; the index is not compared.
    friend bool operator==(const IndexedMap& a, const IndexedMap& b) {
        return static_cast<const Container&>(a) == static_cast<const Container&>(b);
    }
    friend bool operator<(const IndexedMap& a, const IndexedMap& b) {
        return static_cast<const Container&>(a) < static_cast<const Container&>(b);
    }

private:
    // Open addressing with linear probing; a slot holds a position plus one
    // (0 is free). At most half the slots are used.
    const value_type& Member(size_t pos) const { return Container::operator[](pos); }
    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    // The first position of that name, or size() when missing.
    size_t Position(std::string_view key) const {
        const size_t n = size();
        if (slots_.empty()) {
            for (size_t i = 0; i < n; ++i) {
                if (Member(i).first == key) return i;
            }
            return n;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const size_t slot = slots_[s];
            if (slot == 0) return n;
            if (Member(slot - 1).first == key) return slot - 1;
        }
    }

    // Takes the member just added at `pos` into the index, building the index
    // when the object has just grown past kIndexedFrom.
    void Indexed(size_t pos) {
        if (slots_.empty()) {
            if (size() > kIndexedFrom) Reindex();
            return;
        }
        if (2 * size() > slots_.size()) {
            Reindex();
            return;
        }
        Place(pos);
    }

    void Place(size_t pos) {
        const std::string_view key = Member(pos).first;
        const size_t mask = slots_.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            size_t& slot = slots_[s];
            if (slot == 0) {
                slot = pos + 1;
                return;
            }
            if (Member(slot - 1).first == key) {
                repeats_ = true;  // the earlier position stays
                return;
            }
        }
    }

    void Reindex() {
        slots_.clear();
        repeats_ = false;
        if (size() <= kIndexedFrom) return;
        size_t slotCount = 64;
        while (slotCount < 4 * size()) slotCount *= 2;
        slots_.assign(slotCount, 0);
        for (size_t i = 0; i < size(); ++i) Place(i);
    }

    std::vector<size_t> slots_;
    bool repeats_ = false;
};

// Ordered objects: members are written in the order they were added.
using Json = nlohmann::basic_json<IndexedMap>;
using JsonObject = Json::object_t;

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
    const size_t start = cursor % n;
    const auto& next = *(begin + static_cast<std::ptrdiff_t>(start));
    if (next.first == name) {
        cursor = start + 1;
        return JsonView(&next.second);
    }
    if (!o->MayRepeatNames()) {
        // The name is there at most once, so the first copy is the one a scan
        // from the cursor would meet.
        const auto found = o->find(name);
        if (found == o->end()) return JsonView();
        cursor = static_cast<size_t>(found - begin) + 1;
        return JsonView(&found->second);
    }
    for (size_t k = 1; k < n; ++k) {
        const size_t i = (start + k) % n;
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
    if (reserve > 0) j.get_ptr<JsonObject*>()->reserve(reserve);
}

JsonSlot JsonSlot::Add(std::string_view name) {
    Json& j = Deref(node_);
    if (!j.is_object()) j = Json::object();
    return JsonSlot(&j.get_ptr<JsonObject*>()->Append(std::string(name), Json())->second);
}

JsonSlot JsonSlot::Set(std::string_view name) {
    Json& j = Deref(node_);
    if (auto* o = j.get_ptr<JsonObject*>()) {
        const auto found = o->find(name);
        if (found != o->end()) return JsonSlot(&found->second);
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
        engine::DepthLimitedBuilder<Json> builder(node->json, kMaxDepth);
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
