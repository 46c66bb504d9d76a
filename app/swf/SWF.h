#pragma once

#include <string_view>

#include "book/swf/ExternalSWF.h"

namespace tavrin {

/** The root class of every content module ("tavrin.swf.SWF"): a module document's root carries it
 *  as its tv:class. Run on its own it brings the application props with it. */
class SWF : public gr::vop::zerva::ExternalSWF {
 public:
  static constexpr const char* CLASS_NAME = "tavrin.swf.SWF";

  /** Offers a BrenlowProps as the application props: inside the running application the props
   *  installed already stay. */
  SWF();

 protected:
  std::string_view titlebarClass() const override;
};

}  // namespace tavrin
