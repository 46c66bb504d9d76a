/*
 * Carries the application from reaching the stage to its running state. Control passes in a chain:
 * initWithStage publishes the shared props and starts the video service, initUI sizes the window
 * and asks for the library, initWithLibrary moves on to the intro, and the end of the intro leads
 * to initControls. The steps talk to the rest of the program through AppPropsManager, so a value
 * must be written there before a later step or another class reads it.
 */
#include "book/swf/MainSWF.h"

#include "book/consts/CommonProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "core/consts/OS.h"
#include "core/display/video/VidEvent.h"
#include "core/display/video/VideoManager.h"
#include "core/utils/DeviceInfo.h"
#include "core/utils/log.h"
#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"

namespace gr::vop::zerva {
MainSWF::MainSWF() = default;

MainSWF::~MainSWF() = default;

void MainSWF::initWithStage(platform::Event* event) {
  CoreSWF::initWithStage(event);
  platform::Stage* stage = this->stage();
  std::shared_ptr<platform::Stage> stageRef = stage ? stage->self<platform::Stage>() : nullptr;

  AppPropsManager::setProp(CommonProps::STAGE_REF, platform::Value(stageRef));
  const std::string location = applicationLocation();
  // Keeps what stands before the first "/": the default location starts with "app:/", so the prop
  // becomes "app:". A location without a slash is kept whole, as find then returns npos.
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, platform::Value(location.substr(0, location.find('/'))));
  AppPropsManager::setProp(CommonProps::MAIN, platform::Value(self<MainSWF>()));

  // The desktop flag is read before initUI and its checkOS run, so it has to be in the props by
  // now.
  if (stageRef) VideoManager::init(stageRef, AppPropsManager::getFlag(CommonProps::IS_DESKTOP));
  VideoManager::registerObserver(self<MainSWF>());

  platform::setUncaughtHandler(&MainSWF::handleGlobalErrors);

  initUI();
}

void MainSWF::initUI() {
  // The platform moves the keyboard focus only when code asks: there is no tab order to turn off.
  if (platform::Stage* stage = this->stage()) {
    stage->setFrameRate(AppPropsManager::getNumber(CommonProps::FRAME_RATE));
    stage->setColor(AppPropsManager::getProp(CommonProps::STAGE_COLOR).toUint());
  }
  const double width = AppPropsManager::getNumber(CommonProps::WIDTH);
  const double height = AppPropsManager::getNumber(CommonProps::HEIGHT);
  setBounds(width, height);
  drawBorder(width, height);
  checkOS();
  const platform::Value library = AppPropsManager::getProp(CommonProps::LIBRARY);
  // The load is asked for last, when the bounds and the system props are already in place for what
  // follows it.
  loadLibrary(AppLocation::fileOf(library.isText() ? library.asText() : std::string()).string());
}

void MainSWF::checkOS() {
  const std::optional<std::string> os = DeviceInfo::os();
  // An empty optional equals none of the names, so an unknown system gets no handling of its own.
  if (os == OS::WINDOWS || os == OS::MAC) {
    handleDesktop();
  } else if (os == OS::IOS) {
    handleIOS();
  } else if (os == OS::ANDROID) {
    handleAndroid();
  }
  // SWFLoadManager reads this prop once, in its constructor, to fix its caching, so managers
  // should be made after this line.
  AppPropsManager::setProp(CommonProps::OS, os ? platform::Value(*os) : platform::Value());
  AppPropsManager::setProp(CommonProps::HAS_TOUCHSCREEN, platform::Value(DeviceInfo::hasTouchscreen()));
}

void MainSWF::handleDesktop() { platform::AppServices::current().setFullScreenInteractive(true); }

void MainSWF::handleIOS() {}

void MainSWF::handleAndroid() {
  std::weak_ptr<MainSWF> weak = self<MainSWF>();
  platform::AppServices::current().onBackground([weak] {
    if (auto main = weak.lock()) main->quit();
  });
}

void MainSWF::initWithLibrary() { initIntro(); }

void MainSWF::initIntro() {
  // The cast gives null both for a missing intro and for one that cannot dispatch events; waiting
  // for either would stall the start-up.
  auto dispatcher = std::dynamic_pointer_cast<platform::EventDispatcher>(intro);
  if (!dispatcher) {
    initControls();
    return;
  }
  std::weak_ptr<MainSWF> weak = self<MainSWF>();
  // The intro belongs to this object, so a strong capture in its listener would keep both alive in
  // a cycle.
  dispatcher->addEventListener(platform::Event::COMPLETE, self<MainSWF>(), [weak](platform::Event&) {
    if (auto main = weak.lock()) main->introComplete();
  });
}

void MainSWF::initControls() {}

std::string MainSWF::applicationLocation() const { return AppLocation::urlOf(name()); }

void MainSWF::notifyForVidEvent(const std::string& type) {
  if (type == VidEvent::ACTIVATED) {
    // Hiding depends on full screen, showing does not, so the application returns even if that
    // state has changed meanwhile.
    if (VideoManager::isFullScreen()) setVisible(false);
  } else if (type == VidEvent::DEACTIVATED || type == VidEvent::FINISHED) {
    setVisible(true);
  }
}

void MainSWF::cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& displayObject) {
  if (!displayObject) return;
  displayObject->setCacheAsBitmapMatrix(displayObject->concatenatedMatrix());
  displayObject->setCacheAsBitmap(true);
}

void MainSWF::quit() { platform::AppServices::current().quit(); }

void MainSWF::handleGlobalErrors(std::exception_ptr error) { log(platform::describe(error)); }

void MainSWF::introComplete() {
  // The intro completes once; a second report would make a second master container.
  if (masterContainer) return;
  // The guard above works through initControls: it takes effect once a subclass has set
  // masterContainer there.
  initControls();
}

}  // namespace gr::vop::zerva
