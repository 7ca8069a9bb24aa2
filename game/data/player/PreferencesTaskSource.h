#pragma once
// The task table's view of the live player: progress counters and claimed
// rewards from the player record, e-mail and phone from the player
// information's personal section. It holds nothing itself and asks the
// current PreferencesMgr at every call, so it stays valid across a restart
// of the managers; before a record exists it answers none and false.

#include <optional>
#include <string>

#include "game/data/TaskRecordSource.h"

namespace ProjectApp {

class PreferencesTaskSource : public TaskRecordSource {
public:
    std::optional<int> Counter(TaskKind kind, const std::string& taskKey) const override;
    bool HasClaim(TaskKind kind, const std::string& taskKey, const std::string& valueText) const override;
    bool HasEmail() const override;
    bool HasMobile() const override;
};

}  // namespace ProjectApp
