#pragma once

// A stage on a virtual clock, a drawn text field on it, and a stand-in for the on-screen keyboard
// service that records what the managers ask of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/display/textfield/TFKeyboard.h"
#include "core/display/textfield/TFManager.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweens.h"

namespace gr::vop::testing {

class FakeKeyboard : public TFKeyboard::Service {
 public:
  bool enabled() const override { return true; }
  void registerTarget(ITFManager& target) override {
    targets.push_back(&target);
    target.setState(ITFManager::DEFAULT);
  }
  void unregisterTarget(ITFManager& target) override {
    auto it = std::find(targets.begin(), targets.end(), &target);
    if (it == targets.end()) return;
    target.setState(ITFManager::DISABLED);
    targets.erase(it);
  }
  void focusRequest(ITFManager& target) override {
    if (focused && focused->state() != ITFManager::DISABLED) focused->setState(ITFManager::DEFAULT);
    focused = &target;
    ++focusRequests;
  }
  std::vector<ITFManager*> targets;
  ITFManager* focused = nullptr;
  int focusRequests = 0;
};

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    holder = std::make_shared<platform::Container>();
    holder->setX(100);
    holder->setY(50);
    runtime.stage()->addChild(holder);
    keyboard.reset();
    TFKeyboard::install(nullptr);
  }
  void TearDown() override {
    TFKeyboard::install(nullptr);
    runtime.reset();
  }

  /** A 200 x 40 field at (20, 10) in the holder, with the text and alignment given. */
  platform::TextFieldPtr makeField(const std::string& text = "",
                                   platform::TextAlign align = platform::TextAlign::Left) {
    auto field = std::make_shared<platform::TextField>();
    auto format = field->defaultTextFormat();
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setBoxSize(200, 40);
    field->setBorder(true);
    field->setX(20);
    field->setY(10);
    field->setText(text);
    holder->addChild(field);
    return field;
  }

  /** Starts the on-screen keyboard stand-in, as on a touch screen. */
  void useOnScreenKeyboard() {
    keyboard = std::make_shared<FakeKeyboard>();
    TFKeyboard::install(keyboard);
  }

  /** A tap at a point in the field's own space. */
  void tapField(const platform::TextField& field, double x, double y) {
    auto p = field.localToGlobal({x, y});
    runtime.pointerDown(p.x, p.y);
    runtime.pointerUp(p.x, p.y);
  }

  void advance(double ms) { runtime.step(runtime.now() + ms); }

  static inline platform::Runtime runtime{};
  std::shared_ptr<platform::Container> holder;
  std::shared_ptr<FakeKeyboard> keyboard;
};

}  // namespace gr::vop::testing
