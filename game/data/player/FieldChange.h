#pragma once
// A pending change of one top-level field of a synced record, waiting in an
// upload queue. A scalar change carries a copy of its value taken when it was
// queued, so later changes do not alter it; a map change carries no value and
// is read from the live record when the queue is drained, so the upload sends
// the map as it is then.

#include <optional>
#include <string>

#include "framework/util/json/JsonValue.h"

namespace ProjectApp {

struct FieldChange {
    // The field's JSON key.
    std::string field;
    // The value to upload; none: the record's value of the field at upload time.
    std::optional<ZendricCore::JsonValue> value;
};

}  // namespace ProjectApp
