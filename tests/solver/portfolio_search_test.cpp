#include "solver/portfolio_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/solution_stats.h"

namespace quendle {
namespace {

const BoxSearchSettings kMixed{6, true, true, false, {SearchOrder::kMixed, SearchOrder::kMixed}};
const BoxSearchSettings kPriority{6, true, true, false, {}};
const BoxSearchSettings kPacked{
    6, true, true, false, {SearchOrder::kMixed, SearchOrder::kMixed, PackedFeature::kInPlan, PackedFeature::kInPlan}};

// What a run does alone: its answer, and the rounds it took to end.
struct Alone {
    SearchOutcome outcome;
    std::uint64_t rounds;
};

Alone RunAlone(const SearchContext& context, const BoxSearchSettings& settings, std::size_t positions) {
    BoxSearchRun run(context, settings, positions, 1);
    while (run.Round() == BoxSearchRun::Progress::kGoing) {
    }
    return {run.Outcome(), run.Rounds()};
}

// The answer is the one the runs would give taking rounds in turn on one
// thread: the run that ends first by rounds, the earlier run on a tie; the
// positions are what every run held by then.
TEST(PortfolioSearch, AnswersWithTheRunThatEndsInFewestRoundsAndCountsPositionsUpToIt) {
    const auto levels = test::MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    const std::vector<BoxSearchSettings> runs{kMixed, kPriority};
    constexpr std::size_t kBudget = 400'000;
    int secondWon = 0;
    for (const std::size_t number : {35u, 60u, 78u, 93u, 110u, 122u, 140u}) {
        const Board& board = levels[number - 1].board;
        const SearchContext context(board);
        const std::string& title = levels[number - 1].title;
        std::vector<Alone> alone;
        for (const auto& settings : runs) alone.push_back(RunAlone(context, settings, kBudget / runs.size()));
        const std::size_t winner = alone[1].rounds < alone[0].rounds ? 1 : 0;
        secondWon += winner == 1 ? 1 : 0;

        const SearchOutcome outcome = PortfolioSearch(context, test::Limits(60, kBudget), runs, 1);
        ASSERT_EQ(outcome.status, SolveStatus::kSolved) << title;
        EXPECT_EQ(outcome.letters, alone[winner].outcome.letters) << title;
        EXPECT_TRUE(PlaySolution(board, outcome.letters).solves) << title;
        // Rounds up to the winner's: the loser's count before it when it comes later.
        std::size_t positions = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            BoxSearchRun run(context, runs[i], kBudget / runs.size(), 1);
            const std::uint64_t rounds = alone[winner].rounds - (i > winner ? 1 : 0);
            for (std::uint64_t r = 0; r < rounds && run.Round() == BoxSearchRun::Progress::kGoing; ++r) {
            }
            positions += run.Outcome().positions;
        }
        EXPECT_EQ(outcome.positions, positions) << title;
    }
    EXPECT_GT(secondWon, 0) << "no level shows the second run winning";
}

// The threads take the runs' rounds side by side and go on past the answer
// until nothing could come before it; neither the answer nor the positions
// counted depend on how many there are.
TEST(PortfolioSearch, GivesTheSameAnswerWithAnyNumberOfThreads) {
    const auto levels = test::MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    const std::vector<BoxSearchSettings> runs{kMixed, kPriority, kPacked};
    for (const std::size_t number : {35u, 60u, 93u, 110u}) {
        const Board& board = levels[number - 1].board;
        const SearchContext context(board);
        const std::string& title = levels[number - 1].title;
        const SearchOutcome one = PortfolioSearch(context, test::Limits(60, 300'000), runs, 1);
        ASSERT_EQ(one.status, SolveStatus::kSolved) << title;
        for (const int threads : {2, 3, 4}) {
            const SearchOutcome more = PortfolioSearch(context, test::Limits(60, 300'000), runs, threads);
            EXPECT_EQ(more.letters, one.letters) << title << ", " << threads << " threads";
            EXPECT_EQ(more.positions, one.positions) << title << ", " << threads << " threads";
        }
    }
}

TEST(PortfolioSearch, EndsAsItsRunsDo) {
    const std::vector<BoxSearchSettings> runs{kMixed, kPriority};
    // The right box can only be pushed along the bottom wall, away from both destinations.
    const SearchContext stuck(
        test::Load({"N", "F########", "F#D     #", "F#D     #", "F#      #", "F########", "B0302", "B0503", "C0101"}));
    const SearchContext open(test::Load({"N", "F##########", "F#        #", "F# D    D #", "F#        #", "F#   D    #",
                                         "F#        #", "F##########", "B0302", "B0603", "B0404", "C0101"}));
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EXPECT_EQ(PortfolioSearch(stuck, test::Limits(5), runs, threads).status, SolveStatus::kUnsolvable);
        // Each run takes its share of the positions, and stops once that is spent.
        const SearchOutcome full = PortfolioSearch(open, test::Limits(5, 16), runs, threads);
        EXPECT_EQ(full.status, SolveStatus::kOutOfMemory);
        EXPECT_LE(full.positions, 16u);
        const std::atomic<bool> cancel{true};
        EXPECT_EQ(
            PortfolioSearch(open, {SolverClock::now() + std::chrono::seconds(5), 1000, &cancel}, runs, threads).status,
            SolveStatus::kCancelled);
        EXPECT_EQ(PortfolioSearch(open, {SolverClock::now(), 1000, nullptr}, runs, threads).status,
                  SolveStatus::kOutOfTime);
    }
}

}  // namespace
}  // namespace quendle
