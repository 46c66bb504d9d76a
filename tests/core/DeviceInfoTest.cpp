/*
 * Checks what DeviceInfo concludes from the facts about a device: its system, whether it is a
 * desktop, a tablet, or has a touch screen. A test installs made-up facts as the current ones and
 * then asks. A recognised system and the tablet answer are kept after the first reading, while the
 * touch screen is worked out anew. That kept state is shared by the whole program, so the fixture
 * clears it before and after a test.
 */
#include "core/utils/DeviceInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/DeviceFacts.h"

namespace gr::vop {
namespace {

using platform::DeviceFacts;
using platform::KeyboardType;
using platform::TouchscreenType;

// The defaults describe a machine with a full keyboard and no touch screen. The screen's dpi is
// not set here; the tablet tests set it themselves.
DeviceFacts facts(std::string manufacturer, TouchscreenType touch = TouchscreenType::None,
                  KeyboardType keyboard = KeyboardType::Alphanumeric) {
  DeviceFacts f;
  f.manufacturer = std::move(manufacturer);
  f.touchscreenType = touch;
  f.physicalKeyboardType = keyboard;
  return f;
}

class DeviceInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { DeviceInfo::resetForTests(); }
  // Puts the build machine's facts back first and then clears DeviceInfo, so that no answer drawn
  // from made-up facts is left for later tests.
  void TearDown() override {
    DeviceFacts::setCurrent(DeviceFacts::ofBuildMachine());
    DeviceInfo::resetForTests();
  }
};

struct SystemCase {
  const char* name;
  const char* manufacturer;
  TouchscreenType touch;
  KeyboardType keyboard;
  // Turned into a std::string by the test, so it must not be null; unknown systems are tested
  // separately.
  const char* os;
  bool desktop;
  bool touchscreen;
};

// Built on DeviceInfoTest so that the rows get its resets too. Without them, the system kept from
// one row would answer for the next.
class DeviceInfoSystems : public DeviceInfoTest, public ::testing::WithParamInterface<SystemCase> {};

}  // namespace

TEST_P(DeviceInfoSystems, ReadsTheSystemAndTouchScreen) {
  const SystemCase& c = GetParam();
  DeviceFacts::setCurrent(facts(c.manufacturer, c.touch, c.keyboard));
  EXPECT_EQ(DeviceInfo::os(), std::optional<std::string>(c.os));
  EXPECT_EQ(DeviceInfo::isDesktop(), c.desktop);
  EXPECT_EQ(DeviceInfo::hasTouchscreen(), c.touchscreen);
}

// Touch and desktop are independent: the Windows tablet is both. Android is expected to have a
// touch screen even in the row whose touch type is None.
INSTANTIATE_TEST_SUITE_P(
    Systems, DeviceInfoSystems,
    ::testing::Values(
        SystemCase{"Windows", "Acme Windows", TouchscreenType::None, KeyboardType::Alphanumeric, "Windows", true,
                   false},
        SystemCase{"WindowsTablet", "Acme Windows", TouchscreenType::Finger, KeyboardType::Alphanumeric, "Windows",
                   true, true},
        SystemCase{"Mac", "Acme Macintosh", TouchscreenType::None, KeyboardType::Alphanumeric, "Macintosh", true,
                   false},
        SystemCase{"IPad", "Acme iOS", TouchscreenType::Finger, KeyboardType::None, "iOS", false, true},
        SystemCase{"AndroidWithoutKeyboard", "Android Linux", TouchscreenType::None, KeyboardType::None, "Android",
                   false, true},
        SystemCase{"AndroidWithStylus", "Android Linux", TouchscreenType::Stylus, KeyboardType::Keypad, "Android",
                   false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceInfoTest, FirstNameInOrderWinsAndIsKept) {
  DeviceFacts::setCurrent(facts("iOS on Macintosh hardware"));
  // The text holds both names and iOS stands first in it, yet Macintosh wins: the order in which
  // the names are tried decides, not their place in the text.
  EXPECT_EQ(DeviceInfo::os(), std::optional<std::string>("Macintosh"));
  DeviceFacts::setCurrent(facts("Android Linux"));
  // The facts have changed, but a recognised system is not looked up again.
  EXPECT_EQ(DeviceInfo::os(), std::optional<std::string>("Macintosh"));
}

TEST_F(DeviceInfoTest, UnknownSystemIsNotKept) {
  DeviceFacts::setCurrent(facts("Linux"));
  EXPECT_EQ(DeviceInfo::os(), std::nullopt);
  EXPECT_FALSE(DeviceInfo::isDesktop());
  // The failed lookup must not be kept as an answer, or this second reading would still find no
  // system.
  DeviceFacts::setCurrent(facts("Acme Windows"));
  EXPECT_EQ(DeviceInfo::os(), std::optional<std::string>("Windows"));
}

TEST_F(DeviceInfoTest, HasTouchscreenIsWorkedOutOnEveryRead) {
  DeviceFacts::setCurrent(facts("Acme Windows"));
  EXPECT_FALSE(DeviceInfo::hasTouchscreen());
  // Same system with another touch type: the answer has to change without a reset in between.
  DeviceFacts::setCurrent(facts("Acme Windows", TouchscreenType::Finger));
  EXPECT_TRUE(DeviceInfo::hasTouchscreen());
}

TEST_F(DeviceInfoTest, TabletDiagonalIsWorkedOutOnceFromTheDpi) {
  DeviceFacts f = facts("Acme iOS");
  f.screenDPI = 100;
  DeviceFacts::setCurrent(f);
  // 552 x 414 at 100 dpi: a diagonal of exactly 6.9 inches.
  EXPECT_TRUE(DeviceInfo::isTablet(552, 414));
  // At 100 dpi this screen measures about 0.14 inches, so the answer can only be the one kept from
  // the first call.
  EXPECT_TRUE(DeviceInfo::isTablet(10, 10));
}

TEST_F(DeviceInfoTest, SmallScreenStaysAPhoneWhateverComesLater) {
  DeviceFacts f = facts("Android Linux");
  f.screenDPI = 400;
  DeviceFacts::setCurrent(f);
  EXPECT_FALSE(DeviceInfo::isTablet(1080, 1920));  // 5.51 inches
  // At 400 dpi this would be about 14.1 inches, far above the first size, but the first answer
  // stands.
  EXPECT_FALSE(DeviceInfo::isTablet(4000, 4000));
}

}  // namespace gr::vop
