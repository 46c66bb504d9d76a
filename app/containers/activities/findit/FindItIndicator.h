#pragma once

#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/DisplayObject.h"

namespace tavrin {

/** A place to find on a find-it picture: child 0 is its hit area, child 1 its mark. A click finds
 *  it (DISABLED: mark shown, no more clicks) and sends SELECT. */
class FindItIndicator : public gr::vop::zerva::ButtonWithContent {
 public:
  static constexpr int DISABLED = 1;
  static constexpr int ENABLED = 2;
  static constexpr const char* SELECT = "select";

  FindItIndicator() = default;

  /** A partner: fully transparent, yet clickable, unless showOnSolve. */
  void setAsDummy();

  /** ENABLED: reacting, hit area shown, mark hidden; DISABLED: inert, hit area hidden, mark
   *  shown; then the frame numbered by the state. Setting the state it has does nothing. */
  void setState(int state);
  /** Keeps a partner visible. */
  bool showOnSolve = false;
  void setShowOnSolve(bool value) { showOnSolve = value; }

  /** Stops listening, forgets its children, then the base's. */
  void destroy() override;

  /** 0 until it is set up. */
  int state() const { return _state; }
  const platform::DisplayObjectPtr& hitObject() const { return _hitObject; }
  const platform::DisplayObjectPtr& indicatorObject() const { return _indicatorObject; }

 protected:
  /** Takes children 0 and 1 as hit area and mark; ENABLED. */
  void initWithComponents() override;
  /** Found, then SELECT. */
  void mouseClick(platform::MouseEvent& event) override;

 private:
  int _state = 0;
  platform::DisplayObjectPtr _hitObject;
  platform::DisplayObjectPtr _indicatorObject;
};

}  // namespace tavrin
