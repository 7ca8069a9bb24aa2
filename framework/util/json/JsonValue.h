#pragma once
// The JSON document model: a tree of null, boolean, number, text, array and
// object nodes, for code that handles JSON whose shape is not a record type
// (a server message's raw "data", a payload passed through unread).
//
// JsonValue owns a tree. JsonView reads a node inside one and JsonSlot writes
// one; both are small handles that stay valid while the owning JsonValue lives
// and the node's parent is not changed. Object members keep the order in which
// they were added or read, and that order is the order in which they are written.
//
// The JSON library itself stays inside JsonValue.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZendricCore {

enum class JsonKind { Null, Bool, Int, UInt, Double, String, Array, Object };

// "null", "a boolean", "an integer", "a number", "a text", "an array", "an object".
const char* JsonKindName(JsonKind kind);

class JsonValue;

// Reads one node. A default view (or the result of Find for a missing member)
// is absent: exists() is false and it reads as null.
class JsonView {
public:
    JsonView() = default;

    bool exists() const { return node_ != nullptr; }
    JsonKind kind() const;
    bool IsNull() const { return kind() == JsonKind::Null; }
    bool IsBool() const { return kind() == JsonKind::Bool; }
    bool IsNumber() const;
    bool IsString() const { return kind() == JsonKind::String; }
    bool IsArray() const { return kind() == JsonKind::Array; }
    bool IsObject() const { return kind() == JsonKind::Object; }

    std::optional<bool> GetBool() const;
    // An integer, or a number without a fraction, that fits the type.
    std::optional<int64_t> GetInt64() const;
    std::optional<uint64_t> GetUInt64() const;
    // Any number.
    std::optional<double> GetDouble() const;
    // The text inside the node.
    std::optional<std::string_view> GetString() const;

    // Elements of an array, members of an object; 0 for other nodes.
    size_t size() const;
    // The element of an array, or the value of an object's member, at a
    // position; absent when out of range.
    JsonView operator[](size_t index) const;
    // The name of an object's member at a position; empty otherwise.
    std::string_view KeyAt(size_t index) const;
    // A member of an object by name; absent when missing or not an object.
    JsonView Find(std::string_view name) const;
    // Find that tries position `cursor` first and moves it past the member it
    // finds: members read in the order they were written cost one comparison each.
    JsonView Find(std::string_view name, size_t& cursor) const;

    // JSON text: compact (no whitespace) or indented by two spaces.
    std::string Dump(bool indented = false) const;

protected:
    explicit JsonView(const void* node) : node_(node) {}
    const void* node_ = nullptr;

    friend class JsonSlot;
    friend class JsonValue;
    // Deep equality; an absent view equals null.
    friend bool operator==(JsonView a, JsonView b);
};

// Writes one node; setting it replaces what it held. Append and Add may move
// the earlier elements or members of the same node, so fill the slot they
// return before the next Append or Add on that node.
class JsonSlot {
public:
    void SetNull();
    void SetBool(bool value);
    void SetInt(int64_t value);
    void SetUInt(uint64_t value);
    // Finite numbers as numbers; NaN and infinities as the texts "NaN",
    // "Infinity" and "-Infinity".
    void SetDouble(double value);
    // The float's own shortest text (0.1f writes 0.1).
    void SetFloat(float value);
    void SetString(std::string_view value);
    void SetValue(JsonView value);  // a copy of the node (null when absent)
    void SetValue(JsonValue&& value);

    // Makes the node an empty array; `reserve` is a capacity hint.
    void SetArray(size_t reserve = 0);
    // A new null element at the end (a node that is no array becomes an empty one first).
    JsonSlot Append();
    // Makes the node an empty object; `reserve` is a capacity hint.
    void SetObject(size_t reserve = 0);
    // A new null member at the end, without looking for one of the same name
    // (a node that is no object becomes an empty one first).
    JsonSlot Add(std::string_view name);
    // The member of that name, added at the end when missing.
    JsonSlot Set(std::string_view name);

    JsonView view() const { return JsonView(node_); }

private:
    explicit JsonSlot(void* node) : node_(node) {}
    void* node_;

    friend class JsonValue;
};

// An owned tree; null until set. Copies are deep, moves are cheap (a moved-from
// value reads as null).
class JsonValue : public JsonView {
public:
    JsonValue() noexcept = default;
    ~JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;
    // A copy of the node (null when absent).
    explicit JsonValue(JsonView node);

    static JsonValue Object();
    static JsonValue Array();
    // Parses a JSON text (nesting up to kMaxDepth). Nothing when the text is not
    // valid JSON; the reason goes to *error.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    static constexpr int kMaxDepth = 128;

    JsonView view() const { return *this; }
    JsonSlot slot();

private:
    struct Node;
    struct NodeDeleter {
        void operator()(Node* node) const noexcept;
    };
    void Adopt(std::unique_ptr<Node, NodeDeleter> node);

    std::unique_ptr<Node, NodeDeleter> owned_;

    friend class JsonSlot;
};

}  // namespace ZendricCore
