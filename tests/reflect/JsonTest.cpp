/*
 * Checks the JSON reader and writer, largely with tables of input and expected result. parseJson
 * turns text into a Value or throws a JsonError with offset, line and reason; toJson writes a
 * Value in compact or indented form; deepCopy gives independent plain data. Round trips tie
 * reading and writing together, while the other tests pin down the edges: integer ranges, escapes,
 * duplicate keys, invalid bytes and nesting depth.
 */
#include "platform/reflect/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

using Kind = Value::Kind;

// An object with no JSON form, used to check that references turn into null.
class Thing : public Object {};

TEST(Json, NumbersTakeTheNarrowestKind) {
  struct Case {
    const char* text;
    Kind kind;
    double value;
  };
  // Whole numbers take Int if they fit, then Uint, then Number: 2147483648 is one above the Int
  // range and becomes Uint, while -2147483649 has no unsigned form and becomes Number. A fraction
  // or exponent gives Number even for a whole value such as 1.0. Underflow, as in 1e-400, is
  // accepted as 0, whereas overflow is refused in the malformed input table.
  const std::vector<Case> cases = {
      {"0", Kind::Int, 0},
      {"-0", Kind::Int, 0},
      {"-2147483648", Kind::Int, -2147483648.0},
      {"2147483647", Kind::Int, 2147483647.0},
      {"2147483648", Kind::Uint, 2147483648.0},
      {"4294967295", Kind::Uint, 4294967295.0},
      {"4294967296", Kind::Number, 4294967296.0},
      {"-2147483649", Kind::Number, -2147483649.0},
      {"12345678901234567890123", Kind::Number, 12345678901234567890123.0},
      {"1.0", Kind::Number, 1.0},
      {"2.5e2", Kind::Number, 250.0},
      {"-1E-2", Kind::Number, -0.01},
      {"1e-400", Kind::Number, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Value v = parseJson(c.text);
    EXPECT_EQ(v.kind(), c.kind);
    EXPECT_EQ(v.toNumber(), c.value);
  }
}

TEST(Json, StringEscapesBecomeUtf8) {
  struct Case {
    const char* json;
    const char* text;
  };
  const std::vector<Case> cases = {
      {R"("a\nb\tc")", "a\nb\tc"},
      {R"("\"\\\/\b\f\r")", "\"\\/\b\f\r"},
      {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {"\"caf\xC3\xA9 \xF0\x9F\x98\x80\"", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(parseJson(c.json).asText(), c.text);
  }
  // Kept out of the table because a plain C string would end at the zero character; the explicit
  // length of 3 keeps it.
  EXPECT_EQ(parseJson(R"("a\u0000b")").asText(), std::string("a\0b", 3));
}

TEST(Json, SerialisedTextKeepsKeyOrderAndParsesBack) {
  // The keys are deliberately not in alphabetical order, so a writer that sorted them would fail.
  // The text has no spaces, so it can be compared with the compact output character by character.
  const std::string text = R"({"b":1,"a":[true,false,null,"x\"y"],"c":{"d":2.5,"e":-7,"f":4294967295},"g":[]})";
  Value v = parseJson(text);
  EXPECT_EQ(toJson(v), text);
  EXPECT_TRUE(parseJson(toJson(v)) == v);
}

TEST(Json, RoundTripKeepsValues) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  // Values such as 0.1 come back equal only if enough digits are written.
  const std::vector<Value> values = {
      Value(), Value(true), Value(-2147483647 - 1), Value(4294967295u), Value(0.1), Value(1e300), Value(-1.5e-300),
      Value("line\nbreak \x01 \xE2\x82\xAC"), Value::list({1, Value::list({}), Value::record()}),
      Value::record({{"z", 1}, {"a", Value::record({{"k", "v"}})}}),
  };
  for (const auto& v : values) {
    SCOPED_TRACE(toJson(v));
    EXPECT_TRUE(parseJson(toJson(v)) == v);
    EXPECT_TRUE(parseJson(toJson(v, 2)) == v);
  }
}

