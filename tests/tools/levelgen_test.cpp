// The reverse-search generator on small levels whose answers are known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidate_score.h"
#include "deep_candidate.h"
#include "level/level_loader.h"
#include "level_text.h"
#include "piece_use.h"
#include "reverse_search.h"
#include "solved_room.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle::levelgen {
namespace {

Board Load(std::vector<std::string> lines) {
    LevelFile file;
    file.name = "test";
    file.lines = {"Ntest"};
    file.lines.insert(file.lines.end(), lines.begin(), lines.end());
    Board board;
    LevelRandom random(1);
    LoadLevel(board, file, 1, random);
    return board;
}

int Deepest(const ReverseSearch& search) {
    int deepest = 0;
    for (std::size_t i = 0; i < search.nodes().size(); ++i)
        if (search.nodes()[i].depth > search.nodes()[static_cast<std::size_t>(deepest)].depth)
            deepest = static_cast<int>(i);
    return deepest;
}

// Solved: the box on its destination at the west end of a corridor.
const std::vector<std::string> kCorridor = {"F#######", "F#D    #", "F#######", "B0101", "C0501"};

TEST(ReverseSearch, PullsABoxToTheFarEndOfACorridor) {
    ReverseSearch search(MakeSolvedLevel(Load(kCorridor)));
    ASSERT_TRUE(search.Run({}));
    const int deepest = Deepest(search);
    EXPECT_EQ(search.nodes()[static_cast<std::size_t>(deepest)].depth, 3);
    EXPECT_EQ(search.SolutionFrom(deepest), "LLL");
    const Board start = search.BoardOf(deepest);
    EXPECT_EQ(start.Boxes[1].Col, 4);
    EXPECT_EQ(start.Cursors[1].Col, 5);
}

TEST(ReverseSearch, RaisesASunkBlockOnlyWhereTheWayBackIsFree) {
    // The block lies sunk in the water at column 3; the player must sink it
    // there to reach the box. A box pulled onto the sunk block's cell or
    // west of it would shut the block out, so the deepest level that still
    // has its block starts with the box at column 4.
    const Board solved = Load({"F########", "F#  W  D#", "F########", "B0601", "K01010301", "C0101"});
    DeepOptions options;
    const auto candidate = DeepestCandidate(MakeSolvedLevel(solved, {1}), options);
    ASSERT_TRUE(candidate);
    EXPECT_EQ(candidate->solution, "RRRR");
    EXPECT_EQ(candidate->depth, 3);
    EXPECT_FALSE(candidate->exact) << "a block might sink elsewhere in other solutions";
    EXPECT_EQ(LevelLines(candidate->level),
              (std::vector<std::string>{"F########", "F#  W  D#", "F########", "B0401", "K01010201", "C0101"}));
}

TEST(ReverseSearch, StartsOnlyFromASolvedPosition) {
    const Board dry = Load({"F######", "F#WD  #", "F######", "B0201", "K01010401", "C0501"});
    EXPECT_THROW(MakeSolvedLevel(dry, {1}), std::invalid_argument) << "a block sunk on dry floor";
    EXPECT_THROW(MakeSolvedLevel(dry, {2}), std::invalid_argument) << "no block 2";
    const Board unsolved = Load({"F######", "F#D   #", "F######", "B0301", "C0501"});
    EXPECT_THROW(MakeSolvedLevel(unsolved), std::invalid_argument) << "a box off its destination";
}

// Every position the search finds replays forwards to the solution in
// exactly its depth of pushes, and no solver's solution needs fewer pushes
// (a missing kind of pull would make depths too deep).
struct ExactCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> sunk;
};

class ReverseSearchExact : public testing::TestWithParam<ExactCase> {};

TEST_P(ReverseSearchExact, DepthIsTheFewestPushes) {
    const Board solved = Load(GetParam().lines);
    ReverseSearch search(MakeSolvedLevel(solved, GetParam().sunk));
    ASSERT_TRUE(search.Run({}));
    ASSERT_GT(search.nodes().size(), 3u);
    for (std::size_t i = 0; i < search.nodes().size(); i += 7) {
        const int node = static_cast<int>(i);
        const std::string letters = search.SolutionFrom(node);
        const Board start = search.BoardOf(node);
        const SolutionStats stats = PlaySolution(start, letters);
        ASSERT_TRUE(stats.solves || search.nodes()[i].depth == 0) << "node " << i << ": " << letters;
        EXPECT_EQ(stats.pushes, search.nodes()[i].depth) << "node " << i;
    }
    const int deepest = Deepest(search);
    SolveOptions options;
    options.seconds = 20;
    const SolveResult best = Solve(search.BoardOf(deepest), options);
    ASSERT_EQ(best.status, SolveStatus::kSolved);
    EXPECT_GE(PlaySolution(search.BoardOf(deepest), best.letters).pushes,
              search.nodes()[static_cast<std::size_t>(deepest)].depth);
}

