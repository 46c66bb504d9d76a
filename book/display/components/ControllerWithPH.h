#pragma once

#include <memory>
#include <vector>

#include "book/display/components/ComponentWithPH.h"
#include "book/interfaces/IControllerWithPH.h"
#include "platform/display/DisplayObject.h"

namespace gr::vop::zerva {

/** A placed component that adopts its placeholder's drawn children and starts (initWithComponents)
 *  once every placeholder among its children has become a component. */
class ControllerWithPH : public ComponentWithPH, public virtual IControllerWithPH {
 public:
  ControllerWithPH() = default;

  /** x and y only: the controller keeps its drawn size. */
  void setBounds(const platform::Rectangle& rectangle) override;
  /** Adds the children on top of its own, in order, then waits for every child that is an
   *  IPlaceholder. With none, initWithComponents runs before this returns. */
  void addChildren(const std::vector<platform::DisplayObjectPtr>& children) override;

  /** The placeholders among the children not completed yet, in child order. */
  std::vector<platform::DisplayObjectPtr> awaitedPlaceholders() const;
  bool componentsInitialised() const { return _componentsInitialised; }

 protected:
  /** Runs once, when every adopted placeholder has completed: subclasses find their parts among
   *  their children (by type and child order) and start. */
  virtual void initWithComponents();

 private:
  void placeholderCompleted(const platform::DisplayObject* placeholder);
  void startComponents();

  std::vector<std::weak_ptr<platform::DisplayObject>> _placeholders;
  bool _componentsInitialised = false;
};

}  // namespace gr::vop::zerva
