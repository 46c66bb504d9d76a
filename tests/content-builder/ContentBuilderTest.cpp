/*
 * Runs the content builder on a small tree in a temporary folder and compares source and target
 * file by file. Valid content must leave the target an exact copy, with anything extra removed;
 * invalid content must leave the target untouched and name each faulty file. Each build uses a new
 * builder, so a second run knows the first only through what is on disk.
 */
#include "tools/content-builder/ContentBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "ContentFixtures.h"

namespace {

namespace fs = std::filesystem;
using content_test::readFile;
using content_test::replaced;
using content_test::TemporaryFolder;
using content_test::writeFile;
using tavrin::content::ContentBuilder;

/** Every file below a folder by its path relative to it, with its bytes. */
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  // Empty folders do not appear in the map, so tests that expect a folder to go also ask for it by
  // name.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The generic form uses forward slashes on every platform.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
  }
  return files;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

class ContentBuilderTree : public testing::Test {
 protected:
  void SetUp() override {
    writeFile(source() / "root.svg", content_test::homeModule());
    writeFile(source() / "{Unit 5}" / "Activity 1" / "root.svg", content_test::tapModule());
    writeFile(source() / "{Unit 4}" / "Activity 1" / "root.svg", content_test::colourModule());
    writeFile(source() / "{Unit 4}" / "Activity 1" / "images" / "leaf.txt", "a picture's stand-in");
  }

  fs::path source() const { return _folder.path() / "content"; }
  // SetUp does not create this folder, so a test can tell whether a build wrote anything.
  fs::path target() const { return _folder.path() / "host" / "externalSWF"; }

  bool build() {
    ContentBuilder builder(source(), target());
    bool written = builder.run();
    // Replaces the messages of the run before, so the checks see only the latest build.
    _messages = builder.messages();
    return written;
  }

  TemporaryFolder _folder;
  std::vector<std::string> _messages;
};

TEST_F(ContentBuilderTree, WritesAnExactCopyOfTheTree) {
  ASSERT_TRUE(build()) << joined(_messages);
  EXPECT_EQ(filesBelow(target()), filesBelow(source()));
}

// The second build has to notice what is no longer there, not only copy what is.
TEST_F(ContentBuilderTree, RemovedModuleDisappearsWithItsFolder) {
  ASSERT_TRUE(build()) << joined(_messages);
  fs::remove_all(source() / "{Unit 4}");

  ASSERT_TRUE(build()) << joined(_messages);
  EXPECT_FALSE(fs::exists(target() / "{Unit 4}"));
  EXPECT_EQ(filesBelow(target()), filesBelow(source()));
}

TEST_F(ContentBuilderTree, ChangedModuleIsRewritten) {
  ASSERT_TRUE(build()) << joined(_messages);
  std::string changed = replaced(content_test::tapModule(), R"(x="50" y="50")", R"(x="60" y="70")");
  writeFile(source() / "{Unit 5}" / "Activity 1" / "root.svg", changed);

  ASSERT_TRUE(build()) << joined(_messages);
  EXPECT_EQ(readFile(target() / "{Unit 5}" / "Activity 1" / "root.svg"), changed);
}

TEST_F(ContentBuilderTree, FilesThatContentLacksAreRemoved) {
  // Written before the first build, so the builder cannot know these files from a run of its own.
  writeFile(target() / "{Unit 7}" / "Activity 1" / "root.svg", "left over");
  writeFile(target() / "stray.txt", "left over");

  ASSERT_TRUE(build()) << joined(_messages);
  EXPECT_EQ(filesBelow(target()), filesBelow(source()));
  EXPECT_FALSE(fs::exists(target() / "{Unit 7}"));
}

TEST_F(ContentBuilderTree, FolderWhereTheContentHasAFileIsReplaced) {
  // Makes leaf.txt a folder in the target where the source has a file of that name; it has to go
  // before the file can be written.
  writeFile(target() / "{Unit 4}" / "Activity 1" / "images" / "leaf.txt" / "inner.txt", "in the way");

  ASSERT_TRUE(build()) << joined(_messages);
  EXPECT_EQ(filesBelow(target()), filesBelow(source()));
}

// Two modules are broken in different ways, one with an answer setting too few and one with
// unfinished markup. Both must be reported by the same run, so the first error may not stop the
// check.
TEST_F(ContentBuilderTree, InvalidContentLeavesTheWrittenTreeAsItWas) {
  ASSERT_TRUE(build()) << joined(_messages);
  auto before = filesBelow(target());
  fs::path broken = source() / "{Unit 5}" / "Activity 1" / "root.svg";
  writeFile(broken, replaced(content_test::tapModule(), R"("answersSettings": [{"id": 1}, {"id": 2}])",
                             R"("answersSettings": [{"id": 1}])"));
  writeFile(source() / "{Unit 6}" / "Activity 1" / "root.svg", "<svg");

  EXPECT_FALSE(build());
  EXPECT_EQ(filesBelow(target()), before);
  // The line is looked up in the changed file, so the test does not depend on where the fixture
  // puts the element.
  int line = content_test::lineOf(readFile(broken), R"(id="PHTapTap__Un5Ac1")");
  EXPECT_NE(joined(_messages).find(broken.string() + ":" + std::to_string(line) + ": "), std::string::npos)
      << joined(_messages);
  // For the unfinished markup only the path is checked, not the line.
  EXPECT_NE(joined(_messages).find((source() / "{Unit 6}" / "Activity 1" / "root.svg").string() + ":"), std::string::npos)
      << joined(_messages);
}

TEST_F(ContentBuilderTree, InvalidContentWritesNoTree) {
  // Only the class attribute of the home module is taken out; the other modules stay valid, and
  // still none of them may be written.
  writeFile(source() / "root.svg", replaced(content_test::homeModule(), R"( tv:class="tavrin.swf.SWF")", ""));
  EXPECT_FALSE(build());
  EXPECT_FALSE(fs::exists(target()));
}

}  // namespace
