/*
 * Checks how a record of parameters is assigned to the properties that a class declares in a
 * ClassSpace. The fixture registers Gadget with setters of many argument types and a base that
 * holds alpha, then creates one gadget through the space. applyParams takes either a ClassInfo or
 * the space, which then finds the class from the object. A key is looked up in the class and then
 * in its bases, and its value is converted to what the setter takes; a failed conversion throws a
 * ParamError naming the key. Keys are applied in record order, and a failure does not undo the
 * earlier ones.
 */
#include "platform/reflect/Params.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Kind = Value::Kind;

// Gadget also derives from this in C++, but the key alpha reaches a Gadget through the base name
// declared in the space, not through C++ inheritance.
class Component : public Object {
 public:
  void setAlpha(double alpha) { this->alpha = alpha; }
  double alpha = 1;
};

class Gadget : public Component {
 public:
  void setSpeed(double speed) { this->speed = speed; }
  // noexcept is part of a member function's type, so this setter shows that property accepts that
  // form as well.
  void setFrame(std::int32_t frame) noexcept { this->frame = frame; }
  void setHighlight(std::uint32_t colour) { highlight = colour; }
  void setMute(bool mute) { isMute = mute; }
  void setSound(const std::string& sound) { this->sound = sound; }
  void setSettings(const Value& settings) { this->settings = settings; }
  void setPartner(std::shared_ptr<Gadget> partner) { this->partner = std::move(partner); }
  void setIds(const Value::List& ids) { this->ids = ids; }
  void setLayout(const Value::Record& layout) { this->layout = layout; }

  double speed = 0;
  std::int32_t frame = 0;
  std::uint32_t highlight = 0;
  bool isMute = false;
  std::string sound;
  // Set through a lambda that appends "!", which shows that the assignment went through it.
  std::string label;
  Value settings;
  std::shared_ptr<Gadget> partner;
  Value::List ids;
  Value::Record layout;
  // Registered as a data member, with no setter in between.
  float scale = 1;
};

class Other : public Object {};

class ParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    space->define<Gadget>("tavrin.display.Gadget")
        .base("gr.vop.display.Component")
        .property("speed", &Gadget::setSpeed)
        .property("frame", &Gadget::setFrame)
        .property("highlight", &Gadget::setHighlight)
        .property("isMute", &Gadget::setMute)
        .property("sound", &Gadget::setSound)
        .property("settings", &Gadget::setSettings)
        .property("partner", &Gadget::setPartner)
        .property("ids", &Gadget::setIds)
        .property("layout", &Gadget::setLayout)
        .property("label", [](Gadget& g, std::string_view text) { g.label = std::string(text) + "!"; })
        .property("scale", &Gadget::scale);
    // Defined after the class that names it as base, which works because the name is followed when
    // a key is looked up.
    space->define<Component>("gr.vop.display.Component").property("alpha", &Component::setAlpha);
    space->define<Other>("x.Other");
    gadget = std::dynamic_pointer_cast<Gadget>(space->create("tavrin.display.Gadget"));
  }

  const ClassInfo& info() const { return space->get("tavrin.display.Gadget"); }

  std::shared_ptr<ClassSpace> space = std::make_shared<ClassSpace>("test");
  std::shared_ptr<Gadget> gadget;
};

TEST_F(ParamsTest, PropertyKindFollowsTheSetterType) {
  struct Case {
    const char* name;
    std::optional<Kind> kind;
  };
  // The kind tells what a value is converted to before the setter runs. The settings setter takes
  // a Value as it is, so it has no kind and accepts anything.
  const std::vector<Case> cases = {
      {"speed", Kind::Number}, {"frame", Kind::Int},      {"highlight", Kind::Uint}, {"isMute", Kind::Bool},
      {"sound", Kind::Text},   {"settings", std::nullopt}, {"partner", Kind::Object}, {"ids", Kind::List},
      {"layout", Kind::Record}, {"label", Kind::Text},     {"scale", Kind::Number},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassInfo::Property* property = info().findProperty(c.name);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->kind, c.kind);
  }
}

