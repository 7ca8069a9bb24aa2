#pragma once
// What the task table's rows read of the live player: the progress counters,
// the claimed rewards and whether the account carries an e-mail address and
// a phone number. The player-record layer implements it; tests give a plain
// one. Implementations answer from the current record and keep no copy.

#include <optional>
#include <string>

namespace ProjectApp {

// The group of a task row: its `type` column, 2 for achievements and any
// other value for daily tasks.
enum class TaskKind { Daily = 1, Achievement = 2 };

class TaskRecordSource {
public:
    virtual ~TaskRecordSource() = default;

    // The counter under the key in the progress map of the kind (`life` for
    // achievements, `daily` for daily tasks); none when the key is absent.
    virtual std::optional<int> Counter(TaskKind kind, const std::string& taskKey) const = 0;
    // Whether the claim map of the kind (`claim_achievements`,
    // `claim_dailytasks`) holds an entry for the key whose inner map holds
    // the target's decimal text.
    virtual bool HasClaim(TaskKind kind, const std::string& taskKey, const std::string& valueText) const = 0;
    // Whether the player information's `personal.email` is not empty.
    virtual bool HasEmail() const = 0;
    // Whether the player information's `personal.mobile` is not empty.
    virtual bool HasMobile() const = 0;
};

}  // namespace ProjectApp
