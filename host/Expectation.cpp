/*
 * Checks one property of one display object against a value written in a script. The constructor
 * does all the reading, so a bad property name or value is reported before any stage is looked at,
 * and it fills just one of the flag, number or text members, according to the property's kind.
 * check() looks the object up by its path anew at each call, reads the property and compares it by
 * the rule for that kind. Both report by throwing ScriptError.
 */
#include "host/Expectation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "host/Script.h"
#include "host/TreeQuery.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/text/TextField.h"

namespace platform::host {
namespace {

struct Named {
  const char* name;
  Expectation::Property property;
};
// The spellings are matched exactly, case included. A new property needs its enumerator, a row
// here, its name in propertyNames(), and a branch or case in check(); a flag or whole number also
// has to be added to isFlag or isWhole.
constexpr Named kProperties[] = {
    {"exists", Expectation::Property::Exists},           {"visible", Expectation::Property::Visible},
    {"x", Expectation::Property::X},                     {"y", Expectation::Property::Y},
    {"scaleX", Expectation::Property::ScaleX},           {"scaleY", Expectation::Property::ScaleY},
    {"alpha", Expectation::Property::Alpha},             {"currentFrame", Expectation::Property::CurrentFrame},
    {"totalFrames", Expectation::Property::TotalFrames}, {"numChildren", Expectation::Property::NumChildren},
    {"text", Expectation::Property::Text},
};

bool isFlag(Expectation::Property p) { return p == Expectation::Property::Exists || p == Expectation::Property::Visible; }
// These are the counts: the constructor refuses fractions for them and check() compares them
// without tolerance.
bool isWhole(Expectation::Property p) {
  return p == Expectation::Property::CurrentFrame || p == Expectation::Property::TotalFrames ||
         p == Expectation::Property::NumChildren;
}

// to_chars without a precision gives the fewest digits that read back as the same double, so
// messages say "3" and "0.1" rather than "3.000000" and "0.100000".
std::string shortest(double v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc{} ? std::string(buffer, end) : std::to_string(v);
}

}  // namespace

const char* Expectation::propertyNames() {
  return "exists, visible, x, y, scaleX, scaleY, alpha, currentFrame, totalFrames, numChildren, text";
}

Expectation::Expectation(std::string path, const std::string& property, const std::string& value)
    : _path(std::move(path)), _propertyName(property) {
  const Named* found = nullptr;
  for (auto& named : kProperties) {
    if (property == named.name) found = &named;
  }
  if (!found) {
    throw ScriptError("unknown property '" + property + "' (the properties are " + propertyNames() + ")");
  }
  _property = found->property;
  if (_property == Property::Text) {
    _text = value;
    return;
  }
  if (isFlag(_property)) {
    if (value != "true" && value != "false") {
      throw ScriptError(property + " is true or false, not '" + value + "'");
    }
    _flag = value == "true";
    return;
  }
  // from_chars also reads "inf" and "nan", hence the isfinite test, and it stops quietly at the
  // first character it cannot use, hence the end test that refuses "12px". An empty value fails
  // through ec.
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), _number);
  if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(_number)) {
    throw ScriptError(property + " is a number, not '" + value + "'");
  }
  // The test is on the value, not the spelling: "2.0" passes as 2, "2.5" is refused.
  if (isWhole(_property) && _number != std::floor(_number)) {
    throw ScriptError(property + " is a whole number, not '" + value + "'");
  }
}

void Expectation::check(const Stage& stage) const {
  // A missing object is a valid answer for Exists alone, so that property is settled before the
  // null test; the code after that test may dereference object freely.
  DisplayObjectPtr object = findByPath(stage, _path);
  if (_property == Property::Exists) {
    if (bool(object) != _flag) {
      // classNameOf(*object) is reached only when _flag is false, and a mismatch then means that
      // the object was found.
      throw ScriptError(_flag ? "expected '" + _path + "' to exist, but there is no such object"
                              : "expected no '" + _path + "', but there is a " + classNameOf(*object));
    }
    return;
  }
  if (!object) throw ScriptError("there is no object '" + _path + "'");

  // Builds the error without throwing it, so that each throw stays visible where the comparison is
  // made.
  auto mismatch = [&](const std::string& expected, const std::string& found) {
    return ScriptError("expected " + _path + " " + _propertyName + " " + expected + ", found " + found);
  };
  if (_property == Property::Visible) {
    if (object->visible() != _flag) throw mismatch(_flag ? "true" : "false", object->visible() ? "true" : "false");
    return;
  }

  if (_property == Property::Text) {
    auto* field = dynamic_cast<const TextField*>(object.get());
    if (!field) throw ScriptError("'" + _path + "' is a " + classNameOf(*object) + ", not a text field");
    // Text must be equal character for character; the quotes in the message make leading or
    // trailing blanks visible.
    if (field->text() != _text) throw mismatch("'" + _text + "'", "'" + field->text() + "'");
    return;
  }

  double actual = 0;
  switch (_property) {
    case Property::X: actual = object->x(); break;
    case Property::Y: actual = object->y(); break;
    case Property::ScaleX: actual = object->scaleX(); break;
    case Property::ScaleY: actual = object->scaleY(); break;
    case Property::Alpha: actual = object->alpha(); break;
    case Property::CurrentFrame:
    case Property::TotalFrames: {
      auto* clip = dynamic_cast<const TimelineClip*>(object.get());
      if (!clip) throw ScriptError("'" + _path + "' is a " + classNameOf(*object) + ", not a timeline clip");
      actual = _property == Property::CurrentFrame ? clip->currentFrame() : clip->totalFrames();
      break;
    }
    case Property::NumChildren: {
      auto* container = dynamic_cast<const Container*>(object.get());
      if (!container) throw ScriptError("'" + _path + "' is a " + classNameOf(*object) + ", not a container");
      actual = container->numChildren();
      break;
    }
    // Exists, Visible and Text have returned above, so no property reaches this.
    default: break;
  }
  // The tolerance lets a script write 0.333 for a third, which is off by about 0.00033, while 0.5
  // against 0.502 fails. A NaN found on the object fails either comparison and is reported as a
  // mismatch.
  bool matches = isWhole(_property) ? actual == _number : std::abs(actual - _number) <= 0.001;
  if (!matches) throw mismatch(shortest(_number), shortest(actual));
}

}  // namespace platform::host
