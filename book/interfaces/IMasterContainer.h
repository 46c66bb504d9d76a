#pragma once

#include <memory>

#include "book/interfaces/IExternalSWF.h"

namespace gr::vop::zerva {

class SWFLoadManager;

/** The master container as navigation drives it. */
class IMasterContainer {
 public:
  virtual ~IMasterContainer() = default;

  /** Shows this module. */
  virtual void setSWF(const std::shared_ptr<IExternalSWF>& module) = 0;
  /** Takes the shown module away, turns the bar's buttons off and drops all sounds. */
  virtual void removeSWF() = 0;
  /** A new load manager for navigation. */
  virtual std::shared_ptr<SWFLoadManager> getSWFLoadManager() = 0;
};

}  // namespace gr::vop::zerva