TEST_F(ParamsTest, AssignsEveryKeyThatNamesAProperty) {
  auto partner = std::make_shared<Gadget>();
  // Several values need converting: the text "12" becomes the int 12, "#4F9BDB" the colour
  // 0x4F9BDB, and the number 7 the text "7", to which the label lambda adds its "!". The alpha key
  // is found in the base class.
  Value params = Value::record({
      {"speed", 3},
      {"frame", "12"},
      {"highlight", "#4F9BDB"},
      {"isMute", true},
      {"sound", "complete.mp3"},
      {"settings", Value::list({Value::record({{"id", 1}})})},
      {"partner", partner},
      {"ids", Value::list({1, 2})},
      {"layout", Value::record({{"rows", 2}})},
      {"label", 7},
      {"scale", 0.5},
      {"alpha", 0.25},
  });
  applyParams(info(), *gadget, params);
  EXPECT_EQ(gadget->speed, 3.0);
  EXPECT_EQ(gadget->frame, 12);
  EXPECT_EQ(gadget->highlight, 0x4F9BDBu);
  EXPECT_TRUE(gadget->isMute);
  EXPECT_EQ(gadget->sound, "complete.mp3");
  EXPECT_TRUE(gadget->settings == params.get("settings"));
  EXPECT_EQ(gadget->partner, partner);
  EXPECT_TRUE(Value::list(gadget->ids) == Value::list({1, 2}));
  EXPECT_TRUE(Value::record(gadget->layout) == Value::record({{"rows", 2}}));
  EXPECT_EQ(gadget->label, "7!");
  EXPECT_EQ(gadget->scale, 0.5f);
  EXPECT_EQ(gadget->alpha, 0.25);
}

TEST_F(ParamsTest, KeysNamingNoPropertyAreIgnored) {
  // Names are matched with their case, so "Speed" does not reach the speed property and is passed
  // over like an unknown key.
  applyParams(*space, *gadget, Value::record({{"alpha", 0.5}, {"noSuchProperty", "x"}, {"Speed", 4}}));
  EXPECT_EQ(gadget->alpha, 0.5);
  EXPECT_EQ(gadget->speed, 0);
}

TEST_F(ParamsTest, ConversionErrorNamesTheKey) {
  try {
    applyParams(info(), *gadget, Value::record({{"speed", "fast"}}));
    FAIL() << "assigned";
  } catch (const ParamError& e) {
    EXPECT_EQ(e.key(), "speed");
    EXPECT_STREQ(e.what(), "Param \"speed\": cannot convert text \"fast\" to number");
  }
}

TEST_F(ParamsTest, RefusedValuesOfEachKindNameTheirKey) {
  // Conversion is strict where a value would be lost or guessed: 2.5 is not a whole frame, -1 has
  // no unsigned form, 1 is not taken as a bool and null is not taken as text. An object of the
  // wrong class is refused too, and an empty list does not pass for an empty record.
  const std::vector<Value::Entry> refused = {
      {"frame", 2.5},          {"highlight", -1},          {"isMute", 1},        {"sound", Value()},
      {"partner", "someone"},  {"partner", Value(std::make_shared<Other>())},      {"ids", "1,2"},
      {"layout", Value::list()}, {"alpha", Value::record()},
  };
  for (const auto& [key, value] : refused) {
    SCOPED_TRACE(key + " = " + value.describe());
    try {
      applyParams(info(), *gadget, Value::record({{key, value}}));
      ADD_FAILURE() << "assigned";
    } catch (const ParamError& e) {
      EXPECT_EQ(e.key(), key);
      EXPECT_TRUE(std::string(e.what()).starts_with("Param \"" + key + "\": ")) << e.what();
    }
  }
}

