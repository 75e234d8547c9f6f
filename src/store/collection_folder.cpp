/*
 * Builds a collection's folder name from two parts: the usable characters of its file name, then
 * an eight-digit hex FNV-1a hash of its resolved full path. CollectionFolder puts that name under
 * saved-collections in the program folder.
 */
#include "store/collection_folder.h"

#include <cstdint>
#include <cstdio>

namespace quendle {

std::string CollectionFolderName(const std::filesystem::path& collectionFile) {
    std::error_code ec;
    // Resolving the path first means the same file, reached through different relative paths,
    // hashes the same; if that fails, the lexical form is hashed.
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(collectionFile, ec), ec);
    if (ec) full = collectionFile.lexically_normal();
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : full.string()) hash = (hash ^ byte) * 16777619u;

    std::string name;
    // Non-ASCII bytes are dropped one by one, so a name made only of such letters falls back to
    // "collection".
    for (const char ch : collectionFile.stem().string()) {
        const bool safe =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
        if (safe && name.size() < 40) name += ch;
    }
    if (name.empty()) name = "collection";
    char hex[9];
    // The buffer holds exactly eight zero-padded digits and the terminator.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return name + "-" + hex;
}

std::filesystem::path CollectionFolder(const std::filesystem::path& programFolder,
                                       const std::filesystem::path& collectionFile) {
    return programFolder / "saved-collections" / CollectionFolderName(collectionFile);
}

}  // namespace quendle
