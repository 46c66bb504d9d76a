#pragma once

#include <memory>
#include <vector>

#include "core/display/core/CoreMC.h"
#include "core/display/keyboard/IKey.h"
#include "core/display/keyboard/KeyboardCallButton.h"
#include "core/display/keyboard/KeyboardProperties.h"

namespace gr::vop {

class KeyboardEvent;

/** The one on-screen keyboard: 32 letter keys, shift/tab, fn, backspace, space, period and enter
 *  in that child order, and a call button, drawn in code. Hidden it rests at defaultY and is
 *  invisible (neither drawn nor hit); shown it rests at activeY. */
class VirtualKeyboard : public CoreMC {
 public:
  /** Raised on the keyboard at the start of each showing. */
  static constexpr const char* SHOWN = "keyboardShown";
  static constexpr double KEY_WIDTH = 84;
  static constexpr double KEY_HEIGHT = 52;
  static constexpr double GAP = 8;

  VirtualKeyboard();
  ~VirtualKeyboard() override;

  /** Creates the keyboard on the first request. */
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

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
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
