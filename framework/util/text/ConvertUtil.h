#pragma once
// Typed values from configuration and server texts, without ever failing:
// a text that is not a number of the asked type, or one outside its range,
// gives 0 (false for ToBool). Numbers are read in one syntax on every device,
// whatever its locale: white space around them (tab, line feed, vertical
// tab, form feed, carriage return, blank), an optional "+" or "-", ASCII
// digits, and for floating point an optional "." fraction and an "e"
// exponent. Thousands separators, hexadecimal, "NaN" and the infinities are
// not numbers here.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/util/text/StringUtil.h"

namespace ZendricCore::ConvertUtil {

float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
uint8_t ToByte(std::string_view text);
int8_t ToSByte(std::string_view text);
int16_t ToShort(std::string_view text);
uint16_t ToUShort(std::string_view text);
int32_t ToInt(std::string_view text);
uint32_t ToUInt(std::string_view text);
int64_t ToLong(std::string_view text);
uint64_t ToULong(std::string_view text);

// True exactly for "True", "true", "TRUE" and "1"; " true" and "yes" are false.
bool ToBool(std::string_view text);

// StringParseUtil's readers under their configuration names.
std::vector<std::string> ToList(std::string_view text);
std::vector<std::vector<std::string>> ToNestedList(std::string_view text);
std::optional<std::map<std::string, std::string>> ToDict(std::string_view text);

// A cell value of one of the type names below, or nothing (monostate).
using TypedValue = std::variant<std::monostate, std::string, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t,
                                uint32_t, int64_t, uint64_t, float, double>;

// The text converted by an exact, lower-case type name: "string" (the text
// itself), "bool", "byte", "sbyte", "short", "ushort", "int", "uint", "long",
// "ulong", "float", "double". Any other name, "Int" included, gives nothing.
TypedValue ConvertByTypeName(std::string_view text, std::string_view typeName);

using StringUtil::EndsWithOrdinal;
using StringUtil::EqualsOrdinal;
using StringUtil::StartsWithOrdinal;

}  // namespace ZendricCore::ConvertUtil
