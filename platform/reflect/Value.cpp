/*
 * Stores, reads, converts, compares and describes dynamically typed values kept in one variant,
 * whose index is the kind. The as... accessors check the kind and hand out what is stored, while
 * the to... conversions also accept other kinds. Numbers and numeric text meet in
 * numericOrDecimal, which widens them to a double before the integer conversions test range and
 * wholeness. record() and set() share one replace-or-append search, so neither adds a key twice.
 * Failed accesses and conversions end in wrongKind and cannotConvert, which build their ValueError
 * from describe().
 */
#include "platform/reflect/Value.h"

#include <charconv>
#include <cmath>

#include "platform/reflect/ClassInfo.h"

namespace platform {
namespace {

// Counted in bytes, not characters; describe() cuts longer text here so that messages stay short.
constexpr std::size_t kDescribedTextLimit = 40;

/** The whole of text as one finite decimal number, or nothing. */
bool parseDecimal(std::string_view text, double& out) {
  if (text.empty()) return false;
  // from_chars stops at the first character it cannot use, so comparing end refuses "12px". It
  // does read "inf" and "nan", which isfinite then turns away.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

/** "0x4F9BDB", "0X4f9bdb" or "#4F9BDB": one to eight hex digits after the prefix. */
bool parseHexColour(std::string_view text, std::uint32_t& out) {
  if (text.starts_with('#'))
    text.remove_prefix(1);
  else if (text.starts_with("0x") || text.starts_with("0X"))
    text.remove_prefix(2);
  else
    return false;
  // Eight hex digits fill exactly 32 bits, so the parse below cannot overflow. A bare prefix is
  // refused.
  if (text.empty() || text.size() > 8) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
  return error == std::errc() && end == text.data() + text.size();
}

/** A numeric value, or text that is wholly one finite decimal number, as a double. */
bool numericOrDecimal(const Value& v, double& out) {
  switch (v.kind()) {
    // A double holds each 32-bit int and uint exactly, so nothing is lost before the caller's
    // range test.
    case Value::Kind::Int: out = v.asInt(); return true;
    case Value::Kind::Uint: out = v.asUint(); return true;
    case Value::Kind::Number: out = v.asNumber(); return true;
    case Value::Kind::Text: return parseDecimal(v.asText(), out);
    default: return false;
  }
}

// Infinity equals its own trunc, hence the separate test for finiteness.
bool isIntegral(double d) { return std::isfinite(d) && std::trunc(d) == d; }

std::string numberText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal to 0, so it prints without its sign.
  if (d == 0) return "0";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, result.ptr);
}

template <class Int>
std::string integerText(Int n) {
  // The longest 32-bit value, -2147483648, takes 11 characters.
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return std::string(buffer, result.ptr);
}

/** The leading part of text of at most `limit` bytes, not cutting a UTF-8 sequence. */
std::string_view clipUtf8(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // A byte of the form 10xxxxxx continues a character. With limit 40 and a three-byte character at
  // bytes 39 to 41, text[40] is such a byte, so cut falls to 39 and the whole character is left
  // out.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

}  // namespace

Value Value::list(List items) {
  Value v;
  v._data = ListData{std::move(items), {}};
  return v;
}

Value Value::typedList(std::string elementType, List items) {
  Value v;
  v._data = ListData{std::move(items), std::move(elementType)};
  return v;
}

// Entries pass through set() one by one, so a=1, b=2, a=3 becomes a=3, b=2. Each call searches the
// record built so far, so the cost grows with the square of the entry count.
Value Value::record(Record entries) {
  Value v;
  v._data = Record{};
  auto& record = std::get<Record>(v._data);
  record.reserve(entries.size());
  for (auto& [key, value] : entries) v.set(key, std::move(value));
  return v;
}

void Value::push(Value item) { asList().push_back(std::move(item)); }

const Value& Value::at(std::size_t index) const {
  const List& items = asList();
  if (index >= items.size())
    throw ValueError("list index " + std::to_string(index) + " is out of range (size " + std::to_string(items.size()) +
                     ")");
  return items[index];
}

// as_const selects the const overload, which holds the range check; without it this function would
// call itself.
Value& Value::at(std::size_t index) { return const_cast<Value&>(std::as_const(*this).at(index)); }

// A value of neither kind fails in asList(), so the error says that a list was expected.
std::size_t Value::size() const {
  if (isRecord()) return std::get<Record>(_data).size();
  return asList().size();
}

const std::string& Value::elementType() const {
  if (!isList()) wrongKind(Kind::List);
  return std::get<ListData>(_data).elementType;
}

bool Value::has(std::string_view key) const { return find(key) != nullptr; }

// A linear search in insertion order. The pointer leads into the record's vector, so appending a
// key may invalidate it.
const Value* Value::find(std::string_view key) const {
  for (const auto& [k, v] : asRecord())
    if (k == key) return &v;
  return nullptr;
}

const Value& Value::get(std::string_view key) const {
  // One static null serves each miss, so the returned reference stays valid after the call.
  static const Value null;
  const Value* found = find(key);
  return found ? *found : null;
}

void Value::set(std::string_view key, Value value) {
  Record& record = asRecord();
  for (auto& [k, v] : record) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  record.emplace_back(std::string(key), std::move(value));
}

bool Value::asBool() const {
  if (!isBool()) wrongKind(Kind::Bool);
  return std::get<bool>(_data);
}

std::int32_t Value::asInt() const {
  if (!isInt()) wrongKind(Kind::Int);
  return std::get<std::int32_t>(_data);
}

std::uint32_t Value::asUint() const {
  if (!isUint()) wrongKind(Kind::Uint);
  return std::get<std::uint32_t>(_data);
}

double Value::asNumber() const {
  if (!isNumber()) wrongKind(Kind::Number);
  return std::get<double>(_data);
}

const std::string& Value::asText() const {
  if (!isText()) wrongKind(Kind::Text);
  return std::get<std::string>(_data);
}

const Value::List& Value::asList() const {
  if (!isList()) wrongKind(Kind::List);
  return std::get<ListData>(_data).items;
}

Value::List& Value::asList() { return const_cast<List&>(std::as_const(*this).asList()); }

const Value::Record& Value::asRecord() const {
  if (!isRecord()) wrongKind(Kind::Record);
  return std::get<Record>(_data);
}

Value::Record& Value::asRecord() { return const_cast<Record&>(std::as_const(*this).asRecord()); }

const ObjectPtr& Value::asObject() const {
  if (!isObject()) wrongKind(Kind::Object);
  return std::get<ObjectPtr>(_data);
}

double Value::toNumber() const {
  double d = 0;
  if (numericOrDecimal(*this, d)) return d;
  // Declared noreturn, so no return value is needed after it.
  cannotConvert("number");
}

std::int32_t Value::toInt() const {
  if (isInt()) return std::get<std::int32_t>(_data);
  double d = 0;
  // Both 32-bit limits are exact as doubles. Number 3.0 and text "3.0" give 3, while 3.5 and
  // 2147483648 are refused.
  if (numericOrDecimal(*this, d) && isIntegral(d) && d >= std::numeric_limits<std::int32_t>::min() &&
      d <= std::numeric_limits<std::int32_t>::max())
    return static_cast<std::int32_t>(d);
  cannotConvert("int");
}

std::uint32_t Value::toUint() const {
  if (isUint()) return std::get<std::uint32_t>(_data);
  std::uint32_t u = 0;
  // Hex is tried first because the decimal parser does not know the prefixes: "#10" gives 16, and
  // "10" falls through to give 10.
  if (isText() && parseHexColour(std::get<std::string>(_data), u)) return u;
  double d = 0;
  if (numericOrDecimal(*this, d) && isIntegral(d) && d >= 0 && d <= std::numeric_limits<std::uint32_t>::max())
    return static_cast<std::uint32_t>(d);
  cannotConvert("uint");
}

bool Value::toBool() const {
  if (isBool()) return std::get<bool>(_data);
  // The match is case-sensitive and numbers are not read as flags, so "True" and 1 both throw.
  if (isText()) {
    const auto& text = std::get<std::string>(_data);
    if (text == "true") return true;
    if (text == "false") return false;
  }
  cannotConvert("bool");
}

std::string Value::toText() const {
  switch (kind()) {
    case Kind::Text: return std::get<std::string>(_data);
    case Kind::Int: return integerText(std::get<std::int32_t>(_data));
    case Kind::Uint: return integerText(std::get<std::uint32_t>(_data));
    case Kind::Number: return numberText(std::get<double>(_data));
    default: cannotConvert("text");
  }
}

ObjectPtr Value::toObject() const {
  if (isNull()) return nullptr;
  if (isObject()) return std::get<ObjectPtr>(_data);
  cannotConvert("object");
}

bool Value::operator==(const Value& other) const {
  if (isNumeric() && other.isNumeric()) {
    // Once either side is a number, both are compared as doubles, so NaN is unequal even to
    // itself.
    if (isNumber() || other.isNumber()) return toNumber() == other.toNumber();
    // Int and uint meet in 64 signed bits; compared directly, -1 would turn into 4294967295 and
    // equal that uint.
    auto wide = [](const Value& v) -> std::int64_t {
      return v.isInt() ? std::int64_t(std::get<std::int32_t>(v._data)) : std::int64_t(std::get<std::uint32_t>(v._data));
    };
    return wide(*this) == wide(other);
  }
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::List: {
      const auto& a = std::get<ListData>(_data);
      const auto& b = std::get<ListData>(other._data);
      // Two empty lists with different element types are unequal.
      return a.elementType == b.elementType && a.items == b.items;
    }
    case Kind::Record: {
      const auto& a = std::get<Record>(_data);
      // With equal sizes and no repeated keys, finding each entry of one record in the other is
      // enough.
      if (a.size() != other.size()) return false;
      for (const auto& [key, value] : a) {
        const Value* match = other.find(key);
        if (!match || !(*match == value)) return false;
      }
      return true;
    }
    case Kind::Bool: return std::get<bool>(_data) == std::get<bool>(other._data);
    case Kind::Text: return std::get<std::string>(_data) == std::get<std::string>(other._data);
    case Kind::Object: return std::get<ObjectPtr>(_data) == std::get<ObjectPtr>(other._data);
    default: return true;  // null
  }
}