INSTANTIATE_TEST_SUITE_P(
    SmallLevels, ReverseSearchExact,
    testing::Values(
        ExactCase{"TwoBoxes",
                  {"F#######", "F#     #", "F#     #", "F#  DD #", "F#     #", "F#######", "B0303", "B0403", "C0101"},
                  {}},
        ExactCase{"OneArmedTurnstile",
                  {"F#######", "F#D    #", "F#     #", "F#     #", "F#######", "B0101", "D00000302", "C0503"},
                  {}},
        ExactCase{"CornerTurnstile",
                  {"F#######", "F#D    #", "F#     #", "F#     #", "F#######", "B0101", "D01010302", "C0503"},
                  {}},
        ExactCase{"ThreeArmedTurnstile",
                  {"F#######", "F#   D #", "F#     #", "F#     #", "F#######", "B0401", "D03020302", "C0103"},
                  {}},
        ExactCase{"TwoFiguresAcrossWater",
                  {"F########", "F#D W   #", "F#  W   #", "F#  W  D#", "F########", "B0101", "B0603", "C0202", "C0602"},
                  {}},
        ExactCase{
            "SunkBlockBridge", {"F#######", "F#  W D#", "F#  #  #", "F#######", "B0501", "K01010301", "C0102"}, {1}}),
    [](const testing::TestParamInfo<ExactCase>& param) { return param.param.name; });

TEST(CandidateScore, CountsTheCorridorsPushesInOneLine) {
    ReverseSearch search(MakeSolvedLevel(Load(kCorridor)));
    ASSERT_TRUE(search.Run({}));
    const int deepest = Deepest(search);
    const CandidateScore score = ScoreCandidate(search, deepest, search.SolutionFrom(deepest));
    EXPECT_EQ(score.moves, 3);
    EXPECT_EQ(score.pushes, 3);
    EXPECT_EQ(score.lineChanges, 1);
    EXPECT_EQ(score.deadEnds, 0);
    EXPECT_GT(WeighScore(score), WeighScore(CandidateScore{1, 1, 1, 0, 0, 0}));
}

TEST(CandidateScore, CountsPushesIntoACornerAsDeadEnds) {
    // The box starts beside the corner at column 1: pushing it west there
    // loses the level, pushing it east wins.
    ReverseSearch search(MakeSolvedLevel(Load({"F######", "F#   D#", "F#    #", "F######", "B0401", "C0102"})));
    ASSERT_TRUE(search.Run({}));
    // The position with the box at column 2 of row 1.
    int node = -1;
    for (std::size_t i = 0; i < search.nodes().size(); ++i) {
        const Board board = search.BoardOf(static_cast<int>(i));
        if (board.Boxes[1].Col == 2 && board.Boxes[1].Row == 1) node = static_cast<int>(i);
    }
    ASSERT_GE(node, 0);
    const CandidateScore score = ScoreCandidate(search, node, search.SolutionFrom(node));
    EXPECT_EQ(score.pushes, 2);
    EXPECT_GE(score.deadEnds, 1);
}

TEST(Tidy, WallsUpUnusedDeadEndsAndCropsTheBoard) {
    const Board level = Load({"F#######", "F#D    #", "F#### ##", "F#### ##", "F#######", "B0201", "C0301"});
    const Board tidy = Tidy(level, "L");
    EXPECT_EQ(LevelLines(tidy), (std::vector<std::string>{"F#####", "F#D  #", "F#####", "B0201", "C0301"}));
    EXPECT_TRUE(PlaySolution(tidy, "L").solves);
}

TEST(PieceUse, CountsTheTurnOfAFourArmedTurnstile) {
    // Its orientation stays 0 after a turn; the figure rides over the north arm.
    const Board level =
        Load({"F#######", "F#     #", "F#     #", "F#     #", "F#     #", "F#######", "D04000303", "C0202"});
    EXPECT_TRUE(UsesEveryPiece(level, "R"));
    EXPECT_FALSE(UsesEveryPiece(level, "L"));
}

// Every room shape the generator offers loads as a level in its solved
// position, with the pieces it asked for, and the search can start from it.
struct ShapeCase {
    const char* name;
    RoomShape shape;
};

class SolvedRoomShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(SolvedRoomShapes, LoadSolvedWithTheirPieces) {
    const RoomShape& shape = GetParam().shape;
    std::mt19937 random(3);
    int made = 0;
    for (int attempt = 0; attempt < 20 && made < 3; ++attempt) {
        const SolvedRoom room = MakeSolvedRoom(shape, random);
        if (room.lines.empty()) continue;
        ++made;
        const Board board = Load(room.lines);
        EXPECT_EQ(board.BoardWidth, shape.width + 2);
        EXPECT_EQ(board.BoardHeight, shape.height + 2);
        EXPECT_EQ(board.BoxCount, shape.boxes);
        EXPECT_EQ(board.CursorCount, shape.figures);
        EXPECT_EQ(board.TurnstileCount, shape.turnstiles);
        EXPECT_EQ(board.BlockCount, shape.sunkBlocks + shape.looseBlocks);
        EXPECT_EQ(static_cast<int>(room.sunk.size()), shape.sunkBlocks);
        EXPECT_NO_THROW(MakeSolvedLevel(board, room.sunk));
    }
    EXPECT_GT(made, 0) << "no room of this shape in 20 attempts";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SolvedRoomShapes,
                         testing::Values(ShapeCase{"Boxes", {12, 9, 5, 1, 0, 0, 0, 0, 14}},
                                         ShapeCase{"Turnstiles", {12, 9, 3, 1, 3, 0, 0, 0, 10}},
                                         ShapeCase{"SunkBlocks", {14, 9, 4, 1, 0, 2, 1, 2, 14}},
                                         ShapeCase{"TwoFigures", {14, 9, 4, 2, 1, 1, 0, 0, 14}},
                                         ShapeCase{"WholeBoard", {24, 19, 8, 1, 0, 0, 0, 0, 14}}),
                         [](const testing::TestParamInfo<ShapeCase>& param) { return param.param.name; });

}  // namespace
}  // namespace quendle::levelgen
