/*
 * Plays the wrong-answer sound ahead of the base's click handling, and goes inert before the base
 * is torn down.
 */
#include "app/containers/activities/findit/FindItImage.h"

#include "book/audio/AudioManager.h"

namespace tavrin {

void FindItImage::mouseClick(platform::MouseEvent& event) {
  gr::vop::zerva::AudioManager::loadSound(WRONG_SOUND, true, true, true);
  ButtonWithContent::mouseClick(event);
}

void FindItImage::destroy() {
  deactivate();
  ButtonWithContent::destroy();
}

}  // namespace tavrin
