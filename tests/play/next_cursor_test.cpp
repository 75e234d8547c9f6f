/*
 * Checks that NextCursor moves the selection to the next figure and wraps after the last one. It
 * also checks that with a single figure NextCursor returns false and keeps the selection.
 */
#include "play/next_cursor.h"

#include <gtest/gtest.h>

#include "board_picture.h"

namespace quendle::test {
namespace {

TEST(NextCursorTest, CyclesThroughAllFiguresAndBackToTheFirst) {
    Board board = BoardFromPicture({"#####", "#@&&#", "#####"});
    ASSERT_EQ(board.CursorCount, 3);
    ASSERT_EQ(board.CurrentCursor, 1);
    // Starting from figure 1 of three, four calls give 2, 3, 1 and 2. After the third figure the
    // selection wraps to the first, and each call still returns true.
    for (int expected : {2, 3, 1, 2}) {
        EXPECT_TRUE(NextCursor(board));
        EXPECT_EQ(board.CurrentCursor, expected);
    }
}

TEST(NextCursorTest, SingleFigureStaysSelected) {
    Board board = BoardFromPicture({"####", "#@ #", "####"});
    EXPECT_FALSE(NextCursor(board));
    EXPECT_EQ(board.CurrentCursor, 1);
}

}  // namespace
}  // namespace quendle::test
