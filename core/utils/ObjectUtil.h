#pragma once

#include <string>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/reflect/Value.h"

namespace gr::vop {

/** Reflection and cloning helpers. Classes are looked up by the registry: an object's class is the
 *  one it was created as, else the one defined for its C++ type in the application's space. */
class ObjectUtil {
 public:
  ObjectUtil() = delete;

  /** A deep copy of plain data, made by serialising it and reading it back: objects and numbers
   *  that are not finite become null, typed lists plain ones. */
  static platform::Value cloneObject(const platform::Value& object);
  /** A new instance of the clip's own class, made afresh from its definition (with the frames of
   *  its artwork); nothing of the clip's state is copied. Throws platform::ClassNotFoundError for
   *  a class the registry does not know, std::logic_error for one it cannot create. */
  static platform::DisplayObjectPtr cloneMC(const platform::DisplayObject& clip);
  /** The element class of a typed list; throws std::invalid_argument for any other value. */
  static std::string getTypeOfVector(const platform::Value& list);
  /** "{key:value,...}" in the record's order, keys and values in their text forms, unquoted; null
   *  and an empty record give "{}". Throws std::invalid_argument for other values. */
  static std::string dictionaryToJSON(const platform::Value& dictionary);
  /** Whether `name` occurs in the qualified name of a class the object's class extends. */
  static bool extendsClass(const platform::Object& object, std::string_view name);
  /** Whether `name` occurs in the qualified name of an interface the object's class implements. */
  static bool implementsInterface(const platform::Object& object, std::string_view name);
};

}  // namespace gr::vop
