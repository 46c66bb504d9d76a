/*
 * Supplies what tests of the content checker share: scratch folders on disk, small text helpers,
 * and complete SVG module documents held as strings. moduleDocument writes the frame every module
 * has, and the builders after it fill that frame with symbols whose ids carry one common module
 * id. Their text can go through replaced to make a variant and through lineOf to find the line a
 * diagnostic should name. writeFile puts such text below a TemporaryFolder, and reports and
 * listing read the diagnostics a ContentChecker holds. The free functions are inline, so several
 * test sources can include them without duplicate definitions.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "tools/content-builder/ContentChecker.h"

namespace content_test {

namespace fs = std::filesystem;

/** A folder of its own below the system's temporary folder, removed with the object. */
class TemporaryFolder {
 public:
  // The name joins the process id and a counter, so neither test processes running side by side
  // nor two objects in one process share a folder. In process 812 the first two objects get names
  // ending in 812-0 and 812-1.
  TemporaryFolder() {
    // One counter serves the whole process, and being atomic it gives distinct numbers even to
    // objects made on different threads.
    static std::atomic<int> next{0};
    _path = fs::temp_directory_path() /
            ("tavrin-content-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // Process ids are reused, so a run that ended without its destructors may have left a folder
    // of this name. Clearing it first keeps old files out of the new test; a path that does not
    // exist is no error here.
    fs::remove_all(_path);
    fs::create_directories(_path);
  }
  ~TemporaryFolder() {
    // The overload that takes an error code does not throw on a file system error. An exception
    // leaving a destructor would end the whole test program, whereas a failed removal only leaves
    // a folder behind.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  // A copy would hold the same path, and whichever object died first would delete the folder under
  // the other. Deleting the copies also means there is no implicit move, so the object must stay
  // where it is constructed.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // The reference is valid only as long as the object, and so is the folder it names; copy the
  // path if it has to outlive either.
  const fs::path& path() const { return _path; }

 private:
  fs::path _path;
};

// Missing parent folders are created, so a test can write a nested file in one call. A file
// already at that path is replaced in full, not appended to.
inline void writeFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // The stream is closed as it goes out of scope, so the text has left its buffer before the
  // function returns and a reader may open the file at once.
  out << text;
}

// An empty file and one that cannot be opened both give an empty string; a test that needs to tell
// them apart must check that the file exists.
inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/** The 1-based line of the first line holding marker, or 0. */
inline int lineOf(std::string_view text, std::string_view marker) {
  // Only the first occurrence counts, so the marker should be text that does not turn up earlier
  // in the document.
  std::size_t at = text.find(marker);
  if (at == std::string_view::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

/** Every occurrence of from replaced by to. */
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so without this return the loop below would never
  // end.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // replaced again: "aa" with "a" turned into "aa" gives "aaaa" and stops.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

/** The checker's diagnostics, one a line, for a failure message. */
inline std::string listing(const std::vector<platform::doc::Diagnostic>& diagnostics) {
  std::string text;
  for (const auto& diagnostic : diagnostics) text += "  " + diagnostic.toString() + "\n";
  // An empty list still prints a line, so a failure message shows that there were no diagnostics
  // instead of ending in a blank.
  return text.empty() ? "  (none)\n" : text;
}

/** True when one diagnostic is at that file and line and its message holds the text. */
inline bool reports(const tavrin::content::ContentChecker& checker, const std::string& file, int line,
                    const std::string& text) {
  // File, line and text must all match on the same diagnostic; a hit on the file in one and on the
  // line in another does not count. The file is compared whole, the message only by substring, so
  // an empty text accepts any message.
  for (const auto& diagnostic : checker.diagnostics()) {
    if (diagnostic.file == file && diagnostic.line == line && diagnostic.message.find(text) != std::string::npos)
      return true;
  }
  return false;
}

/** A module document: its props kind on frame 1 and one page on frame 2 that holds pageContent. */
inline std::string moduleDocument(std::string_view moduleId, std::string_view kinds, std::string_view pageContent) {
  std::string id(moduleId);
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768" tv:class="tavrin.swf.SWF">
  <symbol id="Props__)" + id + R"(" tv:class="tavrin.props.SWFProps" tv:props='{}'/>
  <symbol id="Picture"><rect width="40" height="40" fill="#FE9F00"/></symbol>
)" + std::string(kinds) +
         R"(  <symbol id="Page)" + id + R"(" tv:class="gr.vop.zerva.display.components.Page">
)" + std::string(pageContent) +
         R"(  </symbol>
  <g tv:frame="1"><use href="#Props__)" + id + R"("/></g>
  <g tv:frame="2"><use href="#Page)" + id + R"("/></g>
</svg>
)";
}

