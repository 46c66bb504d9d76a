#pragma once

#include "book/display/components/ControllerWithPH.h"
#include "core/display/core/EventListener.h"

namespace tavrin {

/** The picture of a find-it page: while active, a click on it (away from every place) plays
 *  "wrong.mp3". */
class FindItImage : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr const char* WRONG_SOUND = "wrong.mp3";

  FindItImage();

  /** Listens for clicks; nothing when active already. */
  void activate() override;
  /** Stops listening for clicks; nothing when inactive. */
  void deactivate() override;
  /** Deactivates, then the base's. */
  void destroy() override;

  bool showsHandCursor() const { return _handCursor; }

 private:
  gr::vop::EventListener _clickListener;
  bool _handCursor = false;
};

}  // namespace tavrin
