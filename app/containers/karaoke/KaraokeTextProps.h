#pragma once

#include <string>
#include <utility>

#include "app/containers/karaoke/KaraokeItemProps.h"

namespace tavrin {

/** A timed karaoke text: the words, which of their occurrences is meant, and the character range
 *  that whoever lays it out sets. */
class KaraokeTextProps : public KaraokeItemProps {
 public:
  KaraokeTextProps(int startTime, int endTime, std::string string, int occurence = 1)
      : KaraokeItemProps(startTime, endTime), string(std::move(string)), occurence(occurence) {}

  std::string string;
  int occurence;
  int startIndex = 0;
  int endIndex = 0;
};

}  // namespace tavrin
