/*
 * Keeps the parts of a show/hide exercise and its solution button in step. A pressed part reports
 * to solvableUpdated, which in toggle mode closes the others and otherwise leaves the matter to
 * the base class. The setters only store their value until the components are there;
 * initWithComponents then applies the settings.
 */
#include "app/containers/exercises/showhide/ShowHide.h"

#include "app/containers/exercises/showhide/ShowHidePart.h"
#include "app/display/components/buttons/SolutionButton.h"

namespace tavrin {

void ShowHide::initWithComponents() {
  DruvelaExercise::initWithComponents();
  applySettings();
}

std::vector<std::shared_ptr<ShowHidePart>> ShowHide::parts() const { return solvablesOfType<ShowHidePart>(); }

void ShowHide::setIsToggle(bool value) {
  _isToggle = value;
  if (componentsInitialised()) applySettings();
}

void ShowHide::setHideSB(bool value) {
  _hideSB = value;
  if (componentsInitialised()) applySettings();
}

void ShowHide::setHideIndividualSBs(bool value) {
  _hideIndividualSBs = value;
  if (componentsInitialised()) applySettings();
}

void ShowHide::applySettings() {
  if (solutionButton()) solutionButton()->setVisible(!_hideSB && !_isToggle);
  if (!_hideIndividualSBs) return;
  for (const auto& part : parts()) part->setSbHidden(true);
}

bool ShowHide::solvableUpdated(ISolvable& item) {
  if (!_isToggle) return DruvelaExercise::solvableUpdated(item);
  for (const auto& part : parts()) {
    // reset does not report, so closing the others cannot call back into solvableUpdated.
    if (part.get() != &item) part->reset();
  }
  return false;
}

void ShowHide::handlePartWithIndex(int index, bool show) {
  const auto all = parts();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return;
  ShowHidePart& part = *all[static_cast<std::size_t>(index)];
  if (show) {
    part.solve();
  } else {
    part.reset();
  }
  // solve and reset report nothing, so the update a press would cause is made by hand. In toggle
  // mode, opening part 2 of 0 to 3 thus closes 0, 1 and 3.
  solvableUpdated(part);
}

void ShowHide::solve() { showExerciseSolution(); }

void ShowHide::reset() { hideExerciseSolution(); }

void ShowHide::showExerciseSolution() {
  DruvelaExercise::showExerciseSolution();
  for (const auto& part : parts()) part->solve();
}

void ShowHide::hideExerciseSolution() {
  DruvelaExercise::hideExerciseSolution();
  for (const auto& part : parts()) part->reset();
}

}  // namespace tavrin
