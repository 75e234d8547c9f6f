#pragma once
// Runs quendle-levels as a separate process and collects what it prints.

#include <string>
#include <vector>

namespace quendle::test {

struct ToolResult {
    int status = -1;  // exit status
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs quendle-levels with these arguments; `input` goes to standard input.
ToolResult RunTool(const std::vector<std::string>& args, const std::string& input = "");

// A fresh empty folder for one test, removed by the caller when it likes.
std::string MakeTempDir();

// Writes `text` to `path` as it stands.
void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);

}  // namespace quendle::test
