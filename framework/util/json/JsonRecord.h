#pragma once
// Record types and their JSON form. A record lists its members once, in the
// order they are written, and that one list serves writing and reading:
//
//     struct Prefs {
//         int coin = 0;
//         std::string name;
//         static constexpr auto JsonFields =
//             std::make_tuple(ZendricCore::JsonField("coin", &Prefs::coin),
//                             ZendricCore::JsonField("name", &Prefs::name));
//     };
//
// or, when the JSON names are the member names, ZC_JSON_RECORD(Prefs, coin, name).
// A record derived from another lists ZendricCore::JsonBase<Base> first (the
// base's members are written first), or uses ZC_JSON_DERIVED_RECORD.
//
// Members may be: bool, integers of every width, float, double, std::string,
// enumerations (written as numbers), DateTime (the text "yyyy-MM-dd HH:mm:ss"),
// std::optional<T> and std::shared_ptr<T> (null when empty), std::vector<T>,
// std::map and std::unordered_map keyed by texts or integers (integer keys are
// written as their decimal texts), other records, and JsonValue (any JSON,
// passed through). Other types join by specialising JsonTraits.
//
// Reading: members the text lacks keep their values, members the record lacks
// are ignored, null empties an optional or pointer member and leaves a text,
// container or record member as it is.
// A value that does not fit its member (a text for a number, a fraction or an
// overflow for an integer, null for a number) fails the whole read with a
// message naming the member's path.
//
// This header does not include the JSON library; record headers include it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/json/DateTime.h"
#include "framework/util/json/JsonValue.h"

