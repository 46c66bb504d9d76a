/*
 * Checks that enumeration constants compare by identity, hold fixed numbers and refuse to be
 * constructed from outside. A parameterized suite runs closures that each try to build an instance
 * and expects an EnumError with a set message. The plain tests then read the shared constants
 * directly and compare them with literal lists, so renumbering or reordering a constant shows up
 * here.
 */
#include "core/enum/Enum.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/consts/Colors.h"
#include "app/enum/ButtonIconTypes.h"
#include "book/consts/ButtonBarButtons.h"
#include "core/consts/OS.h"
#include "core/enum/ButtonState.h"
#include "core/enum/EnumError.h"
#include "core/enum/VideoState.h"

namespace gr::vop {
namespace {

// The construction sits in a closure so that it throws inside the test's try block, not while the
// parameter table is being built. The name also becomes the test suffix, so it must be unique and
// made of letters and digits.
struct Refusal {
  const char* name;
  std::function<void()> create;
};

class EnumRefusal : public ::testing::TestWithParam<Refusal> {};

}  // namespace

TEST_P(EnumRefusal, NewInstanceOutsideTheConstantsFails) {
  try {
    GetParam().create();
    // Reached when the constructor returned normally; FAIL ends the test without throwing, so the
    // catch below is not entered.
    FAIL() << GetParam().name << " was instantiated";
  } catch (const EnumError& e) {
    EXPECT_STREQ(e.what(), "Enums cannot be instantiated.");
  }
}

// The numbers passed are ones that existing constants already hold, such as 2 for
// ButtonState::DOWN, so a valid value does not make construction legal.
INSTANTIATE_TEST_SUITE_P(Enumerations, EnumRefusal,
                         ::testing::Values(Refusal{"ButtonState", [] { ButtonState state(2); }},
                                           Refusal{"VideoState", [] { VideoState state(1); }},
                                           Refusal{"ButtonIconTypes", [] { tavrin::ButtonIconTypes icon(3); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Enum, PlainEnumIsMadeAndPrintsItsValue) {
  Enum plain(7);
  EXPECT_EQ(plain.value, 7);
  EXPECT_EQ(plain.toString(), "7");
}

TEST(Enum, InstancesCompareByIdentityNotByValue) {
  EXPECT_EQ(ButtonState::DOWN.toString(), "2");
  EXPECT_TRUE(ButtonState::DOWN == ButtonState::DOWN);
  EXPECT_TRUE(ButtonState::DOWN != ButtonState::UP);
  // Binding to the base type lets constants of two enumerations be compared: both hold 2, yet they
  // are different objects and so unequal.
  const Enum& sameValueElsewhere = VideoState::PLAYING;
  EXPECT_EQ(sameValueElsewhere.value, ButtonState::DOWN.value);
  EXPECT_FALSE(ButtonState::DOWN == sameValueElsewhere);
  Enum plain(2);
  EXPECT_FALSE(ButtonState::DOWN == plain);
}

TEST(Enum, ConstantsHoldTheirValues) {
  std::vector<int> values = {ButtonState::UP.value,           ButtonState::DOWN.value,
                             ButtonState::DISABLED.value,     ButtonState::FOCUSED.value,
                             VideoState::STOPPED.value,       VideoState::PLAYING.value,
                             VideoState::PAUSED.value,        VideoState::RESET.value,
                             tavrin::ButtonIconTypes::KEY.value, tavrin::ButtonIconTypes::RETURN.value,
                             tavrin::ButtonIconTypes::CHECK.value, tavrin::ButtonIconTypes::EX.value,
                             tavrin::ButtonIconTypes::EXAM.value};
  // Numbering restarts at 1 for each enumeration: four button states, four video states, then five
  // icon types.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 5}));
}

TEST(ButtonBarButtons, IdsRunFromHomeToKeyboard) {
  using B = zerva::ButtonBarButtons;
  std::vector<int> ids = {B::HOME,     B::BACK,     B::PREV,     B::NEXT,        B::REFRESH,
                          B::INT_PREV, B::INT_NEXT, B::WORDLIST, B::AUDIOPLAYER, B::KEYBOARD};
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Colors, AllListsTheSwatchesInFrameOrder) {
  using tavrin::Colors;
  std::vector<std::uint32_t> all(Colors::ALL.begin(), Colors::ALL.end());
  EXPECT_EQ(all, (std::vector<std::uint32_t>{0x40A50A, 0xFEE300, 0xFE1200, 0x0091FB, 0xFE9F00, 0xFF83EE, 0x804080,
                                             0x000001, 0x663300}));
  EXPECT_EQ(Colors::ALL.front(), Colors::GREEN);
  EXPECT_EQ(Colors::ALL.back(), Colors::BROWN);
  // Black is 1 and not 0, matching the 0x000001 entry in the list above.
  EXPECT_EQ(Colors::BLACK, 1u);
}

TEST(OS, NamesAreTheManufacturerTexts) {
  // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
  EXPECT_STREQ(OS::WINDOWS, "Windows");
  EXPECT_STREQ(OS::MAC, "Macintosh");
  EXPECT_STREQ(OS::IOS, "iOS");
  EXPECT_STREQ(OS::ANDROID, "Android");
}

}  // namespace gr::vop
