#pragma once

// Strokes, figures and controllers built by hand as a tracing page's placeholders build them, on
// a runtime with a virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/containers/activities/interactivetrace/BoundIndicator.h"
#include "app/containers/activities/interactivetrace/TraceObject.h"
#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "app/containers/activities/interactivetrace/TraceObjectsController.h"
#include "app/containers/activities/interactivetrace/TracePathContainer.h"
#include "book/audio/AudioManager.h"
#include "book/utils/RefreshManager.h"
#include "core/display/path/ShapePathParser.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TracingSetup.h"

namespace tavrin::testing {

using gr::vop::Spot;
using DrawGuide = std::function<void(platform::Graphics&)>;

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::AudioManager::clear();
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    runtime.stage()->removeChildren();
    runtime.reset();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::AudioManager::clear();
    platform::setReporter(nullptr);
  }

  /** A marker placed at the point, `width` wide, as its placeholder places it. */
  static std::shared_ptr<BoundIndicator> marker(double x, double y, double width) {
    auto made = std::make_shared<BoundIndicator>();
    made->graphics().beginFill(0xFFC83D);
    made->graphics().drawCircle(0, 0, 25);
    made->setBounds({x, y, width, width});
    return made;
  }

  /** A guide holding a shape drawn by the function. */
  static std::shared_ptr<TracePathContainer> guide(const DrawGuide& draw) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().lineStyle(8, 0);
    draw(shape->graphics());
    auto container = std::make_shared<TracePathContainer>();
    container->addChildren({shape});
    return container;
  }

  /** A stroke on the stage with its area, guide and two markers 50 wide at the guide's ends, built
   *  with the settings. */
  std::shared_ptr<TraceObjectSegment> strokeOnStage(const DrawGuide& draw, platform::Value settings,
                                                    std::vector<platform::DisplayObjectPtr> children = {},
                                                    double markerWidth = 50) {
    auto stroke = std::make_shared<TraceObjectSegment>();
    stroke->setSettings(settings);
    runtime.stage()->addChild(stroke);
    if (children.empty()) {
      auto area = std::make_shared<platform::Shape>();
      area->graphics().lineStyle(64, 0xFFFFFF);
      draw(area->graphics());
      auto path = guide(draw);
      children = {area, path};
      auto spots = gr::vop::ShapePathParser(*path, 10).getSpots();
      if (!spots.empty()) {
        for (const Spot& at : {spots.front(), spots.back()}) {
          auto made = marker(at.x, at.y, markerWidth);
          runtime.stage()->addChild(made);  // placed on the stage, as its placeholder places it
          children.push_back(made);
        }
      }
    }
    stroke->addChildren(children);
    return stroke;
  }

  /** A straight stroke from (0, 0) to (length, 0): spots every 10 points. */
  std::shared_ptr<TraceObjectSegment> straightStroke(double length, platform::Value settings = platform::Value::record()) {
    return strokeOnStage([length](platform::Graphics& g) { g.moveTo(0, 0), g.lineTo(length, 0); }, std::move(settings));
  }

  void step(double ms) { runtime.step(runtime.now() + ms); }

  bool reported(std::string_view text) const {
    for (const auto& line : reports) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  static inline platform::Runtime runtime{};
  std::vector<std::string> reports;
};

}  // namespace tavrin::testing
