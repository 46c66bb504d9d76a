#pragma once

#include <memory>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"

namespace tavrin {

class ShowHidePart;

/** An exercise of hidden answers: its items are its direct ShowHidePart children in child order
 *  (positions from 0). Complete when every answer is shown; in toggle mode opening a part closes
 *  every other, completion is never reported and the solution button is hidden. It plays no
 *  completion sound. */
class ShowHide : public DruvelaExercise {
 public:
  ShowHide() = default;

  /** Opens (show) or closes the part at index, then updates as a press of it would; an index
   *  outside the parts does nothing. */
  void handlePartWithIndex(int index, bool show);
  /** Opens every part, leaving the solution button as it is. */
  void solve();
  /** Closes every part, leaving the solution button as it is. */
  void reset();

  /** Toggle mode: every other part closes and false is returned; otherwise the base's. */
  bool solvableUpdated(ISolvable& item) override;

  void setIsToggle(bool value);
  void setHideSB(bool value);
  /** Hides every part's own button, also when the parts are set up already. */
  void setHideIndividualSBs(bool value);

  bool isToggle() const { return _isToggle; }
  std::vector<std::shared_ptr<ShowHidePart>> parts() const;

 protected:
  void initWithComponents() override;
  /** The base's part, then every part opens. */
  void showExerciseSolution() override;
  /** The base's part, then every part closes. */
  void hideExerciseSolution() override;

 private:
  void applySettings();

  bool _isToggle = false;
  bool _hideSB = false;
  bool _hideIndividualSBs = false;
};

}  // namespace tavrin
