/*
 * Checks that loading a sound file either returns the sound and reports nothing, or returns null
 * and reports exactly one line with the path and the reason. The fixture collects the diagnostic
 * lines by installing its own reporter for the length of each test.
 */
#include "platform/sound/SoundFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestData.h"
#include "platform/base/Diagnostics.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::soundDataPath;

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds a pointer to this fixture, so TearDown() has to remove it before the
    // fixture is destroyed.
    setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override { setReporter(nullptr); }
  std::vector<std::string> reports;
};

TEST_F(SoundFileTest, LoadsMp3FilesQuietly) {
  // Loading the same file again must succeed just as quietly.
  for (int time = 0; time < 2; ++time) {
    auto sound = loadSoundFile(soundDataPath("sine440-mono-22050.mp3"));
    ASSERT_NE(sound, nullptr) << (reports.empty() ? "" : reports.back());
    // 27 ms covers one MPEG frame of this source, 576 / 22050 s or about 26.1 ms.
    EXPECT_NEAR(sound->durationMs(), 2000, 27);
  }
  EXPECT_TRUE(reports.empty());
}

struct FailedLoad {
  // Owns its text, because the path is built at run time and a bare pointer into it would dangle.
  std::string path;
  const char* reason;
};

class SoundFileFailure : public SoundFileTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(SoundFileFailure, ReportsTheFileAndTheReason) {
  EXPECT_EQ(loadSoundFile(GetParam().path), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], StartsWith("Sound load failed: " + GetParam().path + ": "));
  EXPECT_THAT(reports[0], HasSubstr(GetParam().reason));
}

// /dev/zero never runs out of bytes, so it has to be refused for its kind; reading it to the end
// would not finish.
INSTANTIATE_TEST_SUITE_P(Files, SoundFileFailure,
                         ::testing::Values(FailedLoad{soundDataPath("missing.mp3"), "no such file"},
                                           FailedLoad{soundDataPath(""), "a directory"},
                                           FailedLoad{"/dev/zero", "not a regular file"},
                                           FailedLoad{soundDataPath("text.mp3"), "no MPEG audio"},
                                           FailedLoad{soundDataPath("empty.mp3"), "empty"},
                                           FailedLoad{soundDataPath("truncated.mp3"), "truncated"}));

}  // namespace
}  // namespace platform
