#pragma once

#include "book/swf/MainSWF.h"

namespace tavrin {

/** The application's root class: its props, its intro and its master container. */
class Tavrin : public gr::vop::zerva::MainSWF {
 public:
  static constexpr const char* CLASS_NAME = "tavrin.Tavrin";

  /** Installs a BrenlowProps as the application props, before anything reads them. */
  Tavrin();

 protected:
  /** A DruvelaIntro, then the base's wait for its end. */
  void initIntro() override;
  /** A DruvelaMasterContainer, beneath all other children. */
  void initControls() override;
};

}  // namespace tavrin