/** A valid tap exercise module (activity 1 of unit 5): two answers, two slots, one solution button. */
inline std::string tapModule() {
  // The params and the placements agree: answersSettings has ids 1 and 2 for the two uses of
  // PHTapAnswer1, and slotsSettings has ids 1 and 2 for the two uses of PHTapSlot01. Adding or
  // dropping a use needs the same change in its list to keep them in step.
  return moduleDocument("Un5Ac1", R"(  <symbol id="PHSolutionButton__Un5Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.display.components.buttons.SolutionButton"><use href="#Picture"/></symbol>
  <symbol id="PHTapAnswer1__Un5Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.tap.TapAnswer" tv:controller="true"><use href="#Picture"/></symbol>
  <symbol id="PHTapSlot01__Un5Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.tap.TapSlot" tv:controller="true" tv:own-depth="false"><rect width="60" height="60"/></symbol>
  <symbol id="PHTapTap__Un5Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.tap.TapTap" tv:controller="true"
          tv:params='{"answersSettings": [{"id": 1}, {"id": 2}], "slotsSettings": [{"id": 1}, {"id": 2}]}'>
    <use href="#Picture"/>
    <use href="#PHTapAnswer1__Un5Ac1" x="10"/>
    <use href="#PHTapAnswer1__Un5Ac1" x="100"/>
    <use href="#PHTapSlot01__Un5Ac1" x="10" y="200"/>
    <use href="#PHTapSlot01__Un5Ac1" x="100" y="200"/>
    <use href="#PHSolutionButton__Un5Ac1"/>
  </symbol>
)",
                        R"(    <use href="#PHTapTap__Un5Ac1" x="50" y="50"/>
)");
}

/** A valid colouring module (activity 1 of unit 4): a palette of two buttons and three regions. */
inline std::string colourModule() {
  // colorsOrder has two entries for the two buttons in the palette, and colorIDs has three for the
  // three placed regions. The third entry repeats the first, so two regions share a colour, and
  // each value in colorIDs also occurs in colorsOrder.
  return moduleDocument("Un4Ac1", R"(  <symbol id="PHSolutionButton__Un4Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.display.components.buttons.SolutionButton"/>
  <symbol id="PHColorButtonWithContent1__Un4Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorButtonWithContent" tv:controller="true"><use href="#Picture"/></symbol>
  <symbol id="PHColorPalette2__Un4Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorPalette" tv:controller="true"
          tv:params='{"colorsOrder": [4236554, 16704256]}'>
    <use href="#PHColorButtonWithContent1__Un4Ac1"/>
    <use href="#PHColorButtonWithContent1__Un4Ac1" y="70"/>
  </symbol>
  <symbol id="PHColorableObject__Un4Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorableObjectWithID" tv:controller="true"><use href="#Picture"/></symbol>
  <symbol id="PHColorExerciseWithID2__Un4Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorExerciseWithID" tv:controller="true"
          tv:params='{"colorIDs": [4236554, 16704256, 4236554]}'>
    <use href="#PHColorPalette2__Un4Ac1"/>
    <use href="#PHColorableObject__Un4Ac1" x="200"/>
    <use href="#PHColorableObject__Un4Ac1" x="300"/>
    <use href="#PHColorableObject__Un4Ac1" x="400"/>
    <use href="#PHSolutionButton__Un4Ac1"/>
  </symbol>
)",
                        R"(    <use href="#PHColorExerciseWithID2__Un4Ac1"/>
)");
}

