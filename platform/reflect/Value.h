#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Object.h"

namespace platform {

/** A wrong-kind access or an impossible conversion of a Value. */
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/** A dynamically typed value: null, bool, int (32-bit), uint (32-bit, colours), number (double),
 *  text (UTF-8), list (optionally typed by an element class name), record (string keys, insertion
 *  order kept) or object (a shared reference). Copies are deep except for objects. */
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Number, Text, List, Record, Object };
  using List = std::vector<Value>;
  using Entry = std::pair<std::string, Value>;
  using Record = std::vector<Entry>;

  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}
  Value(bool b) : _data(b) {}
  Value(std::int32_t i) : _data(i) {}
  Value(std::uint32_t u) : _data(u) {}
  Value(double d) : _data(d) {}
  /** Other integer types keep their signedness: int or uint when the value fits, number otherwise. */
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int32_t> && !std::same_as<T, std::uint32_t>)
  Value(T n) {
    if constexpr (std::is_signed_v<T>) {
      if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
        _data = static_cast<std::int32_t>(n);
      else
        _data = static_cast<double>(n);
    } else {
      if (n <= std::numeric_limits<std::uint32_t>::max())
        _data = static_cast<std::uint32_t>(n);
      else
        _data = static_cast<double>(n);
    }
  }
  Value(const char* text) : _data(std::string(text)) {}
  Value(std::string_view text) : _data(std::string(text)) {}
  Value(std::string text) : _data(std::move(text)) {}
  template <class T>
    requires std::derived_from<T, Object>
  Value(std::shared_ptr<T> object) : _data(ObjectPtr(std::move(object))) {}
  /** Pointers other than C strings would silently become bools. */
  template <class T>
  Value(T*) = delete;

  static Value list(List items = {});
  /** A list whose elements are all of the class `elementType` (a qualified class name). */
  static Value typedList(std::string elementType, List items = {});
  /** A later entry with the same key replaces the earlier one in its place. */
  static Value record(Record entries = {});

  // List use; each throws ValueError when this is not a list (size also counts a record's entries).
  void push(Value item);
  const Value& at(std::size_t index) const;
  Value& at(std::size_t index);
  std::size_t size() const;
  /** The element class name of a typed list; empty for an untyped one. */
  const std::string& elementType() const;

  // Record use; each throws ValueError when this is not a record.
  bool has(std::string_view key) const;
  /** The value under key, or null when absent. */
  const Value* find(std::string_view key) const;
  /** The value under key, or a null Value when absent. */
  const Value& get(std::string_view key) const;
  /** Replaces the value of an existing key in its place, or appends the key. */
  void set(std::string_view key, Value value);

  Kind kind() const { return static_cast<Kind>(_data.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isInt() const { return kind() == Kind::Int; }
  bool isUint() const { return kind() == Kind::Uint; }
  bool isNumber() const { return kind() == Kind::Number; }
  /** int, uint or number. */
  bool isNumeric() const { return isInt() || isUint() || isNumber(); }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isRecord() const { return kind() == Kind::Record; }
  bool isObject() const { return kind() == Kind::Object; }

  // Exact access: each throws ValueError unless the value is of that very kind.
  bool asBool() const;
  std::int32_t asInt() const;
  std::uint32_t asUint() const;
  double asNumber() const;
  const std::string& asText() const;
  const List& asList() const;
  List& asList();
  const Record& asRecord() const;
  Record& asRecord();
  const ObjectPtr& asObject() const;

  // Conversions as property setters apply them; each throws ValueError when impossible.
  /** From int, uint, number, or text that is wholly one finite decimal number. */
  double toNumber() const;
  /** From a numeric value (or such text) that is integral and within 32-bit signed range. */
  std::int32_t toInt() const;
  /** From a non-negative integral value within 32 bits, decimal text, or "0x4F9BDB" / "#4F9BDB". */
  std::uint32_t toUint() const;
  /** From bool, or the text "true" or "false". */
  bool toBool() const;
  /** From text, or a number in its shortest form ("3", "0.1", "1e+21", "NaN", "Infinity"). */
  std::string toText() const;
  /** From an object, or null (an empty reference). */
  ObjectPtr toObject() const;

  /** Numbers compare by value across int, uint and number; records compare regardless of key
   *  order; lists compare elements and element type; objects compare by identity. */
  bool operator==(const Value& other) const;

  /** A short description for messages: `text "fast"`, `number 2.5`, `list`. */
  std::string describe() const;
  static std::string_view kindName(Kind kind);

 private:
  struct ListData {
    List items;
    std::string elementType;
  };

  [[noreturn]] void wrongKind(Kind wanted) const;
  [[noreturn]] void cannotConvert(std::string_view target) const;

  std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::string, ListData, Record, ObjectPtr>
      _data;
};

}  // namespace platform
