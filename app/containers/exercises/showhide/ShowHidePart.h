#pragma once

#include <memory>

#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/ControllerWithPH.h"
#include "core/display/core/EventListener.h"

namespace gr::vop {
class CoreButton;
}

namespace tavrin {

class ShowHideAnswer;

/** One part of a show/hide exercise: its first CoreButton child, a toggle, opens (DOWN) and closes
 *  its first ShowHideAnswer child. Solved while its answer is asked to be visible. */
class ShowHidePart : public gr::vop::zerva::ControllerWithPH, public virtual ISolvable {
 public:
  ShowHidePart() = default;

  /** The button UP and reacting; the answer fades out. */
  void activate() override;
  /** The button DISABLED and ignored; the answer fades out. */
  void deactivate() override;
  /** The button DOWN (no event); the answer fades in. Nothing is reported. */
  void solve();
  /** The button UP; the answer fades out. Nothing is reported. */
  void reset();

  /** Hides the part's own button (or shows it again), also once the part is set up. */
  void setSbHidden(bool hidden);
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }

  /** The button UP; the answer hides itself in its own refresh. */
  void refresh() override;
  /** Forgets the button, the answer and the exercise, then the base's. */
  void destroy() override;

  bool isSolved() const override;
  bool sbHidden() const { return _sbHidden; }
  const std::shared_ptr<gr::vop::CoreButton>& button() const { return _button; }
  const std::shared_ptr<ShowHideAnswer>& answer() const { return _answer; }

 protected:
  /** Takes the first button and the first answer, then activates. */
  void initWithComponents() override;

 private:
  void buttonPressed();
  void showAnswer(bool v);
  void applySbHidden();

  std::shared_ptr<gr::vop::CoreButton> _button;
  std::shared_ptr<ShowHideAnswer> _answer;
  std::weak_ptr<IExerciseDelegate> _delegate;
  gr::vop::EventListener _pressListener;
  bool _sbHidden = false;
};

}  // namespace tavrin