/** A valid multiple-choice module (activity 2 of unit 5): one sentence of two choices, and the second
 *  solution-button kind that such a module declares besides the one it places. */
inline std::string choiceModule() {
  // The settings list has one record because the exercise places one sentence, and that sentence
  // places the same choice kind twice.
  return moduleDocument("Un5Ac2", R"(  <symbol id="PHSolutionButton__Un5Ac2" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.display.components.buttons.SolutionButton"/>
  <symbol id="PHSolutionButton2__Un5Ac2" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.display.components.buttons.SolutionButton"/>
  <symbol id="PHMChoice4__Un5Ac2" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.multiplechoice.MChoice" tv:controller="true"><use href="#Picture"/></symbol>
  <symbol id="PHMChoiceSentence1__Un5Ac2" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.multiplechoice.MChoiceSentence" tv:controller="true">
    <use href="#PHMChoice4__Un5Ac2"/>
    <use href="#PHMChoice4__Un5Ac2" x="100"/>
  </symbol>
  <symbol id="PHMChoiceExercise2__Un5Ac2" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.multiplechoice.MChoiceExercise" tv:controller="true"
          tv:params='{"settings": [{"correctChoices": [2]}]}'>
    <use href="#PHMChoiceSentence1__Un5Ac2"/>
    <use href="#PHSolutionButton__Un5Ac2"/>
  </symbol>
)",
                        R"(    <use href="#PHMChoiceExercise2__Un5Ac2"/>
)");
}

/** A stroke kind of the tracing module (activity 1 of unit 1) and its guide kind: the guide draws the
 *  path; the stroke holds its area, then the guide and its markers, placed as start and end give. */
inline std::string traceStrokeKinds(std::string_view number, std::string_view path, std::string_view area,
                                    std::string_view start, std::string_view end, bool consecutive) {
  // The number goes into both ids, so "12" gives PHPath12__Un1Ac1 and PHSegment12__Un1Ac1. The
  // module suffix is fixed, and the document must itself declare PHIndicator__Un1Ac1, which the
  // markers refer to.
  const std::string n(number);
  // start and end are raw attribute text put right after the closing quote of href, so a value
  // that is not empty must begin with a space, as in ' y="200"'. An empty one leaves the marker at
  // the origin of the stroke.
  return R"(  <symbol id="PHPath)" + n + R"(__Un1Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.activities.interactivetrace.TracePathContainer" tv:controller="true">
    <path d=")" + std::string(path) + R"(" fill="none" stroke="#000000"/>
  </symbol>
  <symbol id="PHSegment)" + n + R"(__Un1Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.activities.interactivetrace.TraceObjectSegment" tv:controller="true"
          tv:own-depth="true" tv:params='{"settings": {"thickness": 65, "color": 15688548, "isConsecutive": )" +
         (consecutive ? "true" : "false") + R"(}}'>
    )" + std::string(area) + R"(
    <use href="#PHPath)" + n + R"(__Un1Ac1"/>
    <use href="#PHIndicator__Un1Ac1")" + std::string(start) + R"(/>
    <use href="#PHIndicator__Un1Ac1")" + std::string(end) + R"(/>
  </symbol>
)";
}

