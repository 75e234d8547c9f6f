#include "solver/feature_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box_search_support.h"
#include "level_fixture.h"
#include "solver/box_level.h"
#include "solver/search_context.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"
#include "solver/solver_level.h"

namespace quendle {
namespace {

std::vector<std::uint32_t> PopAll(FeatureQueue& queue) {
    std::vector<std::uint32_t> order;
    while (!queue.Empty()) order.push_back(queue.Pop().first);
    return order;
}

// --- cycling over cells ------------------------------------------------------

TEST(FeatureQueue, TakesFromEachCellInTurnItsLowestPriorityNewestFirst) {
    FeatureQueue queue;
    // index = cell * 10 + n; priorities chosen so each cell's own order differs from pushing order.
    queue.Push(7, 5, 70, 0);
    queue.Push(7, 3, 71, 0);
    queue.Push(2, 9, 20, 0);
    queue.Push(7, 3, 72, 0);  // same priority as 71, newer: first
    queue.Push(4, 1, 40, 0);
    queue.Push(2, 1, 21, 0);
    EXPECT_EQ(queue.Cells(), 3u);
    // Round one: cells 2, 4, 7; round two: 2, 7 (4 is empty); round three: 7.
    EXPECT_EQ(PopAll(queue), (std::vector<std::uint32_t>{21, 40, 72, 20, 71, 70}));
    EXPECT_EQ(queue.Cells(), 0u);
}

TEST(FeatureQueue, ACellPushedMidwayTakesItsPlaceInTheRound) {
    FeatureQueue queue;
    queue.Push(1, 0, 10, 0);
    queue.Push(1, 0, 11, 0);
    queue.Push(9, 0, 90, 0);
    queue.Push(9, 0, 91, 0);
    EXPECT_EQ(queue.Pop().first, 11u);  // cell 1
    queue.Push(5, 0, 50, 0);            // after 1, before 9
    queue.Push(0, 0, 0, 0);             // before the cell taken last: waits for the next round
    EXPECT_EQ(PopAll(queue), (std::vector<std::uint32_t>{50, 91, 0, 10, 90}));
}

TEST(FeatureQueue, GivesBackTheCostItWasPushedWith) {
    FeatureQueue queue;
    queue.Push(3, 8, 42, 17);
    const auto [index, cost] = queue.Pop();
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(cost, 17u);
    EXPECT_TRUE(queue.Empty());
}

// --- the orders of a side ----------------------------------------------------

struct OrderCase {
    const char* name;
    SearchOrder order;
    std::vector<std::uint32_t> expected;  // two batches of two
};

class ExpansionOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ExpansionOrders, TakeTheirQueuesInTurn) {
    ExpansionQueue queue(GetParam().order);
    // Cell 1 holds the two best positions; cell 2 two worse ones.
    queue.Push(1, 1, 10, 0);
    queue.Push(1, 2, 11, 0);
    queue.Push(2, 5, 20, 0);
    queue.Push(2, 6, 21, 0);
    std::vector<std::uint32_t> taken;
    for (int batch = 0; batch < 2; ++batch) {
        queue.StartBatch();
        for (int n = 0; n < 2; ++n) taken.push_back(queue.Pop().first);
    }
    EXPECT_EQ(taken, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FeatureQueue, ExpansionOrders,
                         ::testing::Values(OrderCase{"priority", SearchOrder::kPriority, {10, 11, 20, 21}},
                                           OrderCase{"features", SearchOrder::kFeatures, {10, 20, 11, 21}},
                                           // The cycling first, then priority: 10 comes again from the global
                                           // queue (closed by then, the search skips it).
                                           OrderCase{"mixed", SearchOrder::kMixed, {10, 20, 10, 11}}),
                         [](const ::testing::TestParamInfo<OrderCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(FeatureQueue, AMixedOrderEmptiesOnlyWhenBothQueuesDo) {
    ExpansionQueue queue(SearchOrder::kMixed);
    queue.Push(3, 4, 30, 0);
    queue.StartBatch();  // the cycling's turn
    EXPECT_EQ(queue.Pop().first, 30u);
    EXPECT_FALSE(queue.Empty()) << "the global queue still holds it";
    EXPECT_EQ(queue.Pop().first, 30u);
    EXPECT_TRUE(queue.Empty());
}

// --- features of positions -----------------------------------------------------

TEST(PositionFeatures, EveryCombinationHasItsOwnCell) {
    EXPECT_NE((PositionFeatures{1, 2}.Cell()), (PositionFeatures{2, 1}.Cell()));
    EXPECT_NE((PositionFeatures{0, 1}.Cell()), (PositionFeatures{0, 2}.Cell()));
    EXPECT_LT((PositionFeatures{0, 63}.Cell()), (PositionFeatures{1, 0}.Cell()));
    EXPECT_EQ((PositionFeatures{0, 70}.Cell()), (PositionFeatures{0, 63}.Cell())) << "many areas share the last cell";
}

// --- the quick search in these orders ------------------------------------------

// Every order finds answers that replay, and the same answer and positions
// with one thread and four: the features are worked out with the successors
// and stored in a fixed order.
TEST(BoxSearch, FeatureOrdersGiveAnswersThatReplayWithAnyNumberOfThreads) {
    const auto levels = test::MicrobanLevels();
    if (levels.empty()) GTEST_SKIP() << "Microban I is not in " << test::SharedLevels();
    const SearchOrders orders[] = {
        {SearchOrder::kFeatures, SearchOrder::kPriority},
        {SearchOrder::kMixed, SearchOrder::kMixed},
        {SearchOrder::kPriority, SearchOrder::kFeatures},
        {SearchOrder::kMixed, SearchOrder::kMixed, PackedFeature::kPrefix},
        {SearchOrder::kMixed, SearchOrder::kMixed, PackedFeature::kInPlan, PackedFeature::kInPlan}};
    for (const std::size_t number : {35u, 60u, 93u, 110u}) {
        const Board& board = levels[number - 1].board;
        const SearchContext context(board);
        for (const SearchOrders& order : orders) {
            const std::string what = levels[number - 1].title + ", orders " +
                                     std::to_string(static_cast<int>(order.forward)) + "/" +
                                     std::to_string(static_cast<int>(order.backward)) + ", packed " +
                                     std::to_string(static_cast<int>(order.packed)) + "/" +
                                     std::to_string(static_cast<int>(order.packedBackward));
            const SearchOutcome one = BoxSearch(context, test::Limits(60, 200'000), 6, true, true, 1, false, order);
            ASSERT_EQ(one.status, SolveStatus::kSolved) << what;
            EXPECT_TRUE(PlaySolution(board, one.letters).solves) << what;
            const SearchOutcome four = BoxSearch(context, test::Limits(60, 200'000), 6, true, true, 4, false, order);
            EXPECT_EQ(four.letters, one.letters) << what;
            EXPECT_EQ(four.positions, one.positions) << what;
        }
    }
}

}  // namespace
}  // namespace quendle
