#pragma once
// The top-level fields of a record upload (`C2S_preferences`,
// `C2S_game_data`) and of the server's echo: field name to new value, in the
// order the fields were first put in. The uploads walk the record's members
// in the record's order, so the message lists them as the record does; a
// field put in again keeps its place and takes the later value. Its JSON
// form is an object with one member per field, in that order; reading one
// keeps the object's order (a repeated member keeps its first place and its
// last value).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/json/JsonRecord.h"
#include "framework/util/json/JsonValue.h"

namespace ProjectApp::Protocol {

class FieldValues {
public:
    using key_type = std::string;
    using mapped_type = ZendricCore::JsonValue;
    using value_type = std::pair<std::string, ZendricCore::JsonValue>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = std::vector<value_type>::iterator;

    // The field's value; a new field is added at the end with a null value.
    ZendricCore::JsonValue& operator[](std::string_view name);
    void insert_or_assign(std::string name, ZendricCore::JsonValue value);
    // The field's value; std::out_of_range when there is no such field.
    const ZendricCore::JsonValue& at(std::string_view name) const;
    const_iterator find(std::string_view name) const;
    size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }

    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    void clear();
    const_iterator begin() const { return fields_.begin(); }
    const_iterator end() const { return fields_.end(); }

    // Field names in order.
    std::vector<std::string> Names() const;

private:
    std::vector<value_type> fields_;
    // Name to position in fields_, so that a record of many fields is put in in linear time.
    std::unordered_map<std::string, size_t> positions_;
};

}  // namespace ProjectApp::Protocol

template <>
struct ZendricCore::JsonTraits<ProjectApp::Protocol::FieldValues>
    : ZendricCore::detail::JsonMapTraits<ProjectApp::Protocol::FieldValues> {};
