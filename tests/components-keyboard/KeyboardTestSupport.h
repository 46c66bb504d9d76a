#pragma once

// The keyboard service started on a stage driven on a virtual clock, and a fake text-input target.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/display/keyboard/TavrinKeyboardProperties.h"
#include "core/display/keyboard/Key.h"
#include "core/display/keyboard/KeyWithLabel.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/display/keyboard/VirtualKeyboard.h"
#include "core/display/textfield/ITFManager.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {

/** Keeps what it is typed while FOCUSED. */
class FakeTarget : public gr::vop::ITFManager {
 public:
  int state() const override { return _state; }
  void setState(int value) override { _state = value; }
  void updateWithChar(const std::string& c) override {
    if (_state == FOCUSED) text += c;
  }
  void eraseChar() override {
    if (_state != FOCUSED || text.empty()) return;
    auto end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
  }

  std::string text;

 private:
  int _state = 0;
};

class KeyboardTest : public ::testing::Test {
 protected:
  static constexpr int SHIFT = 33;
  static constexpr int FN = 34;
  static constexpr int BACKSPACE = 35;

  void SetUp() override {
    runtime.reset();
    gr::vop::KeyboardManager::reset();
    gr::vop::KeyboardManager::activate(runtime.stage(), 768, std::make_shared<TavrinKeyboardProperties>());
  }
  void TearDown() override {
    gr::vop::KeyboardManager::reset();
    runtime.reset();
  }

  std::shared_ptr<gr::vop::VirtualKeyboard> keyboard() const { return gr::vop::KeyboardManager::keyboard(); }
  std::shared_ptr<gr::vop::Key> key(int id) const {
    return std::dynamic_pointer_cast<gr::vop::Key>(keyboard()->keyWithID(id));
  }
  std::string label(int id) const {
    return std::dynamic_pointer_cast<gr::vop::KeyWithLabel>(keyboard()->keyWithID(id))->label();
  }
  /** Runs the clock on to the given time. */
  void at(double ms) { runtime.step(ms); }
  /** Shows the keyboard and lets the slide end. */
  void showKeyboard() {
    gr::vop::KeyboardManager::setActivateKeyboard(true);
    now += 1000;
    at(now);
  }
  void hideKeyboard() {
    gr::vop::KeyboardManager::setActivateKeyboard(false);
    now += 1000;
    at(now);
  }
  /** The centre of a key on the stage. */
  std::pair<double, double> centre(int id) const {
    auto k = key(id);
    return {k->x() + k->width() / 2, keyboard()->y() + k->y() + k->height() / 2};
  }
  void press(int id) {
    auto [x, y] = centre(id);
    runtime.pointerDown(x, y);
  }
  void release(int id) {
    auto [x, y] = centre(id);
    runtime.pointerUp(x, y);
  }
  void tapKey(int id) {
    press(id);
    release(id);
  }
  void tap(double x, double y) {
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }
  /** A registered target that holds the focus, the keyboard shown. */
  void focus(FakeTarget& target) {
    gr::vop::KeyboardManager::registerTarget(target);
    gr::vop::KeyboardManager::focusRequest(target);
    target.setState(gr::vop::ITFManager::FOCUSED);
    now += 1000;
    at(now);
  }

  static inline platform::Runtime runtime{};
  double now = 0;
};

}  // namespace tavrin::testing
