#pragma once

#include "app/containers/NarrationStartWatch.h"
#include "book/display/components/ControllerWithPH.h"

namespace tavrin {

/** Drawn content that stays hidden from its set-up until the page narration first starts, and
 *  visible for good from then on. */
class AudioDependentContainer : public gr::vop::zerva::ControllerWithPH {
 public:
  AudioDependentContainer() = default;

  /** Stops waiting for the narration, then the base's. */
  void destroy() override;

  bool isWaiting() const { return _narration.isWaiting(); }

 protected:
  /** Hides itself and waits for the narration. */
  void initWithComponents() override;

 private:
  NarrationStartWatch _narration;
};

}  // namespace tavrin
