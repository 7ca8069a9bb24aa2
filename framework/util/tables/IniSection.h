#pragma once
// One section of an INI file: its name (the empty text for the entries that
// stand before any section header) and its entries by key, in the order they
// were first set. Keys are compared exactly (case-sensitive, byte by byte).
//
// Set refuses what could not be written back and read again as the same
// entry, so a file built through it always reads back: a key with a line
// feed, "=", white space around it or a comment marker ("//", "#", ";") in
// front; a value with a line feed or white space around it; a comment whose
// lines do not each start with a marker.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/tables/IniEntry.h"

namespace ZendricCore {

class IniSection {
public:
    using Entry = std::pair<std::string, IniEntry>;

    explicit IniSection(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Creates the entry when missing, then sets the value and the comment,
    // each only when given. False, with nothing changed, when a given text
    // could not be written back (above).
    bool Set(std::string_view key, std::optional<std::string_view> value, std::optional<std::string_view> comment);
    // The entry of the key, or nothing.
    const IniEntry* Get(std::string_view key) const;
    // Removes the entry when present; true when there was one.
    bool Remove(std::string_view key);

    // The entries in the order they were first set.
    std::span<const Entry> Entries() const { return entries_; }

    // The comment lines that stand right before the section's header in its
    // file, written back there; empty when there are none.
    const std::string& HeaderComment() const { return headerComment_; }
    // Adds comment lines before the header (after any already there).
    void AddHeaderComment(std::string_view comment);

    // Whether the text can be written as a comment: empty, or lines that each
    // start with "//", "#" or ";" and have no white space around them.
    static bool IsWritableComment(std::string_view comment);

private:
    std::string name_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;  // key -> position in entries_
    std::string headerComment_;
};

}  // namespace ZendricCore
