#pragma once
// Where a collection keeps its saved games and films: a folder of its own
// under the program folder, so its progress never mixes with the game's own
// levels or with another collection's. The folder's name is made from the
// collection file's name and its full path, so it is always a safe name and
// two files of the same name in different places get folders of their own.

#include <filesystem>
#include <string>

namespace quendle {

// programFolder/saved-collections/<name>-<8 hex digits>
std::filesystem::path CollectionFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& collectionFile);

// The folder name alone: letters, digits, "-" and "_" from the file's name
// (at most 40), then "-" and a hash of its full path.
std::string CollectionFolderName(const std::filesystem::path& collectionFile);

}  // namespace quendle