TEST(Json, ControlCharactersAreEscaped) {
  EXPECT_EQ(toJson(Value(std::string("a\x01\x1F\"\\\n", 6))), R"("a\u0001\u001f\"\\\n")");
}

TEST(Json, ObjectsAndNonFiniteNumbersSerialiseAsNull) {
  Value v = Value::list({Value(std::make_shared<Thing>()), Value(std::numeric_limits<double>::quiet_NaN()),
                         Value(-std::numeric_limits<double>::infinity())});
  EXPECT_EQ(toJson(v), "[null,null,null]");
}

TEST(Json, IndentPutsMembersOnTheirOwnLines) {
  Value v = parseJson(R"({"a":[1,2],"b":{},"c":[]})");
  // Empty records and lists stay closed on one line even when indenting.
  EXPECT_EQ(toJson(v, 2), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {},\n  \"c\": []\n}");
}

TEST(Json, LaterDuplicateKeyReplacesTheValueInPlace) {
  Value v = parseJson(R"({"a":1,"b":2,"a":3})");
  // The repeated key keeps its first position and takes the last value, so "a" stays ahead of "b".
  EXPECT_EQ(toJson(v), R"({"a":3,"b":2})");
}

TEST(Json, DuplicateKeysInLargeObjectsAreReplacedToo) {
  std::string text = "{";
  for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The loop leaves a trailing comma, which joins on two repeated keys. The size must stay 100,
  // and k5 must stay at index 5 with its new value.
  text += "\"k5\":\"again\",\"k99\":true}";
  Value v = parseJson(text);
  EXPECT_EQ(v.size(), 100u);
  EXPECT_EQ(v.asRecord()[5].first, "k5");
  EXPECT_TRUE(v.get("k5") == Value("again"));
  EXPECT_TRUE(v.get("k99") == Value(true));
}

TEST(Json, WhitespaceAndByteOrderMarkAreSkipped) {
  EXPECT_TRUE(parseJson(" \t\r\n[ 1 , 2 ]\n") == Value::list({1, 2}));
  EXPECT_TRUE(parseJson("\xEF\xBB\xBF{\"a\":1}") == Value::record({{"a", 1}}));
}

TEST(Json, MalformedInputIsRefusedWithItsOffset) {
  struct Case {
    std::string text;
    // Counted in bytes from 0. Structural errors point at the offending character, a string that
    // never closes at its opening quote, a bad escape at its backslash, and a bad number or
    // literal at its start.
    std::size_t offset;
    const char* reason;  // a part of the reason
  };
  // The invalid UTF-8 rows cover a lead byte without its continuation, an overlong form (C0 AF),
  // an encoded surrogate (ED A0 80), a value above U+10FFFF (F4 90 80 80) and a byte that never
  // occurs in UTF-8. In "01" the 0 is already a complete number, so the error is the leftover 1 at
  // offset 1.
  const std::vector<Case> cases = {
      {"", 0, "end of input"},
      {"   ", 3, "end of input"},
      {"[1,2", 4, "end of input in an array"},
      {"[1 2]", 3, "expected ',' or ']'"},
      {"[1,]", 3, "unexpected character ']'"},
      {"{\"a\" 1}", 5, "expected ':'"},
      {"{\"a\":1,}", 7, "expected a string key"},
      {"{\"a\":1", 6, "end of input in an object"},
      {"{a:1}", 1, "expected a string key"},
      {"\"abc", 0, "unterminated string"},
      {"\"abc\\", 0, "unterminated string"},
      {"\"a\\x\"", 2, "invalid escape '\\x'"},
      {"\"\\u12G4\"", 1, "four hex digits"},
      {"\"\\u12", 1, "four hex digits"},
      {"\"\\ud83d\"", 1, "unpaired high surrogate"},
      {"\"\\ud83d\\u0041\"", 1, "unpaired high surrogate"},
      {"\"\\ude00\"", 1, "unpaired low surrogate"},
      {"\"a\tb\"", 2, "control character"},
      {"\"\xC3\"", 1, "invalid UTF-8"},
      {"\"\xC0\xAF\"", 1, "invalid UTF-8"},
      {"\"\xED\xA0\x80\"", 1, "invalid UTF-8"},
      {"\"\xF4\x90\x80\x80\"", 1, "invalid UTF-8"},
      {"\"\xFF\"", 1, "invalid UTF-8"},
      {"01", 1, "unexpected text after the value"},
      {"[1] x", 4, "unexpected text after the value"},
      {"1.", 0, "digits expected after '.'"},
      {"1e+", 0, "digits expected in the exponent"},
      {"-", 0, "invalid number"},
      {"+1", 0, "unexpected character '+'"},
      {"1e999", 0, "number out of range"},
      {"tru", 0, "invalid literal"},
      {"nul", 0, "invalid literal"},
      {"NaN", 0, "unexpected character 'N'"},
      {"'a'", 0, "unexpected character '''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseJson(c.text);
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.offset(), c.offset);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
  }
}

