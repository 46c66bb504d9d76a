#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "platform/base/Diagnostics.h"
#include "platform/io/IoError.h"
#include "platform/time/Loop.h"

namespace platform::io::testing {

/** A clean main loop, a scratch folder, the reports made, and the errors delivered. */
class RequestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Loop::main().reset();
    setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    setReporter(nullptr);
    Loop::main().reset();
  }
  void turn() { Loop::main().runPosted(); }
  std::function<void(const IoError&)> collectError() {
    return [this](const IoError& error) { errors.push_back(error); };
  }

  ScratchFolder folder;
  std::vector<std::string> reports;
  std::vector<IoError> errors;
};

/** Sets up one file (or its absence) in the folder and returns the path to request. */
using FileMaker = std::function<std::filesystem::path(const ScratchFolder&)>;

inline FileMaker fileOf(const std::string& name, std::function<Bytes()> bytes) {
  return [name, bytes](const ScratchFolder& folder) { return folder.write(name, bytes()); };
}

inline std::filesystem::path makeFolder(const ScratchFolder& folder) {
  auto path = folder / "folder.png";
  std::filesystem::create_directory(path);
  return path;
}

inline std::filesystem::path missingFile(const ScratchFolder& folder) { return folder / "missing.png"; }

}  // namespace platform::io::testing
