#pragma once

#include "book/interfaces/IComponentWithPH.h"
#include "book/interfaces/IRefreshObserver.h"
#include "core/display/core/CoreMC.h"
#include "platform/base/Geometry.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** The base of the components that placeholders create: it takes the placeholder's bounds and
 *  params, and is on the refresh list from its first time on the stage until it is destroyed.
 *  Params reach the public properties of the component's class in the registry (its own and its
 *  bases'); this class's registry entry offers the display properties (x, y, width, height,
 *  scaleX, scaleY, rotation, alpha, visible, name, mouseEnabled, mouseChildren). */
class ComponentWithPH : public CoreMC, public virtual IComponentWithPH, public virtual IRefreshObserver {
 public:
  ComponentWithPH() = default;

  /** x, y, width and height from the rectangle: the drawing is scaled to the size. */
  void setBounds(const platform::Rectangle& rectangle) override;
  /** Assigns each key of the record that names a property of the component's registry class,
   *  converted to its kind; other keys are ignored, null does nothing. A value that cannot be
   *  converted throws platform::ParamError naming the key, and the later keys stay unassigned. */
  void initWithParams(const platform::Value& params) override;

  /** Back to the initial state; subclasses override it, calling the base first. */
  void refresh() override;

  /** Leaves the refresh list, then the base's. */
  void destroy() override;

 protected:
  /** The base's, then joins the refresh list. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** On touch screens (props "hasTouchscreen") has the main application (props "main") draw this
   *  component from a bitmap cache that follows its transform; elsewhere nothing. */
  void cacheAsBmpMatrix();
};

}  // namespace gr::vop::zerva
