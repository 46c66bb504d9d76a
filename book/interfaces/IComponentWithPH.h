#pragma once

#include "book/interfaces/ILibraryComponent.h"
#include "platform/base/Geometry.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A component that a placeholder creates: it takes the placeholder's bounds and params. */
class IComponentWithPH : public virtual ILibraryComponent {
 public:
  virtual void setBounds(const platform::Rectangle& rectangle) = 0;
  /** Assigns every key that names a public property of the component; other keys are ignored. */
  virtual void initWithParams(const platform::Value& params) = 0;
};

}  // namespace gr::vop::zerva
