#pragma once

#include "book/display/components/buttons/ButtonWithContent.h"

namespace tavrin {

/** The picture of a find-it page: while active, a click on it (away from every place) plays
 *  "wrong.mp3". */
class FindItImage : public gr::vop::zerva::ButtonWithContent {
 public:
  static constexpr const char* WRONG_SOUND = "wrong.mp3";

  FindItImage() = default;

  /** Deactivates, then the base's. */
  void destroy() override;

 protected:
  void mouseClick(platform::MouseEvent& event) override;
};

}  // namespace tavrin
