#pragma once
// The common form of the game's text tables (analytics event names, sound clip
// names, task type keys and the like).
//
// A table is a struct whose texts are listed once, in an X-macro list, from
// which the named constants and the ordered list are both generated, so the
// two cannot drift apart. The list is a macro of one parameter, NAME, one entry
// per line (each line ending in the usual continuation backslash):
//
//   #define QX_MY_NAMES(NAME)
//       NAME(First, "first_text")
//       NAME(Second, "second_text")
//
//   struct MyNames {
//       QX_NAME_TABLE(QX_MY_NAMES)
//   };
//
// Each table then offers:
//   First, Second, ...     the texts as constants (const char*)
//   names, count           the texts in declaration order
//   Contains(text)         whether the text is one of the table's
//   IndexOf(text)          the position of its first occurrence, or nothing
// Texts are keys that stored data, analytics and screens rely on; they are
// written exactly as those expect them, odd spellings included. Whether texts
// may repeat is the table's own rule: a table whose texts are unique states it
// with static_assert(NamesAreUnique(names)).
// Comments inside a list must use /* */, since a // comment would swallow the
// line continuation.
//
// Tables of classes registered under their own class names (modules, protocol
// messages) add QX_NAME_TABLE_SELF_NAMED(NameList), which fails to compile when
// a text is not exactly its member's name; the registrations then expand the
// same list with the member as the class.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ProjectApp {

template <std::size_t N>
constexpr std::optional<std::size_t> IndexOfName(const std::array<const char*, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) return i;
    }
    return std::nullopt;
}

template <std::size_t N>
constexpr bool NamesAreUnique(const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (std::string_view(names[i]) == names[j]) return false;
        }
    }
    return true;
}

}  // namespace ProjectApp

// Helpers of QX_NAME_TABLE; not for direct use.
#define QX_NAME_TABLE_CONSTANT_(member, text) static constexpr const char* member = text;
#define QX_NAME_TABLE_ENTRY_(member, text) member,
#define QX_NAME_TABLE_SLOT_(member, text) member,
#define QX_NAME_TABLE_SELF_NAMED_CHECK_(member, text) \
    static_assert(std::string_view(#member) == (text), "the text of " #member " must be its own name");

// The members of a text table; place it inside the table's struct. The struct
// stays open for further members; the macro leaves the access at public.
#define QX_NAME_TABLE(NameList)                                                                       \
private:                                                                                             \
    struct NameSlot_ {                                                                               \
        enum : std::size_t { NameList(QX_NAME_TABLE_SLOT_) End_ };                                   \
    };                                                                                               \
                                                                                                     \
public:                                                                                              \
    NameList(QX_NAME_TABLE_CONSTANT_)                                                                \
    static constexpr std::size_t count = NameSlot_::End_;                                            \
    static constexpr std::array<const char*, count> names{NameList(QX_NAME_TABLE_ENTRY_)};           \
                                                                                                     \
    static constexpr bool Contains(std::string_view text) {                                          \
        return ::ProjectApp::IndexOfName(names, text).has_value();                                   \
    }                                                                                                \
    static constexpr std::optional<std::size_t> IndexOf(std::string_view text) {                     \
        return ::ProjectApp::IndexOfName(names, text);                                               \
    }

// Every text of the table is its member's own name; place it inside the struct.
#define QX_NAME_TABLE_SELF_NAMED(NameList) NameList(QX_NAME_TABLE_SELF_NAMED_CHECK_)
