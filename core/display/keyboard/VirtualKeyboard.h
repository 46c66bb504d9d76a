#pragma once

#include <memory>
#include <vector>

#include "core/display/core/CoreMC.h"
#include "core/display/keyboard/IKey.h"
#include "core/display/keyboard/KeyboardCallButton.h"
#include "core/display/keyboard/KeyboardProperties.h"

namespace gr::vop {

class KeyboardEvent;

/** The one on-screen keyboard: its IKey children in child order are its keys (for this
 *  application 32 letter keys, shift/tab, fn, backspace, space, period and enter), and it holds a
 *  call button. Its look is the artwork linked to its class name when the component library is
 *  loaded; without it the keyboard draws the same layout in code. Hidden it rests at defaultY and
 *  is invisible (neither drawn nor hit); shown it rests at activeY, its drawn height higher. */
class VirtualKeyboard : public CoreMC {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.display.keyboard.VirtualKeyboard";
  /** Raised on the keyboard at the start of each showing. */
  static constexpr const char* SHOWN = "keyboardShown";
  static constexpr double KEY_WIDTH = 84;
  static constexpr double KEY_HEIGHT = 52;
  static constexpr double GAP = 8;

  /** An empty keyboard: its keys come from the drawing it is given (see getInstance). */
  VirtualKeyboard();
  ~VirtualKeyboard() override;

  /** Creates the keyboard on the first request, by its class name from the application's class
   *  space (with the linked artwork when there is one), drawn in code when that gives no keys. */
  static std::shared_ptr<VirtualKeyboard> getInstance();
  /** Forgets the one keyboard, so that the next request makes a new one (a fresh run). */
  static void dropInstance();

  /** Sets the layout, then numbers the keys from 1 in child order and labels them. */
  void setProperties(std::shared_ptr<KeyboardProperties> properties);
  const std::shared_ptr<KeyboardProperties>& properties() const { return _properties; }

  /** Activates every key and hears it; sets the call button UP and hears it. */
  void enable();
  void disable();

  /** Shows the keyboard (slides to activeY); nothing when shown already. */
  void activate() override;
  /** Hides the keyboard (slides to defaultY, then invisible); nothing when hidden already. */
  void deactivate() override;

  bool isShown() const { return _shown; }
  double defaultY() const { return _defaultY; }
  double activeY() const { return _activeY; }
  const std::vector<std::shared_ptr<IKey>>& keys() const { return _keys; }
  const std::shared_ptr<KeyboardCallButton>& callButton() const { return _callButton; }
  /** The key of an ID, or null. */
  std::shared_ptr<IKey> keyWithID(int id) const;
  /** The height of the drawing at rest, measured when the keyboard took its drawing. */
  double drawnHeight() const { return _drawnHeight; }

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  static std::shared_ptr<VirtualKeyboard> create();
  /** Finds the keys and the call button among the children and measures the drawing. */
  void takeDrawing();
  /** The layout of the component library's drawing, in plain rounded keys; returns its height
   *  (the panel's: the code-drawn labels' boxes reach below it). */
  double drawInCode();
  void keyPressed(int keyID);
  void callButtonPressed();
  void relabelMultiFunctionKeys();

  std::vector<std::shared_ptr<IKey>> _keys;
  std::shared_ptr<KeyboardCallButton> _callButton;
  std::shared_ptr<KeyboardProperties> _properties;
  std::vector<platform::ListenerId> _keyListeners;
  platform::ListenerId _callListener = 0;
  double _defaultY = 0;
  double _activeY = 0;
  double _drawnHeight = 0;
  bool _shown = false;
  bool _enabled = false;
};

}  // namespace gr::vop
