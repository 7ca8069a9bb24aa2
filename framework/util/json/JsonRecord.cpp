/*
 * Holds the part of the record mapping that needs no templates. The JsonTraits readers call in
 * with 64-bit variables and the limits of the member's own type, and narrow the value only after
 * success. A failing reader records its reason in JsonReadContext and returns false; the callers
 * then add their place to the path while returning, so the message can name the exact spot.
 */
#include "framework/util/json/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

// ---- JsonReadContext ----

bool JsonReadContext::Mismatch(const char* expected, JsonView got) {
    return Fail(std::string("expected ") + expected + ", got " + JsonKindName(got.kind()));
}

// The failing value is the innermost point, so the path restarts empty here and grows outwards.
bool JsonReadContext::Fail(std::string reason) {
    reason_ = std::move(reason);
    path_.clear();
    return false;
}

// Each step goes in front, as the callers report from the inside out. A failure at element 2 of
// member `list` gives "[2]", then ".list[2]", and Message puts "$" before it.
void JsonReadContext::AtMember(std::string_view name) { path_.insert(0, "." + std::string(name)); }

void JsonReadContext::AtIndex(size_t index) { path_.insert(0, "[" + ToText(static_cast<uint64_t>(index)) + "]"); }

void JsonReadContext::AtKey(std::string_view key) { path_.insert(0, "[\"" + std::string(key) + "\"]"); }

std::string JsonReadContext::Message() const { return "$" + path_ + ": " + reason_; }

