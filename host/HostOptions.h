#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/DeviceFacts.h"

namespace platform::host {

/** What the command line asks for. */
struct HostOptions {
  bool help = false;
  /** The script to run headless; empty: open a window. */
  std::filesystem::path script;
  /** The module document to show on the stage; empty: none. */
  std::filesystem::path document;
  /** Where shots and dumps go; empty: beside the script. */
  std::filesystem::path outDir;
  int width = 1024;
  int height = 768;
  /** The manufacturer text; unset: the build machine's system. */
  std::optional<std::string> os;
  /** Whether there is a touch screen; unset: the host decides (none headless). */
  std::optional<bool> touch;
  bool noKeyboard = false;

  bool headless() const { return !script.empty(); }
  /** The device facts these options describe, over the given ones. */
  DeviceFacts deviceFacts(DeviceFacts base) const;
};

}  // namespace platform::host
