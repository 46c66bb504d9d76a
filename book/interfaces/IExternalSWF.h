#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/interfaces/ICoreMC.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A loaded content module, as the master container, navigation, the button bar and the title bar
 *  see it. */
class IExternalSWF : public virtual ICoreMC {
 public:
  /** The paths are empty when there is no such module. */
  virtual std::optional<std::string> path() const = 0;
  virtual std::optional<std::string> pathToParent() const = 0;
  virtual std::optional<std::string> pathToPrevious() const = 0;
  virtual std::optional<std::string> pathToNext() const = 0;
  virtual int numPages() const = 0;
  virtual int currentPage() const = 0;
  virtual bool isFirst() const = 0;
  virtual bool isLast() const = 0;

  /** The value of the module's props clip; null when the clip does not set it. */
  virtual platform::Value getProp(std::string_view name) const = 0;
  virtual void gotoPage(int page) = 0;
};

}  // namespace gr::vop::zerva
