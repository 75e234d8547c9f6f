/*
 * Walks the arguments once. A recognised option takes the next argument as its value, checks it
 * and overwrites the matching field of the defaults. Everything else is kept in order among the
 * positionals, including an option that is last and so has no value. Repeated options keep their
 * last value.
 */
#include "solve_args.h"

#include <sstream>

#include "command_support.h"

namespace quendle::tool {

SolveArgs ParseSolveArgs(const Args& args, SolveOptions defaults) {
    SolveArgs parsed;
    parsed.options = defaults;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seconds" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            double seconds = 0;
            // The stream must read the whole text. "2.5" is accepted, while "2s" fails because eof
            // is not reached, "0" is not above 0, and "1e5" is over a day.
            if (!(in >> seconds) || !in.eof() || seconds <= 0 || seconds > 86400)
                throw UsageError{"--seconds must be a number of seconds above 0, not '" + args[i] + "'"};
            parsed.options.seconds = seconds;
        } else if (args[i] == "--max-positions" && i + 1 < args.size()) {
            const int positions = ParseInt(args[++i], "--max-positions");
            if (positions < 1) throw UsageError{"--max-positions must be at least 1"};
            parsed.options.maxPositions = static_cast<std::size_t>(positions);
        } else if (args[i] == "--threads" && i + 1 < args.size()) {
            const int threads = ParseInt(args[++i], "--threads");
            // 0 asks for every core; 256 is the upper bound.
            if (threads < 0 || threads > 256) throw UsageError{"--threads must be 0 (every core) to 256"};
            parsed.options.threads = threads;
        } else {
            parsed.positional.push_back(args[i]);
        }
    }
    return parsed;
}

}  // namespace quendle::tool
