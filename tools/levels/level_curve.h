#pragma once
// The difficulty curve of a level set: medians per tenth of the set, and a
// check that the curve never drops sharply from one tenth to the next.

#include <cstdint>
#include <string>
#include <vector>

namespace quendle::tool {

struct LevelFigures {
    int moves = 0;  // of the stored solution (0 when it has none)
    int pushes = 0;
    int boxes = 0;
    int cells = 0;                // width x height
    std::uint64_t positions = 0;  // the solver's effort
};

struct TenthMedians {
    int firstLevel = 0, lastLevel = 0;  // 1-based, inclusive
    double moves = 0, pushes = 0, boxes = 0, cells = 0, positions = 0;
};

// Ten groups of consecutive levels as equal as can be (fewer when the set
// has fewer than ten levels), each with the medians of its figures.
std::vector<TenthMedians> MediansPerTenth(const std::vector<LevelFigures>& levels);

struct CurveCheck {
    bool smooth = true;
    std::string message;  // names the drop, when there is one
};

// A sharp drop: the median moves of a tenth below `keep` times those of the
// tenth before it.
CurveCheck CheckCurve(const std::vector<TenthMedians>& tenths, double keep = 0.6);

}  // namespace quendle::tool