namespace detail {

namespace {
// The texts that stand for the floating values JSON numbers cannot hold.
bool NonFiniteFromText(JsonView in, double& out) {
    // The spelling must match exactly, including case; for other texts `out` keeps its value.
    const auto text = in.GetString();
    if (!text) return false;
    if (*text == "NaN") {
        out = std::nan("");
    } else if (*text == "Infinity") {
        out = HUGE_VAL;
    } else if (*text == "-Infinity") {
        out = -HUGE_VAL;
    } else {
        return false;
    }
    return true;
}

std::string RangeText(int64_t min, int64_t max) { return "[" + ToText(min) + ", " + ToText(max) + "]"; }
std::string RangeText(uint64_t max) { return "[0, " + ToText(max) + "]"; }
}  // namespace

bool JsonReadBool(JsonView in, bool& out, JsonReadContext& ctx) {
    const auto b = in.GetBool();
    if (!b) return ctx.Mismatch("a boolean", in);
    out = *b;
    return true;
}

bool JsonReadSigned(JsonView in, int64_t& out, int64_t min, int64_t max, JsonReadContext& ctx) {
    if (!in.IsNumber()) return ctx.Mismatch("an integer", in);
    const auto v = in.GetInt64();
    if (!v) {
        // The read has already failed here, and the double only selects the message: 1.5 differs
        // from its truncated value and is reported as a fraction, while 1e300 is reported as out
        // of range.
        const double d = in.GetDouble().value_or(0);
        if (in.kind() == JsonKind::Double && std::trunc(d) != d) {
            return ctx.Fail("expected an integer, got a number with a fraction");
        }
        return ctx.Fail("integer out of range " + RangeText(min, max));
    }
    // Applies the member's own limits: 200 fits int64_t but is refused for an int8_t member, whose
    // range is [-128, 127].
    if (*v < min || *v > max) return ctx.Fail("integer out of range " + RangeText(min, max));
    out = *v;
    return true;
}

bool JsonReadUnsigned(JsonView in, uint64_t& out, uint64_t max, JsonReadContext& ctx) {
    if (!in.IsNumber()) return ctx.Mismatch("an integer", in);
    const auto v = in.GetUInt64();
    if (!v) {
        const double d = in.GetDouble().value_or(0);
        if (in.kind() == JsonKind::Double && std::trunc(d) != d) {
            return ctx.Fail("expected an integer, got a number with a fraction");
        }
        return ctx.Fail("integer out of range " + RangeText(max));
    }
    // Only the upper limit needs a test, as a uint64_t cannot be negative.
    if (*v > max) return ctx.Fail("integer out of range " + RangeText(max));
    out = *v;
    return true;
}

bool JsonReadDouble(JsonView in, double& out, JsonReadContext& ctx) {
    if (const auto d = in.GetDouble()) {
        out = *d;
        return true;
    }
    if (NonFiniteFromText(in, out)) return true;
    return ctx.Mismatch("a number", in);
}

// Narrows by way of a double. 3.4e38 passes and 3.5e38 is refused, instead of silently becoming
// infinity. Infinities and NaN that were given as texts skip the range test and carry over.
bool JsonReadFloat(JsonView in, float& out, JsonReadContext& ctx) {
    double d = 0;
    if (!JsonReadDouble(in, d, ctx)) return false;
    // From 2^128 - 2^103 on, a double rounds to a float infinity.
    if (std::isfinite(d) && std::fabs(d) >= 0x1.ffffffp+127) {
        return ctx.Fail("number out of the range of a float");
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonReadString(JsonView in, std::string& out, JsonReadContext& ctx) {
    // Null counts as success and leaves the member's text as it was.
    if (in.IsNull()) return true;
    const auto s = in.GetString();
    if (!s) return ctx.Mismatch("a text", in);
    out.assign(*s);
    return true;
}

bool JsonReadDateTime(JsonView in, DateTime& out, JsonReadContext& ctx) {
    const auto s = in.GetString();
    if (!s) return ctx.Mismatch("a date-time text", in);
    const auto d = DateTime::Parse(*s);
    if (!d) return ctx.Fail("expected a date-time text \"yyyy-MM-dd HH:mm:ss\"");
    out = *d;
    return true;
}

bool JsonParseSignedKey(std::string_view key, int64_t& out, int64_t min, int64_t max, JsonReadContext& ctx) {
    int64_t v = 0;
    const auto r = std::from_chars(key.data(), key.data() + key.size(), v);
    // Tested first because from_chars leaves v unchanged on overflow, so a key of twenty nines
    // would otherwise be reported as no integer at all.
    if (r.ec == std::errc::result_out_of_range) return ctx.Fail("integer key out of range " + RangeText(min, max));
    // from_chars stops at the first character that does not belong, so "12x" yields 12 with r.ptr
    // at the x; comparing with the end refuses it. Leading spaces and a plus sign are refused too,
    // while "007" reads as 7.
    if (r.ec != std::errc() || r.ptr != key.data() + key.size() || key.empty()) {
        return ctx.Fail("expected an integer key");
    }
    if (v < min || v > max) return ctx.Fail("integer key out of range " + RangeText(min, max));
    out = v;
    return true;
}

bool JsonParseUnsignedKey(std::string_view key, uint64_t& out, uint64_t max, JsonReadContext& ctx) {
    uint64_t v = 0;
    const auto r = std::from_chars(key.data(), key.data() + key.size(), v);
    if (r.ec == std::errc::result_out_of_range) return ctx.Fail("integer key out of range " + RangeText(max));
    // For an unsigned type from_chars takes no minus sign, so "-1" ends here and not in the range
    // message.
    if (r.ec != std::errc() || r.ptr != key.data() + key.size() || key.empty()) {
        return ctx.Fail("expected an unsigned integer key");
    }
    if (v > max) return ctx.Fail("integer key out of range " + RangeText(max));
    out = v;
    return true;
}

std::string JsonSignedKey(int64_t key) { return ToText(key); }
std::string JsonUnsignedKey(uint64_t key) { return ToText(key); }

void JsonWriteTooDeep(JsonSlot out, JsonWriteContext& ctx) {
    // Set before the early return, so every record past the limit becomes null even though only
    // the first is logged. The flag lives in the context, so each write with a new context can
    // report once. Records at depths 1 to 128 are written; one at 129 arrives here.
    out.SetNull();
    if (ctx.tooDeepReported) return;
    ctx.tooDeepReported = true;
    LogUtil::LogErrorFormat("[JsonUtil]Records nested deeper than {0} levels (a cycle of shared pointers?); "
                            "the deeper ones are written as null",
                            JsonWriteContext::kMaxDepth);
}

}  // namespace detail
}  // namespace ZendricCore