TEST_F(ParamsTest, KeysAfterARefusedOneAreNotAssigned) {
  // The sound is set before speed fails and stays set; frame comes after the failure and keeps its
  // default 0.
  EXPECT_THROW(applyParams(info(), *gadget, Value::record({{"sound", "a.mp3"}, {"speed", "fast"}, {"frame", 2}})),
               ParamError);
  EXPECT_EQ(gadget->sound, "a.mp3");
  EXPECT_EQ(gadget->frame, 0);
}

TEST_F(ParamsTest, NullClearsAnObjectReference) {
  gadget->partner = std::make_shared<Gadget>();
  // Null is a valid value for an object property, unlike for text, where it is refused.
  applyParams(info(), *gadget, Value::record({{"partner", Value()}}));
  EXPECT_EQ(gadget->partner, nullptr);
}

TEST_F(ParamsTest, OwnPropertyOverridesTheBaseOne) {
  // The halving tells which setter ran: alpha 1 gives 0.5 through the class's own property and
  // would give 1 through the base's.
  space->define<Gadget>("x.Faded").base("gr.vop.display.Component").property("alpha", [](Gadget& g, double a) {
    g.alpha = a / 2;
  });
  ObjectPtr faded = space->create("x.Faded");
  applyParams(*space, *faded, Value::record({{"alpha", 1}}));
  EXPECT_EQ(std::dynamic_pointer_cast<Gadget>(faded)->alpha, 0.5);
}

TEST_F(ParamsTest, PropertiesOfABaseDefinedLaterAreInherited) {
  space->define<Gadget>("x.Derived").base("x.LaterBase");
  ObjectPtr derived = space->create("x.Derived");
  EXPECT_EQ(derived->classInfo()->findProperty("speed"), nullptr);
  // The object already exists when its base gets defined. Its keys now resolve step by step: speed
  // through x.LaterBase to tavrin.display.Gadget, and alpha one base further on.
  space->define<Gadget>("x.LaterBase").base("tavrin.display.Gadget");
  applyParams(*space, *derived, Value::record({{"speed", 2}, {"alpha", 0.1}}));
  EXPECT_EQ(std::dynamic_pointer_cast<Gadget>(derived)->speed, 2.0);
  EXPECT_EQ(std::dynamic_pointer_cast<Gadget>(derived)->alpha, 0.1);
}

TEST_F(ParamsTest, NullParamsDoNothingAndOtherNonRecordsAreRefused) {
  EXPECT_NO_THROW(applyParams(info(), *gadget, Value()));
  // Null stands for no params at all. A list has no key to blame, so the error is a ValueError
  // about the params as a whole.
  EXPECT_THROW(applyParams(info(), *gadget, Value::list({1})), ValueError);
}

TEST_F(ParamsTest, ObjectsMadeInCppTakeParamsThroughTheirType) {
  auto made = std::make_shared<Gadget>();
  // This gadget was not created by the space and has no class recorded on it, so the space finds
  // the class by its C++ type.
  applyParams(*space, *made, Value::record({{"speed", 5}}));
  EXPECT_EQ(made->speed, 5.0);
}

TEST_F(ParamsTest, ObjectOfAnUnknownClassRefusesParams) {
  class Unknown : public Object {};
  Unknown unknown;
  // With nothing to assign, an unknown class is no error; the first key makes it one.
  EXPECT_NO_THROW(applyParams(*space, unknown, Value::record()));
  EXPECT_THROW(applyParams(*space, unknown, Value::record({{"speed", 1}})), ClassNotFoundError);
}

TEST_F(ParamsTest, SetterOnAnObjectOfAnotherClassIsRefused) {
  Other other;
  // The ClassInfo belongs to Gadget but the object does not. The setter has to check the type
  // before it runs, or it would write to memory that is not a Gadget.
  EXPECT_THROW(applyParams(info(), other, Value::record({{"speed", 1}})), std::invalid_argument);
}

}  // namespace
}  // namespace platform
