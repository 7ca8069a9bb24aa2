/*
 * Keeps a vector of name and value pairs beside a map from each name to its index in that vector.
 * Lookups go through the map, while iteration and Names() follow the vector. Single fields are
 * never erased, so a stored index stays right until clear() empties both.
 */
#include "game/net/protocol/FieldValues.h"

#include <stdexcept>

namespace ProjectApp::Protocol {

using ZendricCore::JsonValue;

// The reference points into the vector, so adding another field can leave it dangling.
JsonValue& FieldValues::operator[](std::string_view name) {
    const auto known = positions_.find(std::string(name));
    if (known != positions_.end()) return fields_[known->second].second;
    // The size before the append is the new field's index: with two fields held, the third gets 2.
    positions_.emplace(std::string(name), fields_.size());
    fields_.emplace_back(std::string(name), JsonValue());
    return fields_.back().second;
}

void FieldValues::insert_or_assign(std::string name, JsonValue value) {
    const auto known = positions_.find(name);
    if (known != positions_.end()) {
        fields_[known->second].second = std::move(value);
        return;
    }
    // The map copies the name first, because the next line moves it away.
    positions_.emplace(name, fields_.size());
    fields_.emplace_back(std::move(name), std::move(value));
}

const JsonValue& FieldValues::at(std::string_view name) const {
    const const_iterator it = find(name);
    if (it == end()) throw std::out_of_range("no field " + std::string(name));
    return it->second;
}

FieldValues::const_iterator FieldValues::find(std::string_view name) const {
    const auto known = positions_.find(std::string(name));
    return known == positions_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(known->second);
}

void FieldValues::clear() {
    fields_.clear();
    positions_.clear();
}

std::vector<std::string> FieldValues::Names() const {
    std::vector<std::string> names;
    names.reserve(fields_.size());
    for (const value_type& field : fields_) names.push_back(field.first);
    return names;
}

}  // namespace ProjectApp::Protocol
