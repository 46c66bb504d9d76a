/*
 * Draws a two-frame key and turns a held press into a series of KEY_PRESSED events. While the key
 * is active, a mouse press sends the first event and starts a one-shot delay timer, whose end
 * starts the repeat timer. release undoes all of it and is shared by the mouse release, deactivate
 * and destroy. The _held flag ties the steps together: each timer callback checks it before
 * acting.
 */
#include "core/display/keyboard/Key.h"

#include <memory>

#include "core/display/keyboard/KeyboardEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"
#include "platform/text/TextField.h"
#include "platform/time/TimerEvent.h"

namespace gr::vop {

using platform::MouseEvent;

namespace {

std::shared_ptr<platform::DisplayObject> keyShape(double width, double height, unsigned color) {
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().lineStyle(1, 0x4F9BDB);
  shape->graphics().beginFill(color);
  shape->graphics().drawRoundRect(0, 0, width, height, 10, 10);
  shape->graphics().endFill();
  return shape;
}

}  // namespace

Key::Key() { setMouseChildren(false); }

Key::Key(double width, double height, const std::string& caption) {
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->totalFrames = 2;
  // The frame factories capture size and caption by value, because they can run after the
  // constructor has returned.
  timeline->elements.push_back({1, 1, "rest", [=] { return keyShape(width, height, 0xFFFFFF); }});
  timeline->elements.push_back({2, 2, "held", [=] { return keyShape(width, height, 0xCFE3F7); }});
  if (!caption.empty()) {
    timeline->elements.push_back({1, 2, "label", [=] {
                                    auto field = std::make_shared<platform::TextField>();
                                    platform::TextFormat format;
                                    format.size = 20;
                                    format.align = platform::TextAlign::Center;
                                    field->setDefaultTextFormat(format);
                                    field->setWidth(width);
                                    field->setHeight(height);
                                    field->setY(height / 2 - 14);
                                    field->setText(caption);
                                    field->setMouseEnabled(false);
                                    return field;
                                  }});
  }
  setTimeline(timeline);
  gotoAndStop(1);
  setMouseChildren(false);
}

Key::~Key() {
  // The timer callbacks hold a raw this, so neither timer may outlive the key running.
  if (_delayTimer) _delayTimer->stop();
  if (_repeatTimer) _repeatTimer->stop();
}

void Key::activate() {
  if (_isActivated) return;
  // Made on first activation and not in the constructor, because listener() needs the shared_ptr
  // that owns this object.
  if (!_pressListener) {
    _pressListener = listener(&Key::pressed);
    _releaseListener = listener(&Key::released);
  }
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  setHandCursor(true);
  CoreMC::activate();
}

void Key::deactivate() {
  if (!_isActivated) return;
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  if (_held) release();
  setHandCursor(false);
  CoreMC::deactivate();
}

void Key::destroy() {
  // Released first, while the key still has the listeners and children that the base is about to
  // remove.
  if (_held) release();
  CoreMC::destroy();
}

void Key::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  if (!_held) showHeld(false);
}

void Key::showHeld(bool held) { gotoAndStop(held ? 2 : 1); }

void Key::pressed(MouseEvent&) {
  if (_held) return;
  _held = true;
  addEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  addEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
  // A KEY_PRESSED handler may drop the last outside reference to this key; the local one keeps it
  // valid until the method ends.
  auto keepAlive = self<Key>();
  send();
  // A handler may also have deactivated or destroyed the key during send. It is then released
  // already, and starting the timer would repeat a key nobody holds.
  if (!_held) return;
  showHeld(true);
  // With 300 ms here and a repeat interval of 100 ms, events go out at 0, 400, 500 and 600 ms; a
  // release at 450 ms leaves two.
  _delayTimer = std::make_shared<platform::Timer>(REPEAT_DELAY_MS, 1);
  _delayId = _delayTimer->addEventListener(platform::TimerEvent::TIMER, keepAlive,
                                           [this](platform::Event&) { delayElapsed(); });
  _delayTimer->start();
}

void Key::released(MouseEvent&) { release(); }

void Key::release() {
  _held = false;
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
  showHeld(false);
  if (_delayTimer) _delayTimer->stop();
  if (_repeatTimer) _repeatTimer->stop();
  _delayTimer.reset();
  _repeatTimer.reset();
}

void Key::delayElapsed() {
  if (!_held) return;
  _repeatTimer = std::make_shared<platform::Timer>(REPEAT_INTERVAL_MS);
  _repeatId = _repeatTimer->addEventListener(platform::TimerEvent::TIMER, self<Key>(), [this](platform::Event&) {
    if (_held) send();
  });
  _repeatTimer->start();
}

void Key::send() {
  KeyboardEvent event(KeyboardEvent::KEY_PRESSED, _ID);
  dispatchEvent(event);
}

}  // namespace gr::vop
