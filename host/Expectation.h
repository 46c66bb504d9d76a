#pragma once

#include <string>

namespace platform {
class Stage;
}

namespace platform::host {

/** What an `expect PATH PROPERTY VALUE` step checks about one object of the tree. */
class Expectation {
 public:
  enum class Property { Exists, Visible, X, Y, ScaleX, ScaleY, Alpha, CurrentFrame, TotalFrames, NumChildren, Text };

  /** Reads the three words (for `text`, the value is the rest of the line, blanks kept); throws
   *  ScriptError for an unknown property or a value that is not of the property's kind
   *  (true/false, a number, a whole number). */
  Expectation(std::string path, const std::string& property, const std::string& value);

  /** Throws ScriptError saying what was found instead. Numbers match within 0.001. */
  void check(const Stage& stage) const;

  /** The property names, for messages: "exists, visible, x, ...". */
  static const char* propertyNames();

 private:
  std::string _path;
  Property _property;
  std::string _propertyName;
  bool _flag = false;
  double _number = 0;
  std::string _text;
};

}  // namespace platform::host
