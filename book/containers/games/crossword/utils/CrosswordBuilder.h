#pragma once

#include <memory>
#include <vector>

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** Turns crossword data into its words and their cells, in data order: a cell that an earlier word
 *  already has is shared and keeps that word's character. */
class CrosswordBuilder {
 public:
  CrosswordBuilder() = delete;

  /** Words typed through the on-screen keyboard when it is in use, on the physical one otherwise;
   *  the cells of letterSize (45 when 0); numbers from customNumbering, else counted from 1. */
  static std::vector<std::shared_ptr<CrosswordWordCore>> build(const platform::Value& wordsData, double letterSize = 0,
                                                              const platform::Value& customNumbering = {});
};

}  // namespace gr::vop::zerva
