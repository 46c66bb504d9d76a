#include <gtest/gtest.h>

#include "TextFieldTestSupport.h"
#include "core/display/keyboard/KeyboardManager.h"

namespace gr::vop::testing {
namespace {

class KeyboardManagerLinkTest : public TextFieldTest {
 protected:
  void TearDown() override {
    // The service keeps static state, so it is reset before the base class resets the runtime
    // whose stage it was given.
    KeyboardManager::reset();
    TextFieldTest::TearDown();
  }
};

TEST_F(KeyboardManagerLinkTest, StartedKeyboardServiceTypesIntoTheTappedField) {
  KeyboardManager::activate(runtime.stage(), 768);
  auto field = makeField("αβ");
  TFManager manager(field);
  EXPECT_TRUE(manager.usesVirtualKeyboard());
  EXPECT_EQ(manager.state(), ITFManager::DEFAULT);
  auto box = field->getCharBoundaries(1);
  tapField(*field, box.right() + 20, box.y + 2);
  EXPECT_EQ(manager.state(), ITFManager::FOCUSED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), &manager);
  KeyboardManager::keyPressed("γ");
  KeyboardManager::backspacePressed();
  KeyboardManager::keyPressed("ή");
  EXPECT_EQ(field->text(), "αβή");
  manager.destroy();
  EXPECT_TRUE(KeyboardManager::tfManagers().empty());
  // With no manager registered, a key press must still be harmless.
  KeyboardManager::keyPressed("x");
}

}  // namespace
}  // namespace gr::vop::testing
