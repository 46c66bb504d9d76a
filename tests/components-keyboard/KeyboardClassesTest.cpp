/*
 * Checks in a ClassSpace of its own, apart from the application's, that the keyboard layout can be
 * created by name and that the keyboard classes know their bases.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/display/KeyboardClasses.h"
#include "app/display/keyboard/TavrinKeyboardProperties.h"
#include "core/CoreClasses.h"
#include "core/display/DisplayComponentClasses.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassSpace.h"

namespace {

// The key classes are only looked up and not created. LetterKey must report a base class as well
// as an interface, and the call button must count as a CoreButton.
TEST(KeyboardClasses, LayoutIsCreatedByNameAndKeysKnowTheirBases) {
  platform::ClassSpace space("keyboard-test");
  gr::vop::defineCoreClasses(space);
  gr::vop::defineDisplayComponentClasses(space);
  tavrin::registerKeyboardClasses(space);
  auto layout = std::dynamic_pointer_cast<tavrin::TavrinKeyboardProperties>(
      space.create("tavrin.display.keyboard.TavrinKeyboardProperties"));
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->defaultChars.size(), 38u);
  const auto& letterKey = space.get("gr.vop.display.keyboard.LetterKey");
  EXPECT_TRUE(letterKey.isA("gr.vop.display.keyboard.MultiFunctionKey"));
  EXPECT_TRUE(letterKey.isA("gr.vop.display.keyboard.IKey"));
  EXPECT_TRUE(space.get("gr.vop.display.keyboard.KeyboardCallButton").isA("gr.vop.display.components.buttons.CoreButton"));
}

}  // namespace