TEST(Json, ErrorNamesLineAndByte) {
  const std::string text = "{\n  \"a\": 1,\n  \"b\": x\n}";
  try {
    parseJson(text);
    FAIL() << "accepted";
  } catch (const JsonError& e) {
    EXPECT_EQ(e.line(), 3u);
    EXPECT_EQ(e.offset(), text.find('x'));
    // Lines count from 1 and bytes from 0. The first line takes bytes 0 to 1 and the second 2 to
    // 11, so the third starts at 12 and its eighth character, the x, is byte 19.
    EXPECT_EQ(std::string(e.what()), "JSON: unexpected character 'x' at line 3 (byte 19)");
  }
}

TEST(Json, NestingUpToTheLimitIsAccepted) {
  std::string text = std::string(256, '[') + std::string(256, ']');
  Value v = parseJson(text);
  int depth = 0;
  // Steps into the first element until it meets an empty list. The innermost of the 256 lists is
  // empty and not counted, hence 255.
  for (const Value* p = &v; p->isList() && p->size() > 0; p = &p->at(0)) ++depth;
  EXPECT_EQ(depth, 255);
}

TEST(Json, NestingBeyondTheLimitIsRefused) {
  // 257 is the first depth refused. The unclosed inputs go far deeper, so the limit has to stop
  // them on the way down, before the missing end is noticed or the stack runs out.
  const std::vector<std::string> texts = {
      std::string(257, '[') + std::string(257, ']'),
      std::string(1'000'000, '['),
  };
  std::string objects;
  for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
  for (const auto& text : {texts[0], texts[1], objects}) {
    try {
      parseJson(text);
      ADD_FAILURE() << "accepted";
    } catch (const JsonError& e) {
      EXPECT_NE(e.reason().find("nesting deeper than 256"), std::string::npos) << e.reason();
    }
  }
  // The second argument replaces the default limit. Only lists and records count as levels: the
  // number inside two lists is still within 2.
  EXPECT_THROW(parseJson("[[[1]]]", 2), JsonError);
  EXPECT_NO_THROW(parseJson("[[1]]", 2));
}

TEST(Json, DeepCopyIsIndependentPlainData) {
  auto object = std::make_shared<Thing>();
  Value original = Value::record({{"items", Value::typedList("a.B", {1, 2.0})}, {"who", Value(object)}});
  Value copy = deepCopy(original);
  copy.asRecord()[0].second.push(3);
  EXPECT_EQ(original.get("items").size(), 2u);
  EXPECT_EQ(copy.get("items").elementType(), "");
  // The copy keeps values but not their exact types: 2.0 becomes an Int, the element type is
  // dropped and the object reference becomes null.
  EXPECT_TRUE(copy.get("items").at(1).isInt());
  EXPECT_TRUE(copy.get("who").isNull());
}

}  // namespace
}  // namespace platform
