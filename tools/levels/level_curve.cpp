/*
 * Splits a level set into up to ten consecutive groups, takes the median of each figure per group,
 * and reports the first group whose median moves fall below a share of the group before it.
 */
#include "level_curve.h"

#include <algorithm>
#include <cstdio>

namespace quendle::tool {
namespace {

// Takes the values by copy to sort them; an even count averages the middle two ({2, 9, 4, 7} gives
// 5.5), and an empty list gives 0.
template <typename Value>
double Median(std::vector<Value> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return static_cast<double>(values[middle]);
    return (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) / 2;
}

}  // namespace

std::vector<TenthMedians> MediansPerTenth(const std::vector<LevelFigures>& levels) {
    const std::size_t count = levels.size();
    // Fewer than ten levels give one level per group; none gives no groups.
    const std::size_t groups = std::min<std::size_t>(10, count);
    std::vector<TenthMedians> tenths;
    for (std::size_t g = 0; g < groups; ++g) {
        // Integer bounds spread the remainder: 25 levels give groups of 2 or 3, the first spanning
        // indexes 0 to 2, the second 2 to 5.
        const std::size_t begin = g * count / groups, end = (g + 1) * count / groups;
        std::vector<int> moves, pushes, boxes, cells;
        std::vector<std::uint64_t> positions;
        for (std::size_t i = begin; i < end; ++i) {
            moves.push_back(levels[i].moves);
            pushes.push_back(levels[i].pushes);
            boxes.push_back(levels[i].boxes);
            cells.push_back(levels[i].cells);
            positions.push_back(levels[i].positions);
        }
        tenths.push_back({static_cast<int>(begin) + 1, static_cast<int>(end), Median(moves), Median(pushes),
                          Median(boxes), Median(cells), Median(positions)});
    }
    return tenths;
}

CurveCheck CheckCurve(const std::vector<TenthMedians>& tenths, double keep) {
    for (std::size_t i = 1; i < tenths.size(); ++i) {
        // With keep 0.6 and a previous median of 40, 24 or more passes and 23.5 fails; a previous
        // median of 0 lets anything pass.
        if (tenths[i].moves >= keep * tenths[i - 1].moves) continue;
        char text[200];
        std::snprintf(text, sizeof text, "the median moves drop from %.1f (levels %d-%d) to %.1f (levels %d-%d)",
                      tenths[i - 1].moves, tenths[i - 1].firstLevel, tenths[i - 1].lastLevel, tenths[i].moves,
                      tenths[i].firstLevel, tenths[i].lastLevel);
        return {false, text};
    }
    // A default CurveCheck: smooth, no message.
    return {};
}

}  // namespace quendle::tool
