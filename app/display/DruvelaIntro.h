#pragma once

#include <memory>
#include <string>

#include "book/interfaces/IBookIntro.h"
#include "core/display/video/IVideoObserver.h"
#include "platform/base/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace tavrin {

/** Plays the global "intro.mp4" full screen in the band below the title area and completes when it
 *  finishes or the child clicks or taps inside the band. A video that cannot be played, or a video
 *  service that is not ready, ends it as if the video had finished. */
class DruvelaIntro : public platform::EventDispatcher,
                     public gr::vop::zerva::IBookIntro,
                     public gr::vop::IVideoObserver {
  struct Key {};

 public:
  static constexpr const char* INTRO_VIDEO = "intro.mp4";
  static constexpr double BAND_TOP = 96;
  static constexpr double BAND_HEIGHT = 576;
  static constexpr double DESIGN_WIDTH = 1024;

  /** Starts at once; the complete event comes on a later turn at the earliest. */
  static std::shared_ptr<DruvelaIntro> create();
  explicit DruvelaIntro(Key) {}

  void notifyForVidEvent(const std::string& type) override;

  bool isOver() const { return _isOver; }
  /** The band the video plays in, in stage coordinates: as wide as props "WIDTH". */
  static platform::Rectangle band();

 private:
  void start();
  void play(const std::string& path);
  void complete();

  bool _isOver = false;
};

}  // namespace tavrin
