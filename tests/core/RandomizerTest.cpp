/*
 * Checks random numbers, random orders and shuffles. The fixture seeds the shared random source
 * before each test, so the statistical checks repeat from run to run. Range tests collect results
 * in sets to show that each value turns up. Shuffle tests compare sorted contents, or fixed
 * offsets between lists, to show that nothing is lost and pairs stay together.
 */
#include "core/utils/Randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/RandomSource.h"
#include "core/utils/RangeError.h"

namespace gr::vop {
namespace {

// Turns the outcome into text so that one comparison covers both the throw and its message. An
// exception of another type passes through and fails the test.
template <class Fn>
std::string rangeErrorOf(Fn fn) {
  try {
    fn();
  } catch (const RangeError& e) {
    return e.what();
  }
  return "no error";
}

class RandomizerTest : public ::testing::Test {
 protected:
  void SetUp() override { RandomSource::seed(20240611); }
};

}  // namespace

TEST_F(RandomizerTest, GetRandomIntCoversTheInclusiveRangeOnly) {
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    std::int32_t n = Randomizer::getRandomInt(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LE(n, 3);
    seen.insert(n);
  }
  // The bounds -2 and 3 are both included, which makes six numbers.
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(RandomizerTest, EqualBoundsGiveThatNumber) {
  // Equal bounds are valid input, not a range error.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Randomizer::getRandomInt(3, 3), 3);
}

TEST_F(RandomizerTest, WholeIntRangeDoesNotWrap) {
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // This range holds 2^32 numbers, one more than an unsigned 32-bit count can express, so its
    // size needs a wider type.
    std::int32_t n = Randomizer::getRandomInt(INT32_MIN, INT32_MAX);
    (n < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
  std::set<std::int32_t> seen;
  // Ten numbers at the very bottom of the range; 200 draws are ample to meet each of them.
  for (int i = 0; i < 200; ++i) seen.insert(Randomizer::getRandomInt(INT32_MIN, INT32_MIN + 9));
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(RandomizerTest, ReversedBoundsAreRangeErrors) {
  EXPECT_EQ(rangeErrorOf([] { Randomizer::getRandomInt(4, 3); }), "Min should be lesser than max");
  EXPECT_EQ(rangeErrorOf([] { Randomizer::getRandomNum(4.5, 3); }), "Min should be lesser than max");
  EXPECT_EQ(rangeErrorOf([] { Randomizer::getRandomOrder(0); }), "Max should be greater than zero");
  EXPECT_EQ(rangeErrorOf([] { Randomizer::getRandomOrder(-3); }), "Max should be greater than zero");
}

TEST_F(RandomizerTest, GetRandomNumStaysBetweenItsBounds) {
  for (int i = 0; i < 500; ++i) {
    double n = Randomizer::getRandomNum(-1.5, 2.5);
    ASSERT_GE(n, -1.5);
    // The upper bound is excluded here, but equal bounds, as below, return that number.
    ASSERT_LT(n, 2.5);
  }
  EXPECT_EQ(Randomizer::getRandomNum(7, 7), 7);
}

TEST_F(RandomizerTest, RandomOrderIsNeverAscending) {
  // A single element has just the order {0}, so the rule against ascending order cannot apply to
  // it. With two elements {1, 0} is the one order left, and with four there are 23 of 24.
  EXPECT_EQ(Randomizer::getRandomOrder(1), std::vector<int>{0});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Randomizer::getRandomOrder(2), (std::vector<int>{1, 0}));
  for (int i = 0; i < 50; ++i) {
    std::vector<int> order = Randomizer::getRandomOrder(4);
    EXPECT_NE(order, (std::vector<int>{0, 1, 2, 3}));
    std::sort(order.begin(), order.end());
    // Sorting back to 0 to 3 proves that each index occurs exactly once.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  }
}

TEST_F(RandomizerTest, RandomizeCollectionKeepsEveryElement) {
  std::vector<std::string> words = {"cat", "dog", "owl", "ant", "bee"};
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 60; ++i) {
    // Shuffles in place, so each round starts from the previous order and a lost or doubled word
    // would persist to the final check.
    Randomizer::randomizeCollection(words);
    ASSERT_EQ(words.size(), 5u);
    orders.insert(words);
  }
  std::vector<std::string> sorted = words;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"ant", "bee", "cat", "dog", "owl"}));
  EXPECT_GT(orders.size(), 10u);
  std::vector<int> empty;
  Randomizer::randomizeCollection(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(RandomizerTest, CollectionsShuffledEquallyKeepTheirPairs) {
  // Each value encodes its starting position, and the lists differ by 10 and 20. If one list were
  // shuffled differently, the offsets in the loop would no longer hold.
  std::vector<std::vector<int>> lists = {{0, 1, 2, 3, 4, 5}, {10, 11, 12, 13, 14, 15}, {20, 21, 22, 23, 24, 25}};
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 20; ++round) {
    Randomizer::randomizeCollectionsEqually(lists);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(lists[1][k], lists[0][k] + 10);
      EXPECT_EQ(lists[2][k], lists[0][k] + 20);
    }
    orders.insert(lists[0]);
  }
  EXPECT_GT(orders.size(), 5u);
  std::vector<std::vector<int>> single = {{7}, {8}};
  Randomizer::randomizeCollectionsEqually(single);
  EXPECT_EQ(single, (std::vector<std::vector<int>>{{7}, {8}}));
}

TEST_F(RandomizerTest, CollectionsOfUnequalLengthAreRefusedUntouched) {
  std::vector<std::vector<int>> lists = {{1, 2, 3}, {4, 5}};
  EXPECT_THROW(Randomizer::randomizeCollectionsEqually(lists), std::invalid_argument);
  // The lengths must be compared before the first swap, or the lists would be left half shuffled
  // after the throw.
  EXPECT_EQ(lists, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5}}));
  // Two empty lists have equal length and are accepted.
  std::vector<std::vector<int>> empty = {{}, {}};
  EXPECT_NO_THROW(Randomizer::randomizeCollectionsEqually(empty));
}

}  // namespace gr::vop
