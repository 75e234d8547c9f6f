#pragma once
// The subcommands of quendle-levels. Each takes the arguments after its name
// and returns the exit status: 0 done, 1 failed (message on stderr), 2 usage.

#include <string>
#include <vector>

namespace quendle::tool {

using Args = std::vector<std::string>;

int Encipher(const Args& args);
int Decipher(const Args& args);
int Pack(const Args& args);
int Unpack(const Args& args);
int Count(const Args& args);
int Show(const Args& args);
int Play(const Args& args);
int Verify(const Args& args);
int Render(const Args& args);
int SolveLevel(const Args& args);
int Report(const Args& args);
int ImportXsb(const Args& args);
int ExportXsb(const Args& args);

}  // namespace quendle::tool
