/*
 * Draws an outcome id in two steps: the score selects a weight column, then a running sum over the
 * outcome rows selects the row. The load check and the draw both read weights through WeightAt, so
 * the totals that are checked match the totals that are drawn from. The draw keeps no state
 * besides the caller's random source.
 */
#include "game/data/ComboVOModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// A weight the row lacks, or a negative one (which would make the running
// sums fall), weighs 0.
int64_t WeightAt(const ComboVO& row, int column) {
    if (column < 0 || column >= static_cast<int>(row.weights.size())) return 0;
    return std::max(0, row.weights[static_cast<size_t>(column)]);
}

}  // namespace

int ComboVOModel::ThresholdColumn(int64_t score) const {
    const VOPtr thresholdRow = GetVO(ThresholdRowId);
    if (!thresholdRow) return 0;
    const std::vector<int>& thresholds = thresholdRow->weights;
    // With thresholds {0, 100, 500}, a score of 250 reaches two and gives column 1. This counts
    // rather than searches, so the result marks a score band only while the thresholds ascend.
    const auto reached =
        std::count_if(thresholds.begin(), thresholds.end(), [score](int t) { return score >= t; });
    // Held at 0 for an empty list, because std::clamp needs its upper bound not to be below its
    // lower one. A score below the first threshold counts 0, and the resulting -1 is raised to 0.
    const int last = std::max(0, static_cast<int>(thresholds.size()) - 1);
    return std::clamp(static_cast<int>(reached) - 1, 0, last);
}

int ComboVOModel::DrawOutcome(int64_t score, engine::Random& random) const {
    const int column = ThresholdColumn(score);
    std::vector<std::pair<int, int64_t>> candidates;  // outcome id, weight
    // 64 bits wide so that adding int weights cannot overflow before the range check below.
    int64_t total = 0;
    for (const VOPtr& row : GetVOList()) {
        if (row->id == ThresholdRowId) continue;
        // Rows weighing 0 are kept too, so the fallback to the last candidate means the last
        // outcome row of the table.
        candidates.emplace_back(row->id, WeightAt(*row, column));
        total += candidates.back().second;
    }
    if (candidates.empty()) return 0;
    // Must come before the draw, whose bound is cast to int; this path takes nothing from the
    // random source.
    if (total > std::numeric_limits<int>::max()) return candidates.back().first;

    // A total of 0 draws nothing, and no running sum exceeds r = 0.
    const int64_t r = total > 0 ? random.Range(0, static_cast<int>(total)) : 0;
    int64_t runningSum = 0;
    for (const auto& [id, weight] : candidates) {
        runningSum += weight;
        // The strict comparison keeps a row weighing 0 from winning here. With weights 10, 0, 30
        // the sums are 10, 10, 40: r = 9 gives the first row, r = 10 the third.
        if (r < runningSum) return id;
    }
    return candidates.back().first;
}

void ComboVOModel::OnParseComplete() {
    const VOPtr thresholdRow = GetVO(ThresholdRowId);
    if (!thresholdRow) LogUtil::LogError("[ComboVOModel]No threshold row (id 0): every draw uses column 0");
    // At least one column, even for an empty threshold list, since draws then use column 0.
    const size_t columns = thresholdRow ? std::max<size_t>(1, thresholdRow->weights.size()) : 1;

    std::vector<int64_t> totals(columns, 0);
    bool anyOutcome = false;
    for (const VOPtr& row : GetVOList()) {
        if (row->id == ThresholdRowId) continue;
        anyOutcome = true;
        if (row->weights.size() < columns) {
            LogUtil::LogErrorFormat(
                "[ComboVOModel]Row {0} has {1} weights for {2} columns: the missing ones weigh 0", row->id,
                row->weights.size(), columns);
        }
        // Looks at the whole row, including weights beyond the last column that no draw reads.
        if (std::any_of(row->weights.begin(), row->weights.end(), [](int w) { return w < 0; })) {
            LogUtil::LogErrorFormat("[ComboVOModel]Row {0} has a negative weight: it weighs 0", row->id);
        }
        // Summed per column because each draw uses a single column; one oversized column does not
        // affect draws in the others.
        for (size_t c = 0; c < columns; ++c) totals[c] += WeightAt(*row, static_cast<int>(c));
    }
    if (!anyOutcome) {
        LogUtil::LogError("[ComboVOModel]No outcome row: every draw gives 0");
        return;
    }
    for (size_t c = 0; c < columns; ++c) {
        if (totals[c] > std::numeric_limits<int>::max()) {
            LogUtil::LogErrorFormat(
                "[ComboVOModel]Column {0} weighs {1} in all, past the int range: its draws give the last "
                "outcome",
                c, totals[c]);
        }
    }
}

}  // namespace ProjectApp
