// The colour-by-target exercise on a page of 14 regions over line art, with a palette of five
// buttons: a tap on a region (painted, refused, or the one that completes the picture and locks
// the page) handled and the next frame drawn. Target: 4 ms each.
//
// The page is put on a stage with the application's classes and the library's artwork, its sounds
// played from a temporary assets folder. Times are wall-clock; the runtime's clock is virtual and
// moves one frame per measured step.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ExercisePage.h"
#include "app/containers/exercises/color/ColorExerciseWithID.h"
#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObject.h"

namespace {

namespace fs = std::filesystem;
using bench::measure;
constexpr const char* MODULE_PATH = "externalSWF/{Unit 4}/Activity 6/root.svg";
constexpr int REGIONS = 14;
// The palette, and each region's target: palette entry k % 5.
constexpr std::uint32_t PALETTE[] = {0xF2E80E, 0x1DA79C, 0xEE2644, 0xB6DFF8, 0x4459A8};

/** A colouring page in the content's form: 14 flower-shaped regions in two rows, every other one
 *  solid, each over its outline and petals drawn in the exercise's line art. */
std::string pageDocument() {
  std::string buttons, regions, art, targets, colours;
  for (int k = 0; k < 5; ++k) {
    buttons += R"(<use href="#PHButton" x="880" y=")" + std::to_string(100 + 80 * k) + R"("/>)";
    colours += (k ? ", " : "") + std::to_string(PALETTE[k]);
  }
  for (int k = 0; k < REGIONS; ++k) {
    const int x = 70 + (k % 7) * 110, y = 150 + (k / 7) * 260;
    const std::string at = "translate(" + std::to_string(x) + " " + std::to_string(y) + ")";
    const char* petals = "M50 0 C80 0 100 30 90 60 C120 70 120 120 90 130 C100 160 80 190 50 190 "
                         "C20 190 0 160 10 130 C-20 120 -20 70 10 60 C0 30 20 0 50 0 Z";
    regions += std::string(R"(<use href="#PHRegion)") + (k % 2 ? "Solid" : "") + R"(" transform=")" + at + R"("/>)";
    art += R"(<path transform=")" + at + R"(" d=")" + petals +
           R"(" fill="none" stroke="#1F2A44" stroke-width="4"/><circle transform=")" + at +
           R"(" cx="50" cy="95" r="22" fill="#FFD23D" stroke="#1F2A44" stroke-width="3"/>)";
    targets += (k ? ", " : "") + std::to_string(PALETTE[k % 5]);
  }
  const std::string region = std::string(R"(<path d="M50 0 C80 0 100 30 90 60 C120 70 120 120 90 130 C100 160 80 190 50 190 C20 190 0 160 10 130 C-20 120 -20 70 10 60 C0 30 20 0 50 0 Z" fill="#FFFFFF"/>)");
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768">
  <symbol id="PHButton" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorButtonWithContent" tv:controller="true">
    <rect width="64" height="64" rx="18" fill="#FFFFFF" stroke="#4F9BDB" stroke-width="3"/>
    <circle cx="32" cy="32" r="20" fill="#FFC83D" stroke="#1F2A44" stroke-width="2.5"/>
  </symbol>
  <symbol id="PHPalette" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorPalette" tv:controller="true"
          tv:params='{"colorsOrder": [)") + colours + R"(]}'>)" + buttons + R"(</symbol>
  <symbol id="PHRegion" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorableObjectWithID" tv:controller="true">)" +
         region + R"(</symbol>
  <symbol id="PHRegionSolid" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorableObjectWithID" tv:controller="true"
          tv:params='{"colorIsSolid": true}'>)" +
         region + R"(</symbol>
  <symbol id="PHSolutionButton" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.display.components.buttons.SolutionButton"/>
  <symbol id="PHExercise" tv:class="gr.vop.zerva.display.components.Placeholder"
          tv:component="tavrin.containers.exercises.color.ColorExerciseWithID" tv:controller="true"
          tv:params='{"colorIDs": [)" + targets + R"(]}'>
    <rect x="30" y="60" width="820" height="640" rx="28" fill="#FFFFFF" stroke="#D0E4F8" stroke-width="4"/>
    )" + art + R"(<use href="#PHPalette"/>)" + regions + R"(<use href="#PHSolutionButton"/>
  </symbol>
  <symbol id="Page">
    <rect width="1024" height="768" fill="#E6F6FF"/>
    <use href="#PHExercise"/>
  </symbol>
</svg>
)";
}

/** The temporary file of the page document. */
fs::path pageFile() { return fs::temp_directory_path() / ("tavrin-bench-colour-" + std::to_string(::getpid()) + ".svg"); }

/** The page document written to its temporary file; its path. */
fs::path writtenPageFile() {
  const fs::path file = pageFile();
  std::ofstream(file) << pageDocument();
  return file;
}

/** The colouring page on a stage, with one frame drawn. */
class ColourPage : public bench::ExercisePage {
 public:
  ColourPage() : ExercisePage(writtenPageFile(), "Page", MODULE_PATH), exercise(find<tavrin::ColorExerciseWithID>()) {}
  ~ColourPage() {
    std::error_code ignored;
    fs::remove(pageFile(), ignored);
  }

  bool ready() const {
    return exercise && exercise->palette() && exercise->palette()->buttons().size() == 5 &&
           exercise->regions().size() == REGIONS;
  }
  void tapRegion(int k) { tap(*exercise->regions()[static_cast<std::size_t>(k)]); }
  /** Picks palette button k, and draws the frame after. */
  void pick(int k) {
    tap(dynamic_cast<const platform::DisplayObject&>(*exercise->palette()->buttons()[static_cast<std::size_t>(k)]));
    frame();
  }
  /** Every region cleared, no colour picked, the sounds stopped. */
  void startOver() { refresh(1); }

  std::shared_ptr<tavrin::ColorExerciseWithID> exercise;
};

// A tap on a region with its target colour picked (arg 0: it is painted, one of the first 13;
// arg 1: it is the last, so the completion locks palette and regions), or with another colour
// (arg 2: refused), and the next frame.
void BM_ColourRegionTapAndDrawFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  ColourPage page;
  int next = 0;
  measure(
      state, page.ready(), "the colouring page did not set up",
      [&page, &next, kind] {
        if (kind == 1) {
          page.startOver();
          for (int k = 0; k < REGIONS - 1; ++k) {
            page.pick(k % 5);
            page.tapRegion(k);
            page.frame();
          }
          next = REGIONS - 1;
        } else if (next >= REGIONS - 1) {
          page.startOver();
          next = 0;
        }
        page.pick(kind == 2 ? (next + 1) % 5 : next % 5);
      },
      [&page, &next, kind] {
        page.tapRegion(next);
        page.frame();
        if (kind != 2) ++next;
      });
}
BENCHMARK(BM_ColourRegionTapAndDrawFrame)->ArgName("painted0_last1_refused2")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
