/*
 * Checks that a collection's save folder sits in saved-collections under the program folder, and
 * that its name, built from the level file's path, uses only letters, digits, '-' and '_'.
 */
#include "store/collection_folder.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(CollectionFolder, IsASafeNameUnderTheProgramFolder) {
    const std::filesystem::path folder = CollectionFolder("/game", "/levels/../../etc/pass wd;$(x).xsb");
    EXPECT_EQ(folder.parent_path(), std::filesystem::path("/game/saved-collections"));
    const std::string name = folder.filename().string();
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"),
              std::string::npos)
        << name;
    EXPECT_EQ(name.rfind("passwdx-", 0), 0u) << name;
}

TEST(CollectionFolder, SameFileSameFolderOtherPlaceOtherFolder) {
    // A "./" in the path gives the same name and another folder gives a different one, so the name
    // depends on more than the file name.
    EXPECT_EQ(CollectionFolderName("/a/microban1.xsb"), CollectionFolderName("/a/./microban1.xsb"));
    EXPECT_NE(CollectionFolderName("/a/microban1.xsb"), CollectionFolderName("/b/microban1.xsb"));
    EXPECT_EQ(CollectionFolderName("/x/;;.xsb").rfind("collection-", 0), 0u);  // nothing usable in the name
}

}  // namespace
}  // namespace quendle
