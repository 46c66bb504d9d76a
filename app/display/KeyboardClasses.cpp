/*
 * Registers the on-screen keyboard, its keys and its layouts under their qualified names. The
 * entries go from general to special, so each key or layout follows the one it is based on.
 */
#include "app/display/KeyboardClasses.h"

#include "app/display/keyboard/TavrinKeyboardProperties.h"
#include "core/display/keyboard/EnglishKeyboardProperties.h"
#include "core/display/keyboard/KeyboardCallButton.h"
#include "core/display/keyboard/KeyboardProperties.h"
#include "core/display/keyboard/LetterKey.h"
#include "core/display/keyboard/VirtualKeyboard.h"

namespace tavrin {

void registerKeyboardClasses(platform::ClassSpace& space) {
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* KEYBOARD = "gr.vop.display.keyboard.";
  const std::string base(KEYBOARD);
  // The two interfaces are defined by name alone, with no C++ type attached.
  space.define(base + "IKey");
  space.define(base + "IKeyboardRelated");
  // This name comes from the class's own constant, so the entry follows if that constant changes.
  space.define<gr::vop::VirtualKeyboard>(gr::vop::VirtualKeyboard::CLASS_NAME).base(CORE_MC);
  space.define<gr::vop::Key>(base + "Key").base(CORE_MC);
  space.define<gr::vop::SimpleKey>(base + "SimpleKey").base(base + "Key").implements(base + "IKey");
  space.define<gr::vop::KeyWithLabel>(base + "KeyWithLabel").base(base + "SimpleKey");
  space.define<gr::vop::MultiFunctionKey>(base + "MultiFunctionKey").base(base + "KeyWithLabel");
  // End of the longest chain: LetterKey, MultiFunctionKey, KeyWithLabel, SimpleKey, Key, CoreMC.
  space.define<gr::vop::LetterKey>(base + "LetterKey").base(base + "MultiFunctionKey");
  space.define<gr::vop::KeyboardCallButton>(base + "KeyboardCallButton").base("gr.vop.display.components.buttons.CoreButton");
  space.define<gr::vop::KeyboardProperties>(base + "KeyboardProperties");
  space.define<gr::vop::EnglishKeyboardProperties>(base + "EnglishKeyboardProperties").base(base + "KeyboardProperties");
  // A sibling of the English layout: both are based directly on KeyboardProperties.
  space.define<TavrinKeyboardProperties>("tavrin.display.keyboard.TavrinKeyboardProperties")
      .base(base + "KeyboardProperties");
}

}  // namespace tavrin
