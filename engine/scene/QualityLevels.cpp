/*
 * Keeps an index into a list of names within bounds: each change to the list or the index goes
 * through a check here, so the header's unchecked lookup of the current name stays valid.
 */
#include "engine/scene/QualityLevels.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine {

QualityLevels::QualityLevels() { SetNames({"Low", "Medium", "High"}); }

void QualityLevels::SetNames(std::vector<std::string> names) {
    names_ = std::move(names);
    if (names_.empty()) names_.push_back("Default");
    // Set after the fallback entry is added, so an empty list gives index 0, not -1.
    current_ = static_cast<int>(names_.size()) - 1;
}

void QualityLevels::SetCurrent(int level) {
    if (level < 0 || level >= static_cast<int>(names_.size())) {
        EngineLog::Error("[QualityLevels] level refused: " + std::to_string(level));
        return;
    }
    current_ = level;
}

void QualityLevels::StepDown() {
    if (!atLowest()) --current_;
}

void QualityLevels::StepUp() {
    if (!atHighest()) ++current_;
}

}  // namespace engine
