/*
 * Checks that requestFile delivers a file's bytes or an error through callbacks on a later turn of
 * the loop, not during the call. Tests write files into a scratch folder, make the request, call
 * turn() and then look at what was collected in completed, errors and reports. An optional owner
 * decides whether callbacks still run. A table of unreadable files checks that each gives one
 * error and one report with the same reason.
 */
#include "platform/io/FileRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "RequestFixture.h"

namespace platform::io {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace testing;

class FileRequestTest : public RequestFixture {
 protected:
  // The callback captures this, so the fixture has to be alive when a turn delivers the bytes.
  std::function<void(Bytes)> collectBytes() {
    return [this](Bytes bytes) { completed.push_back(std::move(bytes)); };
  }
  std::vector<Bytes> completed;
};

TEST_F(FileRequestTest, CompletesOnALaterTurnWithTheWholeFile) {
  const auto bytes = randomBytes(100000);
  requestFile(folder.write("data.bin", bytes), collectBytes(), collectError());
  // Still empty here, which shows the callback did not run inside requestFile.
  EXPECT_TRUE(completed.empty());
  turn();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], bytes);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileRequestTest, EmptyFileCompletesWithNoBytes) {
  requestFile(folder.write("empty.bin", {}), collectBytes(), collectError());
  turn();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(completed[0].empty());
}

TEST_F(FileRequestTest, RequestsCompleteInRequestOrder) {
  std::vector<std::string> order;
  for (std::string name : {"b", "a", "missing", "c"}) {
    // The file named missing is deliberately not created, so a failure falls between successes and
    // must keep its place in the order.
    if (name != "missing") folder.write(name, Bytes{std::uint8_t(name[0])});
    // The name is captured by copy because the loop variable is gone by the time turn() runs the
    // callbacks; order outlives them and is captured by reference.
    requestFile(folder / name, [&order, name](Bytes) { order.push_back(name); },
                [&order, name](const IoError&) { order.push_back(name + " failed"); });
  }
  turn();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "missing failed", "c"}));
}

TEST_F(FileRequestTest, GoneOwnerGetsNoCallbackAndIsNotKeptAlive) {
  auto owner = std::make_shared<Object>();
  std::weak_ptr<Object> watch = owner;
  requestFile(folder.write("data.bin", Bytes{1, 2, 3}), collectBytes(), collectError(), owner);
  requestFile(missingFile(folder), collectBytes(), collectError(), owner);
  // Drops the last strong reference while both requests are pending. The weak pointer then expires
  // at once, so the requests do not hold the owner. The second request would have failed, yet its
  // error is neither delivered nor reported.
  owner.reset();
  EXPECT_TRUE(watch.expired());
  turn();
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileRequestTest, LiveOwnerGetsItsCallback) {
  auto owner = std::make_shared<Object>();
  requestFile(folder.write("data.bin", Bytes{1, 2, 3}), collectBytes(), collectError(), owner);
  turn();
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(FileRequestTest, FailureWithoutErrorCallbackIsStillReported) {
  requestFile(missingFile(folder), collectBytes());
  turn();
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(FileRequestTest, NeedsACompletionCallback) {
  // A null completion callback is refused by the call itself. The turn afterwards shows that
  // nothing was queued, as this path would otherwise have led to an error callback.
  EXPECT_THROW(requestFile(missingFile(folder), nullptr, collectError()), std::invalid_argument);
  turn();
  EXPECT_TRUE(errors.empty());
}

struct UnreadableFile {
  const char* name;
  FileMaker make;
  const char* reason;
  // Set for rows that depend on file modes; the default lets the other rows leave it out.
  bool needsPermissions = false;
};

class UnreadableFiles : public FileRequestTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFiles, GiveTheErrorOnALaterTurnAndReportIt) {
  // The super-user can read a file whatever its mode, so the expected error would not occur.
  if (GetParam().needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the super-user";
  const auto path = GetParam().make(folder);
  requestFile(path, collectBytes(), collectError());
  // Neither the callback nor the report may come before the turn, even when the file is plainly
  // unreadable.
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(reports.empty());
  turn();
  EXPECT_TRUE(completed.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].path, path);
  EXPECT_THAT(errors[0].reason, HasSubstr(GetParam().reason));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], StartsWith("File load failed: " + path.string() + ": "));
  EXPECT_THAT(reports[0], HasSubstr(GetParam().reason));
}

// Each maker returns the path to request. /dev/zero can be opened and read without end, so it has
// to be refused for its type.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFiles,
    ::testing::Values(UnreadableFile{"Missing", missingFile, "no such file"},
                      UnreadableFile{"InMissingFolder", [](const ScratchFolder& f) { return f / "none" / "x.png"; },
                                     "no such file"},
                      UnreadableFile{"Directory", makeFolder, "a directory"},
                      UnreadableFile{"Device", [](const ScratchFolder&) { return std::filesystem::path("/dev/zero"); },
                                     "not a regular file"},
                      UnreadableFile{"TooLarge",
                                     [](const ScratchFolder& f) {
                                       // Starts empty and is then stretched to one byte over
                                       // kMaxFileBytes, the smallest size beyond the limit.
                                       auto path = f.write("huge.bin", {});
                                       // Sparse: the size is there without the disk space.
                                       std::filesystem::resize_file(path, kMaxFileBytes + 1);
                                       return path;
                                     },
                                     "larger than the limit"},
                      UnreadableFile{"PermissionDenied",
                                     [](const ScratchFolder& f) {
                                       auto path = f.write("secret.bin", {1, 2, 3});
                                       // Removes every permission, the owner's included, so
                                       // opening the file fails although it exists and holds three
                                       // bytes.
                                       std::filesystem::permissions(path, std::filesystem::perms::none);
                                       return path;
                                     },
                                     "permission denied", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::io
