#pragma once

#include "book/display/titlebar/Titlebar.h"

namespace tavrin {

/** This application's title bar: its mode resolver is a new object of the class named by props
 *  "TITLEBAR_RESOLVER_TYPE", and its quit button opens DruvelaQuitScreen. */
class DruvelaTitlebar : public gr::vop::zerva::Titlebar {
 public:
  static constexpr const char* RESOLVER_TYPE_KEY = "TITLEBAR_RESOLVER_TYPE";

  /** Throws platform::ClassNotFoundError for an unknown resolver class, and std::invalid_argument
   *  when the props name none or a class that is no IModeResolver. */
  DruvelaTitlebar();
};

}  // namespace tavrin
