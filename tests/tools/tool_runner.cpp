/*
 * Runs the levels tool through the shell with each argument quoted. Standard input comes from a
 * file, and both outputs are captured to files in a per-call temporary folder. The result reads
 * these back, then deletes the folder.
 */
#include "tool_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quendle::test {
namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    // Wraps the text in single quotes, turning each quote inside into '\'' (close, escaped quote,
    // reopen): it's gives 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quendle-test-XXXXXX").string();
    // mkdtemp fills in the X's in place. Failure aborts, since no test can go on without a folder.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ToolResult RunTool(const std::vector<std::string>& args, const std::string& input) {
    const std::string dir = MakeTempDir();
    const std::string in = dir + "/in", out = dir + "/out", err = dir + "/err";
    WriteFile(in, input);
    std::string command = Quote(QUENDLE_LEVELS_TOOL);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " <" + Quote(in) + " >" + Quote(out) + " 2>" + Quote(err);
    const int raw = std::system(command.c_str());
    ToolResult result;
    // A run that did not exit normally, such as one killed by a signal, gets status -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    std::filesystem::remove_all(dir);
    return result;
}

}  // namespace quendle::test