/** A valid tracing module (activity 1 of unit 1): one figure of one stroke with its guide and markers. */
inline std::string traceModule() {
  // The kinds nest from the page down: controller, figure, stroke, then guide and markers. The
  // stroke's numbers belong together: the path runs from y 0 to 200, the end marker sits at y 200,
  // and the area spans x -35 to 35 and y -10 to 210, so it encloses the path. Change them as a
  // set.
  return moduleDocument("Un1Ac1", R"(  <symbol id="PHIndicator__Un1Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.activities.interactivetrace.BoundIndicator"><circle r="25"/></symbol>
)" + traceStrokeKinds("12", "M0 0 L0 200", R"(<rect x="-35" y="-10" width="70" height="220"/>)", "", R"( y="200")", false) +
                                    R"(  <symbol id="PHTraceable1__Un1Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.activities.interactivetrace.TraceObject" tv:controller="true">
    <use href="#PHSegment12__Un1Ac1"/>
  </symbol>
  <symbol id="PHTraceController1__Un1Ac1" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.activities.interactivetrace.TraceObjectsController" tv:controller="true">
    <use href="#PHTraceable1__Un1Ac1" x="400" y="200"/>
  </symbol>
)",
                        R"(    <use href="#PHTraceController1__Un1Ac1"/>
)");
}

/** A valid module of the folder of unit 7: its lesson menu, a button for each of its five activities,
 *  with a number drawn over each. */
inline std::string unitModule() {
  // Each path directly follows its button, so it is drawn over it: the first button covers x 20 to
  // 180 and y 20 to 132, and its stroke runs at x 80 from y 40 to 110. Buttons in a row are 180
  // apart, and the fifth starts a second row at y 200.
  return moduleDocument("Un7", R"(  <symbol id="PHLessonNaviButton__Un7" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.menus.lesson.LessonNaviButton" tv:own-depth="true"><rect width="160" height="112"/></symbol>
  <symbol id="PHLessonMenu__Un7" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.menus.lesson.LessonMenu" tv:controller="true" tv:params='{"mouseEnabled": false}'>
    <rect width="800" height="500" fill="#FFFFFF"/>
    <use href="#PHLessonNaviButton__Un7" x="20" y="20"/><path d="M 80 40 L 80 110" stroke="#000000"/>
    <use href="#PHLessonNaviButton__Un7" x="200" y="20"/><path d="M 260 40 L 260 110" stroke="#000000"/>
    <use href="#PHLessonNaviButton__Un7" x="380" y="20"/><path d="M 440 40 L 440 110" stroke="#000000"/>
    <use href="#PHLessonNaviButton__Un7" x="560" y="20"/><path d="M 620 40 L 620 110" stroke="#000000"/>
    <use href="#PHLessonNaviButton__Un7" x="20" y="200"/><path d="M 80 220 L 80 290" stroke="#000000"/>
  </symbol>
)",
                        R"(    <use href="#PHLessonMenu__Un7" x="112" y="124"/>
)");
}

/** A valid home module: the props kind of the home module and the unit menu with one button per unit. */
inline std::string homeModule() {
  // The shared frame writes empty props, which replaced then swaps for the three switches. The
  // pattern occurs once, on the props symbol, because the menu uses tv:params. It must match
  // moduleDocument's text exactly: if that changes, nothing is replaced and the props stay empty.
  return replaced(moduleDocument("", R"(  <symbol id="PHGenericMenu__" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.menus.GenericMenu" tv:controller="true"
          tv:params='{"buttonPaths": "HOME_MENU_PATHS"}'>
    <use href="#Picture" x="100" y="100"/><use href="#Picture" x="200" y="100"/><use href="#Picture" x="300" y="100"/>
    <use href="#Picture" x="100" y="200"/><use href="#Picture" x="200" y="200"/><use href="#Picture" x="300" y="200"/>
    <use href="#Picture" x="100" y="300"/><use href="#Picture" x="200" y="300"/><use href="#Picture" x="300" y="300"/>
  </symbol>
)",
                                 R"(    <use href="#PHGenericMenu__"/>
)"),
                  "tv:props='{}'", R"(tv:props='{"homeDisabled": true, "backDisabled": true, "refreshDisabled": true}')");
}

}  // namespace content_test
