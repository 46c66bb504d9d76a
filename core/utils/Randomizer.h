#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gr::vop {

/** Random numbers and shuffles, from RandomSource. */
class Randomizer {
 public:
  Randomizer() = delete;

  /** Every integer from min to max inclusive, equally likely; throws RangeError "Min should be
   *  lesser than max" when min is greater than max. */
  static std::int32_t getRandomInt(std::int32_t min, std::int32_t max);
  /** A uniform number from [min, max) (min itself when they are equal); the same RangeError. */
  static double getRandomNum(double min, double max);

  /** Shuffles in place: each element, taken from the end, goes to a random free position. */
  template <class T>
  static void randomizeCollection(std::vector<T>& list);
  /** 0 .. n-1 in an order other than ascending ([0] for 1); throws RangeError "Max should be
   *  greater than zero" for n of 0 or less. */
  static std::vector<int> getRandomOrder(int n);
  /** Gives all lists the same random rearrangement. Nothing happens without lists or when the
   *  first is empty; throws std::invalid_argument, changing nothing, when a list is not as long as
   *  the first. */
  template <class T>
  static void randomizeCollectionsEqually(std::vector<std::vector<T>>& lists);
};

template <class T>
void Randomizer::randomizeCollection(std::vector<T>& list) {
  const auto n = static_cast<std::int32_t>(list.size());
  std::vector<std::optional<T>> result(list.size());
  while (!list.empty()) {
    auto& slot = result[static_cast<std::size_t>(getRandomInt(0, n - 1))];
    if (slot) continue;
    slot.emplace(std::move(list.back()));
    list.pop_back();
  }
  for (auto& item : result) list.push_back(std::move(*item));
}

template <class T>
void Randomizer::randomizeCollectionsEqually(std::vector<std::vector<T>>& lists) {
  if (lists.empty() || lists.front().empty()) return;
  const std::size_t m = lists.front().size();
  for (const auto& list : lists) {
    if (list.size() != m) throw std::invalid_argument("randomizeCollectionsEqually: the lists differ in length");
  }
  const std::vector<int> order = getRandomOrder(static_cast<int>(m));
  for (auto& list : lists) {
    std::vector<std::optional<T>> placed(m);
    for (std::size_t j = 0; !list.empty(); ++j) {
      placed[static_cast<std::size_t>(order[j])].emplace(std::move(list.back()));
      list.pop_back();
    }
    for (auto& item : placed) list.push_back(std::move(*item));
  }
}

}  // namespace gr::vop
