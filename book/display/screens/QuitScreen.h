#pragma once

#include <memory>

#include "book/display/screens/Screen.h"
#include "core/interfaces/IButton.h"

namespace gr::vop::zerva {

/** The screen that asks whether to leave: its first drawn button (yesButton) ends the application
 *  through the IMainApplication under props "main", its last (noButton) closes the screen through
 *  ScreensManager. Once its exit animation completes it sends SCREEN_DEACTIVATED. Abstract. */
class QuitScreen : public Screen {
 public:
  /** Takes the buttons when it has none yet and listens to their "btnClicked" (once, however often
   *  called). */
  void activate() override;
  /** Stops listening to both buttons. */
  void deactivate() override;

  /** The base's, then SCREEN_DEACTIVATED when the exit animation completes. */
  void animationTerminate() override;

  const std::shared_ptr<IButton>& yesButton() const { return _yesButton; }
  const std::shared_ptr<IButton>& noButton() const { return _noButton; }

 protected:
  QuitScreen();

  /** The base's, then activate and animationInit. */
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  void yesClicked();
  void noClicked();
  void animationCompleted();
  void findButtons();

  std::shared_ptr<IButton> _yesButton;
  std::shared_ptr<IButton> _noButton;
  bool _listensToAnimation = false;
  bool _closing = false;
};

}  // namespace gr::vop::zerva
