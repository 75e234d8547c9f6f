#pragma once
// The solver's options on the command line (--seconds S, --max-positions N,
// --threads N), shared by the commands that run it; every other argument is
// kept in order.

#include <string>
#include <vector>

#include "commands.h"
#include "solver/solver.h"

namespace quendle::tool {

struct SolveArgs {
    std::vector<std::string> positional;
    SolveOptions options;
};

// Throws UsageError for a bad number; `defaults` hold what is not given.
SolveArgs ParseSolveArgs(const Args& args, SolveOptions defaults = {});

}  // namespace quendle::tool
