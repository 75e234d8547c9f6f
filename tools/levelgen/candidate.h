#pragma once
// A random room with pieces for one theme, as plain level lines.

#include <random>
#include <string>
#include <vector>

namespace quendle::levelgen {

enum class Theme { kBoxes, kWater, kTurnstiles, kFigures, kMixed };

bool ParseTheme(const std::string& name, Theme& theme);

// Terrain rows and piece lines (no N or S line) of a fresh random candidate.
std::vector<std::string> MakeCandidate(Theme theme, std::mt19937& random);

}  // namespace quendle::levelgen
