#pragma once

#include <vector>

#include "app/enum/SuccessAnimationType.h"
#include "core/display/core/CoreMC.h"
#include "platform/time/Loop.h"

namespace tavrin {

/** The success animation of the component library: frame n holds the clips that play kind n of
 *  SuccessAnimationType. Hidden at rest; started, it shows for 1.5 s with "successAnimation.mp3". */
class GamesAnimation : public gr::vop::CoreMC {
 public:
  static constexpr const char* CLASS_NAME = "tavrin.display.components.GamesAnimation";
  static constexpr const char* SOUND = "successAnimation.mp3";
  static constexpr double SHOW_MS = 1500;

  /** Hidden, on the frame of STARS. */
  GamesAnimation();

  /** Shows the kind's frame, stopped; no kind changes nothing. */
  void setType(const SuccessAnimationType* kind);
  /** Shows the kind's frame (no kind keeps the frame), plays the sound as a global one that stops
   *  every other sound first, shows itself and plays its clips from their first frame; stops
   *  itself 1.5 s later. Each start arms a stop of its own; one armed before still runs. */
  void startAnimation(const SuccessAnimationType* kind = nullptr, bool withSound = true);
  /** Hides itself, stops its own timeline and every clip inside it, stops the sound. */
  void stopAnimation();
  /** Stops the sound and cancels every armed stop, then the base destroy. */
  void destroy() override;

  /** Whether a stop is still armed. */
  bool hasArmedStop() const;

 protected:
  /** The base's, then the frame of its kind, stopped, its clips too: its artwork's frames exist
   *  from here on. */
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  const SuccessAnimationType* _type = &SuccessAnimationType::STARS;
  std::vector<platform::CallId> _armedStops;
};

}  // namespace tavrin