namespace ZendricCore {

// ---- declaring members ----

template <typename C, typename M>
struct JsonFieldDef {
    std::string_view name;
    M C::*member;
};

template <typename C, typename M>
constexpr JsonFieldDef<C, M> JsonField(std::string_view name, M C::*member) {
    return {name, member};
}

template <typename Base>
struct JsonBaseDef {};

// Stands for the members of a base record, in its place in the list.
template <typename Base>
inline constexpr JsonBaseDef<Base> JsonBase{};

template <typename T>
concept JsonRecordType = requires { std::tuple_size<std::remove_cvref_t<decltype(T::JsonFields)>>::value; };

// ---- contexts ----

class JsonWriteContext {
public:
    // Records nest this deep only through a cycle of shared pointers.
    static constexpr int kMaxDepth = 128;
    bool Enter() { return ++depth_ <= kMaxDepth; }
    void Leave() { --depth_; }
    bool tooDeepReported = false;

private:
    int depth_ = 0;
};

// Collects why a read failed and where: the failing value reports the reason,
// and each enclosing member, element or key adds itself on the way out.
class JsonReadContext {
public:
    // Records "expected <expected>, got <kind of got>"; returns false.
    bool Mismatch(const char* expected, JsonView got);
    // Records a reason; returns false.
    bool Fail(std::string reason);
    void AtMember(std::string_view name);
    void AtIndex(size_t index);
    void AtKey(std::string_view key);
    // "$.member[2]: expected an integer, got a text".
    std::string Message() const;

private:
    std::string reason_;
    std::string path_;
};

// ---- the mapping of each type ----

// Each specialisation has
//     static void Write(JsonSlot out, const T& value, JsonWriteContext& ctx);
//     static bool Read(JsonView in, T& value, JsonReadContext& ctx);
template <typename T>
struct JsonTraits;

namespace detail {
bool JsonReadBool(JsonView in, bool& out, JsonReadContext& ctx);
bool JsonReadSigned(JsonView in, int64_t& out, int64_t min, int64_t max, JsonReadContext& ctx);
bool JsonReadUnsigned(JsonView in, uint64_t& out, uint64_t max, JsonReadContext& ctx);
bool JsonReadDouble(JsonView in, double& out, JsonReadContext& ctx);
bool JsonReadFloat(JsonView in, float& out, JsonReadContext& ctx);
bool JsonReadString(JsonView in, std::string& out, JsonReadContext& ctx);
bool JsonReadDateTime(JsonView in, DateTime& out, JsonReadContext& ctx);
bool JsonParseSignedKey(std::string_view key, int64_t& out, int64_t min, int64_t max, JsonReadContext& ctx);
bool JsonParseUnsignedKey(std::string_view key, uint64_t& out, uint64_t max, JsonReadContext& ctx);
std::string JsonSignedKey(int64_t key);
std::string JsonUnsignedKey(uint64_t key);
// Writes null in place of a record nested past the limit and logs it once.
void JsonWriteTooDeep(JsonSlot out, JsonWriteContext& ctx);

template <typename T>
using Bare = std::remove_cvref_t<T>;
}  // namespace detail

template <>
struct JsonTraits<bool> {
    static void Write(JsonSlot out, bool v, JsonWriteContext&) { out.SetBool(v); }
    static bool Read(JsonView in, bool& v, JsonReadContext& ctx) { return detail::JsonReadBool(in, v, ctx); }
};

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonTraits<T> {
    static void Write(JsonSlot out, T v, JsonWriteContext&) {
        if constexpr (std::is_signed_v<T>) {
            out.SetInt(static_cast<int64_t>(v));
        } else {
            out.SetUInt(static_cast<uint64_t>(v));
        }
    }
    static bool Read(JsonView in, T& v, JsonReadContext& ctx) {
        if constexpr (std::is_signed_v<T>) {
            int64_t x = 0;
            if (!detail::JsonReadSigned(in, x, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx)) {
                return false;
            }
            v = static_cast<T>(x);
        } else {
            uint64_t x = 0;
            if (!detail::JsonReadUnsigned(in, x, std::numeric_limits<T>::max(), ctx)) return false;
            v = static_cast<T>(x);
        }
        return true;
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonTraits<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonSlot out, T v, JsonWriteContext& ctx) {
        JsonTraits<Underlying>::Write(out, static_cast<Underlying>(v), ctx);
    }
    static bool Read(JsonView in, T& v, JsonReadContext& ctx) {
        Underlying x{};
        if (!JsonTraits<Underlying>::Read(in, x, ctx)) return false;
        v = static_cast<T>(x);
        return true;
    }
};

template <>
struct JsonTraits<float> {
    static void Write(JsonSlot out, float v, JsonWriteContext&) { out.SetFloat(v); }
    static bool Read(JsonView in, float& v, JsonReadContext& ctx) { return detail::JsonReadFloat(in, v, ctx); }
};

template <>
struct JsonTraits<double> {
    static void Write(JsonSlot out, double v, JsonWriteContext&) { out.SetDouble(v); }
    static bool Read(JsonView in, double& v, JsonReadContext& ctx) { return detail::JsonReadDouble(in, v, ctx); }
};

template <>
struct JsonTraits<std::string> {
    static void Write(JsonSlot out, const std::string& v, JsonWriteContext&) { out.SetString(v); }
    static bool Read(JsonView in, std::string& v, JsonReadContext& ctx) { return detail::JsonReadString(in, v, ctx); }
};

template <>
struct JsonTraits<DateTime> {
    static void Write(JsonSlot out, const DateTime& v, JsonWriteContext&) { out.SetString(v.ToString()); }
    static bool Read(JsonView in, DateTime& v, JsonReadContext& ctx) { return detail::JsonReadDateTime(in, v, ctx); }
};

// Any JSON, kept as it is.
template <>
struct JsonTraits<JsonValue> {
    static void Write(JsonSlot out, const JsonValue& v, JsonWriteContext&) { out.SetValue(v.view()); }
    static bool Read(JsonView in, JsonValue& v, JsonReadContext&) {
        v = JsonValue(in);
        return true;
    }
};

// "No object": null.
template <>
struct JsonTraits<std::nullptr_t> {
    static void Write(JsonSlot out, std::nullptr_t, JsonWriteContext&) { out.SetNull(); }
    static bool Read(JsonView in, std::nullptr_t&, JsonReadContext& ctx) {
        return in.IsNull() || ctx.Mismatch("null", in);
    }
};

template <typename E>
struct JsonTraits<std::optional<E>> {
    static void Write(JsonSlot out, const std::optional<E>& v, JsonWriteContext& ctx) {
        if (v) {
            JsonTraits<E>::Write(out, *v, ctx);
        } else {
            out.SetNull();
        }
    }
    static bool Read(JsonView in, std::optional<E>& v, JsonReadContext& ctx) {
        if (in.IsNull()) {
            v.reset();
            return true;
        }
        E e{};
        if (!JsonTraits<E>::Read(in, e, ctx)) return false;
        v = std::move(e);
        return true;
    }
};

template <typename E>
struct JsonTraits<std::shared_ptr<E>> {
    static void Write(JsonSlot out, const std::shared_ptr<E>& v, JsonWriteContext& ctx) {
        if (v) {
            JsonTraits<std::remove_const_t<E>>::Write(out, *v, ctx);
        } else {
            out.SetNull();
        }
    }
    static bool Read(JsonView in, std::shared_ptr<E>& v, JsonReadContext& ctx) {
        if (in.IsNull()) {
            v.reset();
            return true;
        }
        auto e = std::make_shared<std::remove_const_t<E>>();
        if (!JsonTraits<std::remove_const_t<E>>::Read(in, *e, ctx)) return false;
        v = std::move(e);
        return true;
    }
};

template <typename E, typename A>
struct JsonTraits<std::vector<E, A>> {
    static void Write(JsonSlot out, const std::vector<E, A>& v, JsonWriteContext& ctx) {
        out.SetArray(v.size());
        for (const auto& e : v) JsonTraits<E>::Write(out.Append(), e, ctx);
    }
    static bool Read(JsonView in, std::vector<E, A>& v, JsonReadContext& ctx) {
        if (in.IsNull()) return true;
        if (!in.IsArray()) return ctx.Mismatch("an array", in);
        std::vector<E, A> result;
        const size_t n = in.size();
        result.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            E e{};
            if (!JsonTraits<E>::Read(in[i], e, ctx)) {
                ctx.AtIndex(i);
                return false;
            }
            result.push_back(std::move(e));
        }
        v = std::move(result);
        return true;
    }
};

