/*
 * Gives the navigation tests a content folder, props, a main loop and a module class that start
 * afresh for each test. Documents written by writeModule name the fake module's class and state
 * its place as attributes; when one is loaded, documentAttributes copies that place into the
 * object that navigation then questions. Loads advance only when a test runs turns of the main
 * loop. Much of this state is shared by the whole process, so SetUp and TearDown both reset it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/NavigationManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/DocumentAware.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"
#include "tests/support/PlainProps.h"
#include "tests/support/TestFolder.h"

namespace navigation_test {

using MapProps = tavrin::testing::PlainProps;

/** A module whose place in the tree its document states (tv:path, tv:parent, tv:previous, tv:next). */
class FakeModule : public platform::TimelineClip,
                   public virtual gr::vop::zerva::IExternalSWF,
                   public platform::loader::DocumentAware {
 public:
  // SetUp defines the class under this name and writeModule puts it in tv:class; the two must
  // match for a document's root to become a FakeModule.
  static constexpr const char* CLASS_NAME = "test.navigation.FakeModule";

  void documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes&) override {
    // Names are looked up without the tv: prefix. A missing attribute becomes nullopt, not an
    // empty string, and isFirst and isLast rely on that difference.
    auto read = [&symbol](std::string_view name) -> std::optional<std::string> {
      if (const std::string* value = symbol.find(name)) return *value;
      return std::nullopt;
    };
    _path = read("path");
    _parent = read("parent");
    _previous = read("previous");
    _next = read("next");
  }

  void activate() override {}
  void deactivate() override {}
  void destroy() override { ++destroyed; }

  std::optional<std::string> path() const override { return _path; }
  std::optional<std::string> pathToParent() const override { return _parent; }
  std::optional<std::string> pathToPrevious() const override { return _previous; }
  std::optional<std::string> pathToNext() const override { return _next; }
  int numPages() const override { return 1; }
  int currentPage() const override { return 1; }
  // First and last follow from the stated neighbours: an activity without tv:previous is first,
  // one without tv:next is last, and the home module, which states neither, is both.
  bool isFirst() const override { return !_previous; }
  bool isLast() const override { return !_next; }
  platform::Value getProp(std::string_view) const override { return {}; }
  void gotoPage(int) override {}

  int destroyed = 0;

 private:
  std::optional<std::string> _path, _parent, _previous, _next;
};

/** The module path of activity n of unit 1. */
inline std::string activity(int n) { return "externalSWF/{Unit 1}/Activity " + std::to_string(n) + "/root.svg"; }

/** A temporary application folder with a content tree, the props navigation reads, a fresh loop
 *  and a fresh class space; the diagnostic lines are kept. */
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leftovers are cleared before anything new is installed, so a class, posted turn or module
    // from an earlier test cannot leak in.
    platform::Loop::main().reset();
    platform::ClassSpace::resetForTests();
    platform::ClassSpace::application()
        ->define<FakeModule>(FakeModule::CLASS_NAME)
        .implements("gr.vop.zerva.interfaces.IExternalSWF");
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::NavigationManager::resetForTests();
    props = std::make_shared<MapProps>();
    props->values["EXTERNAL_SWF_FOLDER"] = "externalSWF";
    props->values["DEFAULT_SWF_NAME"] = "root.svg";
    props->values["os"] = "Windows";
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    folder = tavrin::testing::freshTestFolder("tavrin-navigation");
    gr::vop::zerva::AppLocation::setFolder(folder);
    // The reporter captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    platform::setReporter([this](std::string_view line) { reported.emplace_back(line); });
  }

  void TearDown() override {
    // Navigation and pending turns go first, while the folder, props and class space they may use
    // still exist; the files are deleted only after the application location is cleared.
    gr::vop::zerva::NavigationManager::resetForTests();
    platform::Loop::main().reset();
    platform::setReporter({});
    gr::vop::zerva::AppLocation::setFolder({});
    gr::vop::zerva::AppPropsManager::resetForTests();
    std::filesystem::remove_all(folder);
    platform::ClassSpace::resetForTests();
  }

  /** A tiny module document at modulePath (below the application folder) that states its place. */
  void writeModule(const std::string& modulePath, const std::string& extraAttributes = "",
                   const std::string& content = "") {
    // modulePath must be relative: joining an absolute path would replace the folder and write
    // outside it.
    std::filesystem::path file = folder / modulePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // tv:path repeats modulePath, so a loaded module reports the path it was written to. The extra
    // attributes and the content go in unescaped and must already be valid XML. The stream closes
    // when the method returns, so the file is complete before a load can start.
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768" tv:class=")"
        << FakeModule::CLASS_NAME << R"(" tv:path=")" << modulePath << "\" " << extraAttributes << ">"
        << content << R"(<rect width="10" height="10" fill="red"/></svg>)";
  }

  /** The numbered activities 1, 2, 9 and 10 of unit 1, and the home module. */
  void writeUnitTree() {
    writeModule("externalSWF/root.svg");
    // Activity 3 is missing on purpose: tests use it as an absent module or as a free place for a
    // link.
    for (int n : {1, 2, 9, 10}) writeModule(activity(n));
  }

  /** Runs turns of the main loop, enough for any load or probe chain of these tests to end. */
  static void runTurns(int turns = 8) {
    // A fixed number of turns, so work that keeps posting more cannot hang a test; a longer chain
    // needs a larger count.
    for (int i = 0; i < turns; ++i) platform::Loop::main().runPosted();
  }

  bool reportedContaining(std::string_view text) const {
    // Matches part of a line, so tests depend on the telling words of a report and not on its full
    // text.
    for (const auto& line : reported) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<MapProps> props;
  std::filesystem::path folder;
  std::vector<std::string> reported;
};

}  // namespace navigation_test
