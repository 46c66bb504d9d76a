#include "book/swf/CoreSWF.h"

#include <memory>

#include "book/consts/CommonProps.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "platform/display/Shape.h"

namespace gr::vop::zerva {
namespace {

constexpr double BORDER_THICKNESS = 3;

}  // namespace

// Abstract by its protected constructor here, and by its registry class's refusing factory.
CoreSWF::CoreSWF() { gotoAndStop(1); }

CoreSWF::~CoreSWF() = default;

void CoreSWF::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  stop();
}

void CoreSWF::loadLibrary(const std::string& path) {
  std::weak_ptr<CoreSWF> weak = self<CoreSWF>();
  LibraryManager::loadLibrary(path, [weak] {
    if (auto swf = weak.lock()) swf->initWithLibrary();
  });
}

void CoreSWF::initWithLibrary() {}

void CoreSWF::setBackground(double w, double h) {
  // Drawn as the clip's own drawing, which lies beneath every child: also beneath the pages that
  // the timeline brings later, which a child at index 0 would cover.
  graphics().beginFill(AppPropsManager::getProp(CommonProps::STAGE_COLOR).toUint());
  graphics().drawRect(0, 0, w, h);
  graphics().endFill();
}

void CoreSWF::drawBorder(double w, double h) {
  auto border = std::make_shared<platform::Shape>();
  border->graphics().lineStyle(BORDER_THICKNESS, AppPropsManager::getProp(CommonProps::COLOR).toUint(), 1,
                               platform::LineScaleMode::None);
  border->graphics().drawRect(0, 0, w, h);
  addChild(border);
}

void CoreSWF::setBounds(double w, double h) {
  auto bounds = std::make_shared<platform::Shape>();
  bounds->graphics().beginFill(0);
  bounds->graphics().drawRect(0, 0, w, h);
  bounds->graphics().endFill();
  addChild(bounds);
  setMask(bounds);
}

}  // namespace gr::vop::zerva
