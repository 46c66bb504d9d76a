/*
 * Hides content at set-up and lets a narration watch show it again.
 */
#include "app/containers/AudioDependentContainer.h"

namespace tavrin {

void AudioDependentContainer::initWithComponents() {
  ControllerWithPH::initWithComponents();
  std::weak_ptr<AudioDependentContainer> weak = self<AudioDependentContainer>();
  _narration.start(shared_from_this(), [weak] {
    if (auto container = weak.lock()) container->setVisible(true);
  });
  // Also runs when there is no narration player to wait for; the content then stays hidden.
  setVisible(false);
}

void AudioDependentContainer::destroy() {
  _narration.stop();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
