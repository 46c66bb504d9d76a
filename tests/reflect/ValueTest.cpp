/*
 * Checks how a Value is built, converted, compared, changed and copied. The larger tests are
 * tables: a row holds ready-made Values and the outcome they should have, and one loop runs the
 * rows under a trace that names the input. Conversions pass through a helper that wraps the
 * converted result in a Value again, so one table can hold results of different types, with an
 * empty expectation standing for a ValueError. The later tests cover the strict accessors,
 * equality, lists and records, and what a copy shares with its source.
 */
#include "platform/reflect/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace platform {
namespace {

using Kind = Value::Kind;

// Adds nothing to Object, because the tests only care which instance a Value points to.
class Thing : public Object {};

TEST(Value, ConstructorsPickTheExpectedKind) {
  struct Case {
    Value value;
    Kind kind;
  };
  // The argument's C++ type decides between Int, Uint and Number, but a 64-bit integer is also
  // judged by its size: -5 becomes Int, while 1 << 40 does not fit in 32 bits and becomes Number.
  const std::vector<Case> cases = {
      {Value(), Kind::Null},
      {Value(nullptr), Kind::Null},
      {Value(true), Kind::Bool},
      {Value(3), Kind::Int},
      {Value(0x4F9BDBu), Kind::Uint},
      {Value(2.5), Kind::Number},
      {Value("a"), Kind::Text},
      {Value(std::string("a")), Kind::Text},
      {Value(std::string_view("a")), Kind::Text},
      {Value(std::int64_t(-5)), Kind::Int},
      {Value(std::int64_t(1) << 40), Kind::Number},
      {Value(std::size_t(7)), Kind::Uint},
      {Value(std::make_shared<Thing>()), Kind::Object},
      {Value::list({1, "a"}), Kind::List},
      {Value::record({{"k", 1}}), Kind::Record},
  };
  for (const auto& c : cases) {
    // Puts the value's description into a failure message, since the comparison below would show
    // two kinds but not the row they came from.
    SCOPED_TRACE(c.value.describe());
    EXPECT_EQ(c.value.kind(), c.kind);
  }
}

// Names the conversion a row asks for. The conversion methods return different types, so a row
// could not hold them as one plain method pointer type.
enum class Target { Number, Int, Uint, Bool, Text, Object };

const char* targetName(Target t) {
  switch (t) {
    case Target::Number: return "number";
    case Target::Int: return "int";
    case Target::Uint: return "uint";
    case Target::Bool: return "bool";
    case Target::Text: return "text";
    case Target::Object: return "object";
  }
  return "";
}

// The return type of the conversion picks the Value constructor, so toInt() comes back as Int and
// toNumber() as Number. A ValueError passes through to the caller, which the throwing rows rely
// on. A new Target needs a case both here and in targetName, or it ends up as a null Value.
Value convert(const Value& v, Target t) {
  switch (t) {
    case Target::Number: return Value(v.toNumber());
    case Target::Int: return Value(v.toInt());
    case Target::Uint: return Value(v.toUint());
    case Target::Bool: return Value(v.toBool());
    case Target::Text: return Value(v.toText());
    case Target::Object: return Value(v.toObject());
  }
  return {};
}

struct ConversionCase {
  Value input;
  Target target;
  std::optional<Value> expected;  // empty: the conversion must throw
};

TEST(Value, ConversionsFollowTheTable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Shared by the input and the expected result of one row below, so that row passes only if the
  // conversion hands back the same instance.
  auto object = std::make_shared<Thing>();
  // Many rows sit on either side of a limit. 0x80000000 is 2147483648, one above the largest Int,
  // and throws; 4294967295.0 still fits a Uint, 4294967296.0 does not. Text must be a number from
  // end to end, so "3px" and " 3" throw, and nine hex digits are too many for 32 bits. Bool and
  // null never turn into numbers or text here.
  const std::vector<ConversionCase> cases = {
      // to number
      {Value(3), Target::Number, Value(3.0)},
      {Value(0x4F9BDBu), Target::Number, Value(5217243.0)},
      {Value(2.5), Target::Number, Value(2.5)},
      {Value("2.5"), Target::Number, Value(2.5)},
      {Value("-1e3"), Target::Number, Value(-1000.0)},
      {Value("fast"), Target::Number, std::nullopt},
      {Value(""), Target::Number, std::nullopt},
      {Value("3px"), Target::Number, std::nullopt},
      {Value(" 3"), Target::Number, std::nullopt},
      {Value("NaN"), Target::Number, std::nullopt},
      {Value("inf"), Target::Number, std::nullopt},
      {Value("1e999"), Target::Number, std::nullopt},
      {Value(true), Target::Number, std::nullopt},
      {Value(), Target::Number, std::nullopt},
      {Value::list(), Target::Number, std::nullopt},
      {Value::record(), Target::Number, std::nullopt},
      // to int
      {Value(-7), Target::Int, Value(-7)},
      {Value(5u), Target::Int, Value(5)},
      {Value(0x80000000u), Target::Int, std::nullopt},
      {Value(4.0), Target::Int, Value(4)},
      {Value(-2147483648.0), Target::Int, Value(std::numeric_limits<std::int32_t>::min())},
      {Value(4.5), Target::Int, std::nullopt},
      {Value(3e9), Target::Int, std::nullopt},
      {Value(nan), Target::Int, std::nullopt},
      {Value(inf), Target::Int, std::nullopt},
      {Value("12"), Target::Int, Value(12)},
      {Value("1.5"), Target::Int, std::nullopt},
      {Value(false), Target::Int, std::nullopt},
      {Value(), Target::Int, std::nullopt},
      // to uint
      {Value(0x4F9BDBu), Target::Uint, Value(0x4F9BDBu)},
      {Value(5), Target::Uint, Value(5u)},
      {Value(-1), Target::Uint, std::nullopt},
      {Value(255.0), Target::Uint, Value(255u)},
      {Value(4294967295.0), Target::Uint, Value(4294967295u)},
      {Value(4294967296.0), Target::Uint, std::nullopt},
      {Value(1.5), Target::Uint, std::nullopt},
      {Value("0x4F9BDB"), Target::Uint, Value(0x4F9BDBu)},
      {Value("#4F9BDB"), Target::Uint, Value(0x4F9BDBu)},
      {Value("0X4f9bdb"), Target::Uint, Value(0x4F9BDBu)},
      {Value("0xFFFFFFFF"), Target::Uint, Value(0xFFFFFFFFu)},
      {Value("0x123456789"), Target::Uint, std::nullopt},
      {Value("#"), Target::Uint, std::nullopt},
      {Value("0xZZ"), Target::Uint, std::nullopt},
      {Value("#-1"), Target::Uint, std::nullopt},
      {Value("255"), Target::Uint, Value(255u)},
      {Value("-1"), Target::Uint, std::nullopt},
      {Value(true), Target::Uint, std::nullopt},
      // to bool
      {Value(true), Target::Bool, Value(true)},
      {Value(false), Target::Bool, Value(false)},
      {Value("true"), Target::Bool, Value(true)},
      {Value("false"), Target::Bool, Value(false)},
      {Value("TRUE"), Target::Bool, std::nullopt},
      {Value("1"), Target::Bool, std::nullopt},
      {Value(1), Target::Bool, std::nullopt},
      {Value(), Target::Bool, std::nullopt},
      // to text
      {Value("a"), Target::Text, Value("a")},
      {Value(-3), Target::Text, Value("-3")},
      {Value(4294967295u), Target::Text, Value("4294967295")},
      {Value(0.1), Target::Text, Value("0.1")},
      {Value(2.0), Target::Text, Value("2")},
      {Value(-0.0), Target::Text, Value("0")},
      {Value(1e21), Target::Text, Value("1e+21")},
      {Value(nan), Target::Text, Value("NaN")},
      {Value(-inf), Target::Text, Value("-Infinity")},
      {Value(true), Target::Text, std::nullopt},
      {Value(), Target::Text, std::nullopt},
      {Value::list({"a"}), Target::Text, std::nullopt},
      // to object
      {Value(object), Target::Object, Value(object)},
      {Value(), Target::Object, Value(ObjectPtr())},
      {Value("a"), Target::Object, std::nullopt},
      {Value(1), Target::Object, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.describe() + " to " + targetName(c.target));
    // Tests whether an expectation is present, not whether it is true: the rows expecting
    // Value(false) take this branch too.
    if (c.expected) {
      Value result = convert(c.input, c.target);
      // Equality alone would not do, because Value(3) == Value(3.0) holds; the kind check catches
      // a conversion that returns the right amount as the wrong type.
      EXPECT_EQ(result.kind(), c.expected->kind());
      EXPECT_TRUE(result == *c.expected) << result.describe();
    } else {
      EXPECT_THROW(convert(c.input, c.target), ValueError);
    }
  }
}

TEST(Value, ConversionErrorDescribesValueAndTarget) {
  try {
    Value("fast").toNumber();
    // Reached only when nothing was thrown, so a conversion that succeeds by mistake cannot let
    // the test pass unnoticed.
    FAIL() << "no error";
  } catch (const ValueError& e) {
    EXPECT_STREQ(e.what(), "cannot convert text \"fast\" to number");
  }
}

TEST(Value, LongTextIsClippedInMessagesWithoutSplittingCharacters) {
  std::string text;
  // Makes 100 bytes of text, well above the limit of 40 checked below, with a character boundary
  // at each even offset.
  for (int i = 0; i < 50; ++i) text += "\xC3\xA9";  // é, two bytes each
  std::string described = Value(text).describe();
  // Has to be an ASSERT: the substr below cuts off the 6 characters of the opening and the 4 of
  // the ending without looking at them.
  ASSERT_TRUE(described.starts_with("text \"") && described.ends_with("...\""));
  std::string clipped = described.substr(6, described.size() - 10);
  EXPECT_LE(clipped.size(), 40u);
  // An odd size would mean the cut fell between the two bytes of one character.
  EXPECT_EQ(clipped.size() % 2, 0u);
}

// Unlike the conversions, these accessors do not cross kinds: Value(3).toNumber() gives 3.0, but
// Value(3).asNumber() throws.
TEST(Value, ExactAccessorsRefuseOtherKinds) {
  // Each access is wrapped in a lambda so that it runs inside EXPECT_THROW and not while the
  // vector is being built.
  const std::vector<std::function<void()>> accesses = {
      [] { (void)Value(3).asNumber(); },   [] { (void)Value(3.0).asInt(); }, [] { (void)Value(3).asUint(); },
      [] { (void)Value("true").asBool(); }, [] { (void)Value(1).asText(); }, [] { (void)Value().asList(); },
      [] { (void)Value::list().asRecord(); }, [] { (void)Value().asObject(); },
  };
  for (std::size_t i = 0; i < accesses.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(accesses[i](), ValueError);
  }
}

TEST(Value, EqualityComparesNumbersByValueAcrossKinds) {
  struct Case {
    Value a, b;
    bool equal;
  };
  auto object = std::make_shared<Thing>();
  // -1 and 4294967295u share the same 32 bits but differ in value, so they must not be equal.
  // Order counts in a list and not in a record, a list's element type is part of the comparison,
  // and objects are equal only when they are the same instance.
  const std::vector<Case> cases = {
      {Value(3), Value(3.0), true},
      {Value(3u), Value(3), true},
      {Value(-1), Value(4294967295u), false},
      {Value(2.5), Value(2), false},
      {Value(std::nan("")), Value(std::nan("")), false},
      {Value("3"), Value(3), false},
      {Value(), Value(), true},
      {Value(), Value(false), false},
      {Value(true), Value(true), true},
      {Value::list({1, 2}), Value::list({1, 2}), true},
      {Value::list({1, 2}), Value::list({2, 1}), false},
      {Value::typedList("a.B", {1}), Value::list({1}), false},
      {Value::record({{"a", 1}, {"b", 2}}), Value::record({{"b", 2}, {"a", 1}}), true},
      {Value::record({{"a", 1}}), Value::record({{"a", 1}, {"b", 2}}), false},
      {Value::record({{"a", 1}}), Value::record({{"a", 2}}), false},
      {Value(object), Value(object), true},
      {Value(object), Value(std::make_shared<Thing>()), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.describe() + " vs " + c.b.describe());
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST(Value, RecordKeepsInsertionOrderAndReplacesInPlace) {
  // The key "b" comes twice: the later value 3 wins but stays in the first place, which leaves two
  // entries in the order b, a.
  Value r = Value::record({{"b", 1}, {"a", 2}, {"b", 3}});
  ASSERT_EQ(r.size(), 2u);
  r.set("c", "x");
  r.set("a", true);
  std::vector<std::string> keys;
  for (const auto& [key, value] : r.asRecord()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(r.get("b") == Value(3));
  EXPECT_TRUE(r.get("a") == Value(true));
  EXPECT_TRUE(r.has("c"));
  EXPECT_FALSE(r.has("d"));
  // A missing key reads as a null Value, so get alone cannot tell it from a key that holds null;
  // has and find can.
  EXPECT_TRUE(r.get("d").isNull());
  EXPECT_EQ(r.find("d"), nullptr);
}

TEST(Value, ListPushAtAndElementType) {
  Value list = Value::typedList("gr.vop.zerva.display.Foo");
  // The element type is a label that push does not enforce: an Int and a text both go into this
  // list.
  list.push(1);
  list.push("two");
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(list.at(1) == Value("two"));
  EXPECT_EQ(list.elementType(), "gr.vop.zerva.display.Foo");
  EXPECT_EQ(Value::list().elementType(), "");
  EXPECT_THROW(list.at(2), ValueError);
}

TEST(Value, ListAndRecordOperationsRefuseOtherKinds) {
  Value text("a");
  EXPECT_THROW(text.push(1), ValueError);
  EXPECT_THROW(text.set("k", 1), ValueError);
  EXPECT_THROW((void)text.get("k"), ValueError);
  // Text has no size here, not even its length; only the container kinds are counted.
  EXPECT_THROW((void)text.size(), ValueError);
  EXPECT_THROW((void)Value::record().elementType(), ValueError);
}

TEST(Value, CopiesAreDeepExceptForObjects) {
  auto object = std::make_shared<Thing>();
  Value original = Value::record({{"list", Value::list({1})}, {"object", object}});
  Value copy = original;
  // Index 0 is the "list" entry, because records keep insertion order. Pushing through the copy
  // must leave the original's nested list at one element.
  copy.asRecord()[0].second.push(2);
  EXPECT_EQ(original.get("list").size(), 1u);
  EXPECT_EQ(copy.get("object").asObject(), object);
}

}  // namespace
}  // namespace platform
