#pragma once
// A text that is plain in memory and enciphered in its stored JSON form: a
// JSON string holding the platform channel's cipher text (ChannelStringCipher)
// of the value. For personal values kept in the local save data (an account id
// a player typed), which the key-value store file would otherwise hold in the
// clear.
//
// Writing: the empty text is written as "", anything else as its cipher text;
// a value the cipher refuses is written as "" with a logged error, never in the
// clear. Reading accepts null and "" (the empty text) and cipher text; a text
// that does not decipher reads as empty with a logged warning naming no value,
// so one bad member never costs the whole record.

#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct SealedText {
    std::string value;
    friend bool operator==(const SealedText&, const SealedText&) = default;
};

}  // namespace ProjectApp

namespace ZendricCore {

template <>
struct JsonTraits<ProjectApp::SealedText> {
    static void Write(JsonSlot out, const ProjectApp::SealedText& v, JsonWriteContext& ctx);
    static bool Read(JsonView in, ProjectApp::SealedText& v, JsonReadContext& ctx);
};

}  // namespace ZendricCore
