#pragma once

#include "core/display/core/CoreMC.h"

namespace tavrin {

/** The played part of the progress track: a drawn clip whose width its control sets. */
class AudioPlayerProgressBar : public gr::vop::CoreMC {
 public:
  AudioPlayerProgressBar();
};

}  // namespace tavrin
