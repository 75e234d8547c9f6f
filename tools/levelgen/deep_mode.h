#pragma once
// quendle-levelgen deep: random rooms pulled back from their solved position.

namespace quendle::levelgen {

// Takes the arguments after "deep"; returns the exit status.
int RunDeep(int argc, char* argv[]);

}  // namespace quendle::levelgen
