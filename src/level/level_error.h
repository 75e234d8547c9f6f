#pragma once

#include <stdexcept>
#include <string>

namespace quendle {

// A level file that cannot be read, or a level that breaks the grammar or the
// limits of the board. The message names the file, the level and the line.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quendle
