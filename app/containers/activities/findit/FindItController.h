#pragma once

#include <memory>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "core/display/core/EventListener.h"

namespace tavrin {

class FindItImage;
class FindItIndicator;
class SolutionButton;

/** A find-it page: its first FindItImage child is the picture, its FindItIndicator children the
 *  places (with 2k of them, the last k are the partners of the first k: finding either finds
 *  both), its last SolutionButton child the solution button, which goes DOWN by itself once every
 *  place is found. A found place plays "correct.mp3"; there is no completion sound. */
class FindItController : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr const char* CORRECT_SOUND = "correct.mp3";

  FindItController() = default;

  /** Every place to be found, the picture active, the solution button UP. */
  void refresh() override;
  /** Stops listening to the places, forgets its parts, then the base's. */
  void destroy() override;

  const std::shared_ptr<FindItImage>& image() const { return _image; }
  const std::vector<std::shared_ptr<FindItIndicator>>& indicators() const { return _indicators; }
  const std::shared_ptr<SolutionButton>& solutionButton() const { return _solutionButton; }
  /** The index of the first partner: half the places, rounded down. */
  int dummiesStart() const { return _dummiesStart; }

 protected:
  void initWithComponents() override;

 private:
  void placeFound(std::size_t index);
  void solutionPressed();
  /** Every place to the state; the picture reacts only while places are to be found. */
  void setAll(int state);
  bool isComplete() const;

  std::shared_ptr<FindItImage> _image;
  std::vector<std::shared_ptr<FindItIndicator>> _indicators;
  std::vector<gr::vop::EventListener> _selectListeners;
  std::shared_ptr<SolutionButton> _solutionButton;
  int _dummiesStart = 0;
};

}  // namespace tavrin
