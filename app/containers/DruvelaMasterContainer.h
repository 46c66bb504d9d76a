#pragma once

#include "book/containers/MasterContainer.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** The application's master container: asks for the home module once it is on the stage, and
 *  follows each page of a module that has narration with the bar's narration button and the
 *  narration player. */
class DruvelaMasterContainer : public gr::vop::zerva::MasterContainer {
 public:
  static constexpr const char* CLASS_NAME = "tavrin.containers.DruvelaMasterContainer";

  DruvelaMasterContainer() = default;

 protected:
  /** The base's, then the request for the home module. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** The base's, then the narration of the module's current page. */
  void swfActivated(platform::Event& event) override;
  /** Stops every sound, then the narration of the new page. */
  void pageTurned() override;

 private:
  /** With a narration name for the current page: the player gets it as its source and the bar's
   *  narration button comes on; without one (a silent page, a short list) the button goes off and
   *  the player is deactivated. */
  void updateAudioPlayer(const platform::Value& list);
  /** The narration rule, when the shown module has an "audio" list. */
  void followNarration();
};

}  // namespace tavrin
