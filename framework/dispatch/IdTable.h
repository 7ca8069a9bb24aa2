#pragma once
// The common form of the message id tables.
//
// A message id is a plain 32-bit unsigned number; senders and listeners name it
// through its table (AppMsg::ApplicationQuit), never by number. A table is a
// struct whose ids are listed once, in an X-macro list, from which the constants,
// the counter and the name table are all generated, so the names and values
// cannot drift apart. The list is a macro of two parameters, NEXT and FIXED,
// one entry per line (each line ending in the usual continuation backslash):
//
//   #define QX_MY_MSG_IDS(NEXT, FIXED)
//       NEXT(First)          /* base + 1 */
//       NEXT(Second)         /* base + 2 */
//       FIXED(Special, 500)  /* a literal value; the counter does not move */
//       NEXT(Third)          /* base + 3 */
//
//   struct MyMsg {
//       QX_ID_TABLE(MyMsg, 0, QX_MY_MSG_IDS)
//   };
//
// Counter ids take the next value of the table's counter in declaration order,
// starting at base + 1, exactly as if the counter were set to the base and
// stepped once per id at the table's first use; the values are compile-time
// constants, so they are fixed for the whole run. `counter` is the last counter
// value handed out (the base itself when the table has no counter ids). Ids of
// one table never repeat (checked at compile time); ids of different tables may
// be equal, since every table travels on its own dispatcher.
//
// Each table then offers:
//   tableName              its own name text, e.g. "AppMsg"
//   base, counter          the start value and the last counter value
//   entries, idCount       the {name, id} pairs in declaration order
//   IdOf(name)             the id of that name, or nothing
//   NameOf(id)             the name of the first id of that value, or nullptr
// Comments inside an id list must use /* */, since a // comment would swallow
// the line continuation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ZendricCore {

// One named id of a table.
struct IdEntry {
    const char* name;
    uint32_t id;
};

namespace detail {

template <std::size_t N>
constexpr std::optional<uint32_t> FindIdByName(const std::array<IdEntry, N>& entries, std::string_view name) {
    for (const IdEntry& entry : entries) {
        if (name == entry.name) return entry.id;
    }
    return std::nullopt;
}

template <std::size_t N>
constexpr const char* FindNameById(const std::array<IdEntry, N>& entries, uint32_t id) {
    for (const IdEntry& entry : entries) {
        if (entry.id == id) return entry.name;
    }
    return nullptr;
}

template <std::size_t N>
constexpr bool IdsAreUnique(const std::array<IdEntry, N>& entries) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (entries[i].id == entries[j].id) return false;
        }
    }
    return true;
}

}  // namespace detail
}  // namespace ZendricCore

// Helpers of QX_ID_TABLE; not for direct use.
#define QX_ID_TABLE_SLOT_(name) name,
#define QX_ID_TABLE_FIXED_SLOT_(name, value) name,
#define QX_ID_TABLE_NO_SLOT_(name, value)
#define QX_ID_TABLE_NEXT_ID_(name) static constexpr uint32_t name = base + 1u + CounterSlot_::name;
#define QX_ID_TABLE_FIXED_ID_(name, value) static constexpr uint32_t name = (value);
#define QX_ID_TABLE_ENTRY_(name) ::ZendricCore::IdEntry{#name, name},
#define QX_ID_TABLE_FIXED_ENTRY_(name, value) ::ZendricCore::IdEntry{#name, name},

// The members of an id table; place it inside the table's struct. The struct
// stays open for further members (private bases and the like); the macro leaves
// the access at public.
#define QX_ID_TABLE(TableName, Base, IdList)                                                                   \
public:                                                                                                        \
    static constexpr const char* tableName = #TableName;                                                       \
    static constexpr uint32_t base = (Base);                                                                   \
                                                                                                               \
private:                                                                                                       \
    struct CounterSlot_ {                                                                                      \
        enum : uint32_t { IdList(QX_ID_TABLE_SLOT_, QX_ID_TABLE_NO_SLOT_) End_ };                              \
    };                                                                                                         \
    struct EntrySlot_ {                                                                                        \
        enum : std::size_t { IdList(QX_ID_TABLE_SLOT_, QX_ID_TABLE_FIXED_SLOT_) End_ };                        \
    };                                                                                                         \
                                                                                                               \
public:                                                                                                        \
    static constexpr uint32_t counter = base + CounterSlot_::End_;                                             \
    IdList(QX_ID_TABLE_NEXT_ID_, QX_ID_TABLE_FIXED_ID_)                                                        \
    static constexpr std::array<::ZendricCore::IdEntry, EntrySlot_::End_> entries{                             \
        IdList(QX_ID_TABLE_ENTRY_, QX_ID_TABLE_FIXED_ENTRY_)};                                                 \
    static constexpr std::size_t idCount = EntrySlot_::End_;                                                   \
    static_assert(::ZendricCore::detail::IdsAreUnique(entries), "ids of one table must not repeat");           \
    static_assert(counter >= base, "the counter of " #TableName " ran past the 32-bit range");                 \
                                                                                                               \
    static constexpr std::optional<uint32_t> IdOf(std::string_view name) {                                     \
        return ::ZendricCore::detail::FindIdByName(entries, name);                                             \
    }                                                                                                          \
    static constexpr const char* NameOf(uint32_t id) { return ::ZendricCore::detail::FindNameById(entries, id); }
