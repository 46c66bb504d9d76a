#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/display/keyboard/KeyboardProperties.h"
#include "core/display/keyboard/VirtualKeyboard.h"
#include "core/display/textfield/ITFManager.h"
#include "platform/display/Stage.h"

namespace gr::vop {

/** The on-screen keyboard service, class-wide for the whole run: the registered text-input
 *  targets, the focused one, which receives every typed character and backspace, and the keyboard,
 *  parked below the design area and shown on a focus request. A tap above the shown keyboard
 *  hides it and takes the focus away. A target is held by address: its owner unregisters it
 *  before it is destroyed. */
class KeyboardManager {
 public:
  KeyboardManager() = delete;

  /** Starts the service (on touch screens only): keeps the stage, parks the keyboard at
   *  windowHeight on top of the stage's children with the layout (English when none). Once. */
  static void activate(const std::shared_ptr<platform::Stage>& stageRef, double windowHeight,
                       std::shared_ptr<KeyboardProperties> properties = nullptr);
  /** Takes the service back to not started and forgets the keyboard (a fresh run). */
  static void reset();

  /** Appends the target and sets it DEFAULT; nothing when registered already. */
  static void registerTarget(ITFManager& target);
  /** Sets the target DISABLED and removes it; it is then neither focused nor remembered. */
  static void unregister(ITFManager& target);
  /** Unregisters every target and forgets the focused and the remembered one. */
  static void clear();

  /** To the focused target; nothing when none is focused. */
  static void keyPressed(const std::string& c);
  static void backspacePressed();
  /** The previously focused target back to DEFAULT, the requester focused, the keyboard shown. */
  static void focusRequest(ITFManager& target);
  /** Shows (true) or hides (false) the keyboard; nothing before activate. */
  static void setActivateKeyboard(bool show);

  static bool enabled() { return _enabled; }
  static std::shared_ptr<VirtualKeyboard> keyboard() { return _keyboard; }
  static ITFManager* focusedMngr() { return _focusedMngr; }
  static ITFManager* referenceToPreviousMng() { return _referenceToPreviousMng; }
  static const std::vector<ITFManager*>& tfManagers() { return _tfManagers; }

 private:
  static void keyboardShown();
  static void stageClicked(platform::Event& event);
  static void listenToStage(bool listen);

  static inline std::shared_ptr<VirtualKeyboard> _keyboard;
  static inline std::vector<ITFManager*> _tfManagers;
  static inline ITFManager* _focusedMngr = nullptr;
  static inline ITFManager* _referenceToPreviousMng = nullptr;
  static inline std::weak_ptr<platform::Stage> _stg;
  static inline double _height = 0;
  static inline bool _enabled = false;
  static inline platform::ListenerId _clickListener = 0;
  static inline platform::ListenerId _shownListener = 0;
};

}  // namespace gr::vop
