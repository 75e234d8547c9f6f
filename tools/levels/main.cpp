// quendle-levels: reads, writes and checks the game's level files.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "command_support.h"
#include "commands.h"
#include "level/level_error.h"

namespace {

using quendle::tool::Args;

// One entry per command: `name` is matched exactly against the first argument, `arguments` is
// printed after the name in the usage text, and `run` gets the arguments that follow the command
// name and returns the exit status.
struct Command {
    std::string_view name;
    std::string_view arguments;
    int (*run)(const Args&);
};

// The table order is the order of the usage text, and main runs the first entry whose name
// matches. The two-line descriptions carry their own newline and indentation so that they line up
// with the one-line ones.
constexpr Command kCommands[] = {
    {"encipher", "[--key K]         standard input to enciphered lines (CR LF)", quendle::tool::Encipher},
    {"decipher", "[--key K]         standard input to deciphered lines (CR LF)", quendle::tool::Decipher},
    {"pack", "PLAIN OUT             plain level text to an enciphered level file", quendle::tool::Pack},
    {"unpack", "FILE                an enciphered level file to plain text", quendle::tool::Unpack},
    {"count", "FILE                 the number of levels", quendle::tool::Count},
    {"show", "FILE LEVEL            a level as loaded, as plain level text", quendle::tool::Show},
    {"play", "FILE LEVEL MOVES      the level after the move letters, with record, cursor, solved", quendle::tool::Play},
    {"verify", "FILE                every stored solution solves its level", quendle::tool::Verify},
    {"render", "FILE LEVEL OUT.png [--size WxH] [--background N] [--pictures DIR]\n"
               "                        the level as the play field shows it, as a picture", quendle::tool::Render},
    {"solve", "FILE LEVEL [--seconds S] [--max-positions N] [--threads N]\n"
              "                        a solution as move letters, then its moves, pushes and the search effort",
     quendle::tool::SolveLevel},
    {"report", "FILE [--seconds S] [--max-positions N]\n"
               "                        per level: size, pieces, stored solution, optimal or not, solver effort;\n"
               "                        medians per tenth of the set; exit 1 when the curve drops sharply",
     quendle::tool::Report},
    {"import-xsb", "FILE          Sokoban text levels (.xsb) to plain level text", quendle::tool::ImportXsb},
    {"export-xsb", "FILE LEVEL    a level as Sokoban text", quendle::tool::ExportXsb},
};

void PrintUsage(std::ostream& out) {
    out << "usage: quendle-levels COMMAND ARGUMENTS\n"
           "FILE is the game's level file; a FILE named *.txt is read as plain level text (not by pack and unpack)\n";
    for (const Command& c : kCommands) out << "  " << c.name << ' ' << c.arguments << '\n';
}

// Output that did not reach its file (a full disk, a closed pipe) is a
// failure, not a success: flushed and closed here, and checked.
int FinishOutput(std::string_view name, int status) {
    // Cleared so that an errno left by some earlier call is not reported as the reason for a
    // failed flush.
    errno = 0;
    const bool flushed = static_cast<bool>(std::cout.flush());
    // Kept before fflush and fclose run, because they may overwrite errno.
    const int flushError = errno;
    // Since sync_with_stdio(false), cout and stdout buffer separately, so the C stream is flushed
    // and then closed as well. A write error can first show at fclose. After this stdout is
    // closed, so it must run only once, after the command has written everything.
    const bool closed = std::fflush(stdout) == 0 && std::fclose(stdout) == 0;
    if (flushed && closed) return status;
    // The flush error takes precedence, then whatever fclose left. When both are 0 the message
    // carries no reason text.
    const int error = flushError != 0 ? flushError : errno;
    std::cerr << "quendle-levels " << name << ": cannot write the output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // From here on cout and stdout keep separate buffers, which is why FinishOutput flushes and
    // closes both.
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        PrintUsage(std::cerr);
        // Exit statuses: 2 for a usage mistake, 1 for a failure inside a command or a failed
        // write, otherwise whatever the command returns.
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // The command sees only argv[2] onwards, which may be empty.
        const Args args(argv + 2, argv + argc);
        try {
            // Even a command that returns 0 exits 1 when its output could not be written.
            return FinishOutput(name, command.run(args));
        } catch (const quendle::tool::UsageError& e) {
            std::cerr << "quendle-levels " << name << ": " << e.message << '\n';
            PrintUsage(std::cerr);
            return 2;
        } catch (const std::exception& e) {
            std::cerr << "quendle-levels " << name << ": " << e.what() << '\n';
            return 1;
        }
    }
    // Reached only when no table entry matched.
    std::cerr << "quendle-levels: unknown command '" << name << "'\n";
    PrintUsage(std::cerr);
    return 2;
}
