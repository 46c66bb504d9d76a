/*
 * Registers the video players and the book's intro, with the interfaces and the abstract player
 * base ahead of the entries that name them.
 */
#include "app/display/VideoClasses.h"

#include "app/display/DruvelaIntro.h"
#include "core/display/video/CoreVideo.h"
#include "core/display/video/RVideo.h"
#include "core/display/video/SVideo.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace tavrin {

void registerVideoClasses(platform::ClassSpace& space) {
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* VIDEO_OBSERVER = "gr.vop.display.video.IVideoObserver";
  constexpr const char* BOOK_INTRO = "gr.vop.zerva.interfaces.IBookIntro";
  constexpr const char* CORE_VIDEO = "gr.vop.display.video.CoreVideo";
  space.define(VIDEO_OBSERVER);
  space.define(BOOK_INTRO);
  space.define<gr::vop::CoreVideo>(CORE_VIDEO)
      .base(CORE_MC)
      .factory(gr::vop::AbstractClassEnforcer::refusingFactory());
  space.define<gr::vop::RVideo>("gr.vop.display.video.RVideo").base(CORE_VIDEO);
  space.define<gr::vop::SVideo>("gr.vop.display.video.SVideo").base(CORE_VIDEO);
  // The intro needs its own factory because its constructor takes a private key and does not start
  // anything. Going through create() gives a running intro, so make one by name only when it
  // should play at once.
  space.define<DruvelaIntro>("tavrin.display.DruvelaIntro")
      .implements(BOOK_INTRO)
      .implements(VIDEO_OBSERVER)
      .factory([] { return platform::ObjectPtr(DruvelaIntro::create()); });
}

}  // namespace tavrin
