#pragma once

#include "app/containers/karaoke/KaraokeItemProps.h"

namespace tavrin {

/** A timed karaoke picture: given by its position from 1, kept from 0. */
class KaraokeImageProps : public KaraokeItemProps {
 public:
  KaraokeImageProps(int startTime, int endTime, int imageIndex)
      : KaraokeItemProps(startTime, endTime), imageIndex(imageIndex - 1) {}

  /** Counted from 0. */
  int imageIndex;
};

}  // namespace tavrin
