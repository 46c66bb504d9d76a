/*
 * A single shared keyboard turns key presses into characters and passes them to KeyboardManager,
 * which knows the focused target. getInstance builds it and collects its keys; setProperties then
 * numbers and labels them, and enable starts listening. A press arrives as a key ID: fn and shift
 * change the class-wide layer or case and repaint the labels, backspace is forwarded, and the rest
 * type what their key returns. Showing and hiding are separate from enabling: they slide the
 * keyboard between two heights fixed when it is initialised with the stage.
 */
#include "core/display/keyboard/VirtualKeyboard.h"

#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/keyboard/KeyID.h"
#include "core/display/keyboard/KeyboardEvent.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/display/keyboard/LetterKey.h"
#include "core/enum/ButtonState.h"
#include "platform/display/Shape.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/tween/Tweens.h"

namespace gr::vop {

namespace {

std::shared_ptr<VirtualKeyboard>& instance() {
  static std::shared_ptr<VirtualKeyboard> keyboard;
  return keyboard;
}

constexpr int LETTERS = 32;
constexpr int PER_ROW = 11;

}  // namespace

VirtualKeyboard::VirtualKeyboard() { setVisible(false); }

VirtualKeyboard::~VirtualKeyboard() = default;

std::shared_ptr<VirtualKeyboard> VirtualKeyboard::create() {
  return platform::loader::createDrawnOrPlain<VirtualKeyboard>(CLASS_NAME);
}

void VirtualKeyboard::takeDrawing() {
  _keys.clear();
  collectChildrenToVector(_keys);
  // The first search decides the source of the keys: artwork that brought its own is measured as
  // it stands, otherwise the keys are drawn and the search is repeated to find them.
  if (_keys.empty()) {
    _drawnHeight = drawInCode();
    collectChildrenToVector(_keys);
  } else {
    _drawnHeight = getBounds(this).height;
  }
  _callButton = getFirstChildOfType<KeyboardCallButton>();
}

double VirtualKeyboard::drawInCode() {
  const double step = KEY_WIDTH + GAP;
  const double rowStep = KEY_HEIGHT + GAP;
  // Four rows of 52 with a gap of 8 above each and one below the last: 4 * 60 + 8 = 248.
  const double height = 4 * rowStep + GAP;
  auto background = std::make_shared<platform::Shape>();
  background->graphics().beginFill(0xEEF4FB);
  background->graphics().drawRect(0, 0, 1024, height);
  background->graphics().endFill();
  addChild(background);
  auto place = [&](const std::shared_ptr<Key>& key, double column, int row) {
    key->setX(GAP + column * step);
    key->setY(GAP + row * rowStep);
    addChild(key);
  };
  // The 32 letters fill two rows of 11 and ten places of the third. The order of adding is what
  // counts from here on: setProperties numbers the keys in child order, so the special keys must
  // follow as shift, fn, backspace, space, period, enter to match the layout's IDs.
  for (int i = 0; i < LETTERS; ++i) place(std::make_shared<LetterKey>(KEY_WIDTH, KEY_HEIGHT), i % PER_ROW, i / PER_ROW);
  place(std::make_shared<MultiFunctionKey>(KEY_WIDTH, KEY_HEIGHT, "sft"), 0, 3);
  place(std::make_shared<MultiFunctionKey>(KEY_WIDTH, KEY_HEIGHT, "?123"), 1, 3);
  // Takes the one place the letters leave free in the third row, though it is added after the
  // first two keys of the fourth.
  place(std::make_shared<KeyWithLabel>(KEY_WIDTH, KEY_HEIGHT, "\u2190"), 10, 2);
  // Five keys and the four gaps between them, 84 * 5 + 8 * 4 = 452, cover columns 2 to 6, so the
  // period starts at column 7.
  place(std::make_shared<KeyWithLabel>(KEY_WIDTH * 5 + GAP * 4, KEY_HEIGHT, " "), 2, 3);
  place(std::make_shared<KeyWithLabel>(KEY_WIDTH, KEY_HEIGHT, "."), 7, 3);
  place(std::make_shared<KeyWithLabel>(KEY_WIDTH, KEY_HEIGHT, "\u21B5"), 8, 3);
  auto callButton = std::make_shared<KeyboardCallButton>(KEY_WIDTH, KEY_HEIGHT);
  callButton->setX(GAP + 10 * step);
  callButton->setY(GAP + 3 * rowStep);
  addChild(callButton);
  return height;
}

std::shared_ptr<VirtualKeyboard> VirtualKeyboard::getInstance() {
  auto& keyboard = instance();
  if (!keyboard) {
    auto made = create();
    made->takeDrawing();
    // Stored after the keys have been collected, so a build that throws leaves no half-made
    // keyboard behind and the next request starts again.
    keyboard = std::move(made);
  }
  return keyboard;
}

void VirtualKeyboard::dropInstance() {
  auto& keyboard = instance();
  if (!keyboard) return;
  // The listeners are removed while the keys are still at hand.
  keyboard->disable();
  if (auto* parent = keyboard->parent()) parent->removeChild(keyboard.get());
  keyboard.reset();
}

void VirtualKeyboard::setProperties(std::shared_ptr<KeyboardProperties> properties) {
  _properties = std::move(properties);
  int id = 0;
  // Numbering comes before labelling, since a key finds its label by its ID minus 1.
  for (const auto& key : _keys) key->setID(++id);
  relabelMultiFunctionKeys();
}

void VirtualKeyboard::relabelMultiFunctionKeys() {
  for (const auto& key : _keys) {
    // Letter keys are included by inheritance, and their override applies the case as well; keys
    // with a fixed caption are passed over.
    if (auto multi = std::dynamic_pointer_cast<MultiFunctionKey>(key)) multi->updateFunction();
  }
}

void VirtualKeyboard::enable() {
  if (_enabled) return;
  _enabled = true;
  auto owner = self<VirtualKeyboard>();
  for (const auto& key : _keys) {
    key->activate();
    auto dispatcher = std::dynamic_pointer_cast<platform::EventDispatcher>(key);
    // The listener IDs are stored in key order, so that disable can pair them with the keys by
    // index; the list of keys must not change in between.
    _keyListeners.push_back(dispatcher->addEventListener(KeyboardEvent::KEY_PRESSED, owner, [this](platform::Event& e) {
      keyPressed(static_cast<KeyboardEvent&>(e).keyID);
    }));
  }
  if (_callButton) {
    _callButton->setState(ButtonState::UP);
    _callListener = _callButton->platform::EventDispatcher::addEventListener(ButtonEvent::PRESSED, owner,
                                                  [this](platform::Event&) { callButtonPressed(); });
  }
}

void VirtualKeyboard::disable() {
  if (!_enabled) return;
  _enabled = false;
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    _keys[i]->deactivate();
    if (i < _keyListeners.size()) {
      std::dynamic_pointer_cast<platform::EventDispatcher>(_keys[i])->removeEventListener(KeyboardEvent::KEY_PRESSED,
                                                                                          _keyListeners[i]);
    }
  }
  // Emptied so that the next enable starts again at index 0 and the pairing holds.
  _keyListeners.clear();
  if (_callButton) {
    _callButton->setState(ButtonState::DISABLED);
    _callButton->platform::EventDispatcher::removeEventListener(ButtonEvent::PRESSED, _callListener);
  }
}

