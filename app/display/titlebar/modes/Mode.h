#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/interfaces/IModeBehaviour.h"
#include "platform/base/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/reflect/Value.h"

namespace platform {
class TimelineClip;
class TextField;
}  // namespace platform

namespace tavrin {

/** The base of the title bar's modes: keeps an owner (weakly) and data; apply does nothing. The
 *  helpers read the path of the owner's module, split at "/" (segment 0 is the content folder),
 *  and never reach past its end: a missing segment reads as empty. */
class Mode : public platform::Object, public virtual gr::vop::zerva::IModeBehaviour {
 public:
  explicit Mode(const std::shared_ptr<platform::DisplayObject>& owner = nullptr);

  void apply() override {}
  void setOwner(const std::shared_ptr<platform::DisplayObject>& owner) override { _owner = owner; }
  void setData(const platform::Value& data) override { _data = data; }

  std::shared_ptr<platform::DisplayObject> owner() const { return _owner.lock(); }
  const platform::Value& data() const { return _data; }

  /** Segment index of the path, or "" when the path has fewer segments. */
  static std::string segment(const std::string& path, std::size_t index);
  /** The text without its first and last characters; "" for a text of fewer than two. */
  static std::string withoutEnds(const std::string& text);
  /** The first occurrence of `what` replaced by `with`; the text itself when it has none. */
  static std::string replaceFirst(std::string text, const std::string& what, const std::string& with);
  /** The first run of decimal digits, or "". */
  static std::string firstDigits(const std::string& text);

 protected:
  /** The path of the owner's module; "" without an owner, a module or a path. */
  std::string ownerPath() const;
  /** Moves the owner (a timeline clip) to the frame, gives its first text field the main text and,
   *  when it has another, its last text field the secondary text. Nothing without an owner. */
  void show(int frame, const std::string* main, const std::string* secondary) const;

  std::weak_ptr<platform::DisplayObject> _owner;
  platform::Value _data;
};

}  // namespace tavrin