// Map keys: texts, or integers written as their decimal texts.
template <typename K>
struct JsonMapKey;

template <>
struct JsonMapKey<std::string> {
    static std::string_view Text(const std::string& k) { return k; }
    static bool Parse(std::string_view text, std::string& k, JsonReadContext&) {
        k.assign(text);
        return true;
    }
};

template <typename K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct JsonMapKey<K> {
    static std::string Text(K k) {
        if constexpr (std::is_signed_v<K>) {
            return detail::JsonSignedKey(k);
        } else {
            return detail::JsonUnsignedKey(k);
        }
    }
    static bool Parse(std::string_view text, K& k, JsonReadContext& ctx) {
        if constexpr (std::is_signed_v<K>) {
            int64_t x = 0;
            if (!detail::JsonParseSignedKey(text, x, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(),
                                            ctx)) {
                return false;
            }
            k = static_cast<K>(x);
        } else {
            uint64_t x = 0;
            if (!detail::JsonParseUnsignedKey(text, x, std::numeric_limits<K>::max(), ctx)) return false;
            k = static_cast<K>(x);
        }
        return true;
    }
};

namespace detail {
template <typename Map>
struct JsonMapTraits {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Write(JsonSlot out, const Map& m, JsonWriteContext& ctx) {
        out.SetObject(m.size());
        for (const auto& [k, v] : m) JsonTraits<Mapped>::Write(out.Add(JsonMapKey<Key>::Text(k)), v, ctx);
    }
    static bool Read(JsonView in, Map& m, JsonReadContext& ctx) {
        if (in.IsNull()) return true;
        if (!in.IsObject()) return ctx.Mismatch("an object", in);
        Map result;
        const size_t n = in.size();
        for (size_t i = 0; i < n; ++i) {
            const std::string_view text = in.KeyAt(i);
            Key k{};
            Mapped v{};
            if (!JsonMapKey<Key>::Parse(text, k, ctx) || !JsonTraits<Mapped>::Read(in[i], v, ctx)) {
                ctx.AtKey(text);
                return false;
            }
            result.insert_or_assign(std::move(k), std::move(v));
        }
        m = std::move(result);
        return true;
    }
};
}  // namespace detail

template <typename K, typename V, typename C, typename A>
struct JsonTraits<std::map<K, V, C, A>> : detail::JsonMapTraits<std::map<K, V, C, A>> {};

template <typename K, typename V, typename H, typename E, typename A>
struct JsonTraits<std::unordered_map<K, V, H, E, A>> : detail::JsonMapTraits<std::unordered_map<K, V, H, E, A>> {};

// ---- records ----

