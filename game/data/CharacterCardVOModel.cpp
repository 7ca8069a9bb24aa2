/*
 * Scans the loaded rows in order for one id or one group, sharing the row pointers rather than
 * copying rows, and maps grade texts to levels.
 */
#include "game/data/CharacterCardVOModel.h"

#include <algorithm>

namespace ProjectApp {

int CharacterCardVO::GradeLevel() const {
    // Exact, case-sensitive matches: "s" or "S " falls through to GradeB.
    if (characterLevel == "A") return GradeA;
    if (characterLevel == "S") return GradeS;
    return GradeB;
}

CharacterCardVOModel::VOPtr CharacterCardVOModel::GetCharacterById(int id) const {
    const auto& rows = GetVOList();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const VOPtr& row) { return row->id == id; });
    return it == rows.end() ? nullptr : *it;
}

std::vector<CharacterCardVOModel::VOPtr> CharacterCardVOModel::GetCharactersByType(int characterType) const {
    std::vector<VOPtr> group;
    for (const VOPtr& row : GetVOList()) {
        if (row->characterType == characterType) group.push_back(row);
    }
    // An unknown group gives an empty list, not an error.
    return group;
}

}  // namespace ProjectApp