void VirtualKeyboard::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  // The keyboard must already stand at its hidden position and have been measured. Parked at y 768
  // with the code-drawn height of 248, it is shown at 520.
  _defaultY = y();
  _activeY = y() - _drawnHeight;
}

void VirtualKeyboard::activate() {
  if (_shown) return;
  _shown = true;
  CoreMC::activate();
  setVisible(true);
  platform::Tweens::main().to(self<VirtualKeyboard>(), 0.4, {.y = _activeY});
  if (_callButton) _callButton->setState(ButtonState::DOWN);
  // Sent once the shown state is set and the slide has started, so a listener that calls activate
  // again returns at once.
  platform::Event shown(SHOWN);
  dispatchEvent(shown);
}

void VirtualKeyboard::deactivate() {
  if (!_shown) return;
  _shown = false;
  CoreMC::deactivate();
  std::weak_ptr<VirtualKeyboard> weak = self<VirtualKeyboard>();
  platform::Tweens::main().to(self<VirtualKeyboard>(), 0.4, {.y = _defaultY}, {.onComplete = [weak] {
                                                                               if (auto keyboard = weak.lock()) {
                                                                                 // A showing may have begun while the keyboard was
                                                                                 // sliding away; hiding it now would make the shown
                                                                                 // keyboard invisible.
                                                                                 if (!keyboard->_shown)
                                                                                   keyboard->setVisible(false);
                                                                               }
                                                                             }});
  if (_callButton) _callButton->setState(ButtonState::UP);
}

std::shared_ptr<IKey> VirtualKeyboard::keyWithID(int id) const {
  for (const auto& key : _keys) {
    if (key->ID() == id) return key;
  }
  return nullptr;
}

void VirtualKeyboard::callButtonPressed() {
  // The button's state is taken as the wish: DOWN shows, anything else hides. Both calls set that
  // state themselves when they act, which keeps the button in step when the keyboard is shown or
  // hidden from elsewhere.
  if (_callButton->state() == ButtonState::DOWN) {
    activate();
  } else {
    deactivate();
  }
}

void VirtualKeyboard::keyPressed(int keyID) {
  if (!_properties) return;
  // A special key absent from the layout has index 0, which matches no key because numbering
  // starts at 1.
  if (keyID == _properties->keyIndex(KeyID::FN)) {
    MultiFunctionKey::swapFunction();
    // Set before the relabelling, so the letters come back in lower case after a visit to the
    // symbols.
    LetterKey::currentCase = LetterKey::CASE_LOWER;
    relabelMultiFunctionKeys();
    return;
  }
  if (keyID == _properties->keyIndex(KeyID::SHIFT_TAB)) {
    // One key does two jobs, told apart by the layout: on the letters layer it has no character
    // and swaps the case, on the symbols layer it has a tab and types it. Typing a letter does not
    // change the case back, so shift acts as a lock.
    auto c = _properties->getCharForKey(keyID - 1, MultiFunctionKey::activeFunction);
    if (!c) {
      LetterKey::swapCase();
      for (const auto& key : _keys) {
        if (auto letter = std::dynamic_pointer_cast<LetterKey>(key)) letter->updateCase();
      }
    } else {
      KeyboardManager::keyPressed(*c);
    }
    return;
  }
  // Handled before the general path, where a key without a character is ignored.
  if (keyID == _properties->keyIndex(KeyID::BACKSPACE)) {
    KeyboardManager::backspacePressed();
    return;
  }
  auto key = keyWithID(keyID);
  if (!key) return;
  if (auto c = key->getChar()) KeyboardManager::keyPressed(*c);
}

}  // namespace gr::vop