namespace detail {
template <typename T, typename Fields>
void WriteJsonFields(JsonSlot out, const T& v, const Fields& fields, JsonWriteContext& ctx);
template <typename T, typename Fields>
bool ReadJsonFields(JsonView in, T& v, const Fields& fields, size_t& cursor, JsonReadContext& ctx);

template <typename T, typename C, typename M>
void WriteJsonField(JsonSlot out, const T& v, const JsonFieldDef<C, M>& f, JsonWriteContext& ctx) {
    JsonTraits<M>::Write(out.Add(f.name), v.*f.member, ctx);
}
template <typename T, typename B>
void WriteJsonField(JsonSlot out, const T& v, const JsonBaseDef<B>&, JsonWriteContext& ctx) {
    static_assert(std::is_base_of_v<B, T>, "JsonBase<B> names a base of the record");
    WriteJsonFields(out, static_cast<const B&>(v), B::JsonFields, ctx);
}

template <typename T, typename C, typename M>
bool ReadJsonField(JsonView in, T& v, const JsonFieldDef<C, M>& f, size_t& cursor, JsonReadContext& ctx) {
    const JsonView m = in.Find(f.name, cursor);
    if (!m.exists() || JsonTraits<M>::Read(m, v.*f.member, ctx)) return true;
    ctx.AtMember(f.name);
    return false;
}
template <typename T, typename B>
bool ReadJsonField(JsonView in, T& v, const JsonBaseDef<B>&, size_t& cursor, JsonReadContext& ctx) {
    static_assert(std::is_base_of_v<B, T>, "JsonBase<B> names a base of the record");
    return ReadJsonFields(in, static_cast<B&>(v), B::JsonFields, cursor, ctx);
}

template <typename T, typename Fields>
void WriteJsonFields(JsonSlot out, const T& v, const Fields& fields, JsonWriteContext& ctx) {
    std::apply([&](const auto&... f) { (WriteJsonField(out, v, f, ctx), ...); }, fields);
}
template <typename T, typename Fields>
bool ReadJsonFields(JsonView in, T& v, const Fields& fields, size_t& cursor, JsonReadContext& ctx) {
    return std::apply([&](const auto&... f) { return (ReadJsonField(in, v, f, cursor, ctx) && ...); }, fields);
}
}  // namespace detail

template <typename T>
    requires JsonRecordType<T>
struct JsonTraits<T> {
    static void Write(JsonSlot out, const T& v, JsonWriteContext& ctx) {
        if (ctx.Enter()) {
            out.SetObject(std::tuple_size_v<std::remove_cvref_t<decltype(T::JsonFields)>>);
            detail::WriteJsonFields(out, v, T::JsonFields, ctx);
        } else {
            detail::JsonWriteTooDeep(out, ctx);
        }
        ctx.Leave();
    }
    static bool Read(JsonView in, T& v, JsonReadContext& ctx) {
        if (in.IsNull()) return true;
        if (!in.IsObject()) return ctx.Mismatch("an object", in);
        size_t cursor = 0;
        return detail::ReadJsonFields(in, v, T::JsonFields, cursor, ctx);
    }
};

}  // namespace ZendricCore

// ---- declaring members by name ----

// ZC_JSON_FIELD_LIST(Type, a, b) gives JsonField("a", &Type::a), JsonField("b", &Type::b)
// (up to 256 members).
#define ZC_JSON_FIELD_LIST(Type, ...) __VA_OPT__(ZC_JSON_EXPAND(ZC_JSON_FIELD_STEP(Type, __VA_ARGS__)))
// The member list of a record whose JSON names are its member names.
#define ZC_JSON_RECORD(Type, ...) \
    static constexpr auto JsonFields = std::make_tuple(ZC_JSON_FIELD_LIST(Type, __VA_ARGS__))
// The same for a record derived from another record: the base's members first.
#define ZC_JSON_DERIVED_RECORD(Type, Base, ...)                                        \
    static constexpr auto JsonFields = std::make_tuple(::ZendricCore::JsonBase<Base> \
                                                           __VA_OPT__(, ZC_JSON_FIELD_LIST(Type, __VA_ARGS__)))

#define ZC_JSON_FIELD_STEP(Type, member, ...) \
    ::ZendricCore::JsonField(#member, &Type::member) __VA_OPT__(, ZC_JSON_FIELD_AGAIN ZC_JSON_PARENS(Type, __VA_ARGS__))
#define ZC_JSON_FIELD_AGAIN() ZC_JSON_FIELD_STEP
#define ZC_JSON_PARENS ()
#define ZC_JSON_EXPAND(...) ZC_JSON_EXPAND4(ZC_JSON_EXPAND4(ZC_JSON_EXPAND4(ZC_JSON_EXPAND4(__VA_ARGS__))))
#define ZC_JSON_EXPAND4(...) ZC_JSON_EXPAND3(ZC_JSON_EXPAND3(ZC_JSON_EXPAND3(ZC_JSON_EXPAND3(__VA_ARGS__))))
#define ZC_JSON_EXPAND3(...) ZC_JSON_EXPAND2(ZC_JSON_EXPAND2(ZC_JSON_EXPAND2(ZC_JSON_EXPAND2(__VA_ARGS__))))
#define ZC_JSON_EXPAND2(...) ZC_JSON_EXPAND1(ZC_JSON_EXPAND1(ZC_JSON_EXPAND1(ZC_JSON_EXPAND1(__VA_ARGS__))))
#define ZC_JSON_EXPAND1(...) __VA_ARGS__
