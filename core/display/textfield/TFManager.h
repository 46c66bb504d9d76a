#pragma once

#include <memory>
#include <string>

#include "core/display/textfield/ITFManager.h"
#include "core/display/textfield/TextCursor.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/TextField.h"

namespace gr::vop {

/** Turns a drawn text field into a text-input target. Where the on-screen keyboard runs, the field
 *  stays uneditable, is focused by a tap and typed at its own blinking cursor; elsewhere it becomes
 *  the platform's own input field in DEFAULT and read-only in DISABLED. The mode is chosen once. */
class TFManager : public ITFManager {
 public:
  static constexpr unsigned FOCUSED_COLOR = 0x0066CC;
  static constexpr unsigned IDLE_BORDER_COLOR = 0x999999;

  /** With the on-screen keyboard the field must already lie in its parent: the cursor joins it there. */
  explicit TFManager(platform::TextFieldPtr textField);
  ~TFManager() override;
  TFManager(const TFManager&) = delete;
  TFManager& operator=(const TFManager&) = delete;

  int state() const override { return _state; }
  void setState(int value) override;
  /** Empties the field and puts the cursor before the first character. */
  void clear();
  void updateWithChar(const std::string& c) override;
  void eraseChar() override;
  /** Unregisters from the keyboard, destroys the cursor and forgets the field; safe to call twice. */
  void destroy();

  const platform::TextFieldPtr& field() const { return textField; }
  const TextCursorPtr& textCursor() const { return cursor; }
  bool usesVirtualKeyboard() const { return hasVirtualKeyboard; }

 protected:
  platform::TextFieldPtr textField;
  TextCursorPtr cursor;
  bool hasVirtualKeyboard = false;
  int _state = 0;

 private:
  void showFocused(bool focused);
  void listenForTaps(bool listen);
  void onTap(platform::Event& event);

  bool _registered = false;
  platform::ListenerId _tapListener = 0;
};

}  // namespace gr::vop