std::string Value::describe() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return std::get<bool>(_data) ? "bool true" : "bool false";
    case Kind::Text: {
      const auto& text = std::get<std::string>(_data);
      std::string_view clipped = clipUtf8(text, kDescribedTextLimit);
      return "text \"" + std::string(clipped) + (clipped.size() < text.size() ? "...\"" : "\"");
    }
    case Kind::Int:
    case Kind::Uint:
    // toText() accepts these three kinds, so it cannot reach cannotConvert, which would call
    // describe() again.
    case Kind::Number: return std::string(kindName(kind())) + " " + toText();
    case Kind::Object: {
      const ObjectPtr& object = std::get<ObjectPtr>(_data);
      return object && object->classInfo() ? "object " + object->classInfo()->name() : "object";
    }
    // Lists and records give only their kind name, whatever they contain.
    default: return std::string(kindName(kind()));
  }
}

std::string_view Value::kindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Uint: return "uint";
    case Kind::Number: return "number";
    case Kind::Text: return "text";
    case Kind::List: return "list";
    case Kind::Record: return "record";
    case Kind::Object: return "object";
  }
  return "unknown";
}

// asInt() on the text fast reads: expected int, found text "fast".
void Value::wrongKind(Kind wanted) const {
  throw ValueError("expected " + std::string(kindName(wanted)) + ", found " + describe());
}

void Value::cannotConvert(std::string_view target) const {
  throw ValueError("cannot convert " + describe() + " to " + std::string(target));
}

}  // namespace platform
