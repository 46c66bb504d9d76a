#pragma once

#include "book/display/components/ControllerWithPH.h"

namespace tavrin {

/** The mark a multiple-choice question shows once it is solved or its solution is shown.
 *  Invisible when created and after every refresh. */
class CompletionMC : public gr::vop::zerva::ControllerWithPH {
 public:
  CompletionMC();

  void refresh() override;
};

}  // namespace tavrin
