#pragma once

#include <string>

#include "core/interfaces/ICoreMC.h"

namespace gr::vop::zerva {

/** The narration player of the button bar as the sound registry sees it. It shows itself on
 *  activate and hides on deactivate, and it is an event source of MediaPlayerEvent: listeners
 *  register on the object installed as AudioManager's audioPlayer. */
class IAudioPlayer : public virtual ICoreMC {
 public:
  virtual void playAudio() = 0;
  virtual void pauseAudio() = 0;
  /** Stops its narration and resets its controls. */
  virtual void stopAudio() = 0;
  /** The narration file name of the shown page. */
  virtual void setSource(const std::string& source) = 0;
  /** The narration's position in milliseconds. */
  virtual int progress() const = 0;
};

}  // namespace gr::vop::zerva
