/*
 * Keeps one content module at a time on the stage and links it with the button bar. initWithStage
 * makes the bar, after which modules come through setSWF and go through removeSWF. A module
 * reports back by event: activation sets the bar up, a failed start leads home. Bar requests
 * arrive at buttonBarRequest and leave as navigation, refresh or a page turn. Failures to load and
 * to start are both answered on a later turn of the main loop and meet in backHomeAfter.
 */
#include "book/containers/MasterContainer.h"

#include <stdexcept>

#include "book/audio/AudioManager.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/containers/ModuleLoadManager.h"
#include "book/events/ButtonBarEvent.h"
#include "book/events/LoadEvent.h"
#include "book/library/LibraryError.h"
#include "book/library/LibraryManager.h"
#include "book/swf/ExternalSWF.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/consts/OS.h"
#include "core/events/EventWithData.h"
#include "core/utils/log.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva {
namespace {

constexpr const char* BUTTONBAR_TYPE = "BUTTONBAR_TYPE";

platform::DisplayObjectPtr displayOf(const std::shared_ptr<IExternalSWF>& module) {
  return std::dynamic_pointer_cast<platform::DisplayObject>(module);
}

}  // namespace

MasterContainer::MasterContainer() = default;

MasterContainer::~MasterContainer() = default;

void MasterContainer::initWithStage(platform::Event* event) {
  CoreSWF::initWithStage(event);
  const std::string barType = AppPropsManager::getText(BUTTONBAR_TYPE);
  std::shared_ptr<ILibraryComponent> component = LibraryManager::getObject(barType);
  // The same object is needed in two roles: as IButtonBar for the calls made to it, as CoreMC for
  // its events and its place among the children. Both are checked before _buttonBar is set.
  auto bar = std::dynamic_pointer_cast<IButtonBar>(component);
  auto barObject = std::dynamic_pointer_cast<CoreMC>(component);
  if (!bar || !barObject) throw LibraryError("The class \"" + barType + "\" is not a button bar");
  _buttonBar = bar;
  barObject->addEventListener(ButtonBarEvent::BUTTON_INTERACTION, listener(&MasterContainer::buttonBarRequest));
  addChild(barObject);
}

void MasterContainer::setSWF(const std::shared_ptr<IExternalSWF>& module) {
  if (!module) return;
  // Resolved before _swf changes, so a module refused here leaves the one held so far in place.
  platform::DisplayObjectPtr object = displayOf(module);
  if (!object) throw std::invalid_argument("The module to show is no display object.");
  _swf = module;
  // Listening comes first: a module may announce its activation as soon as it reaches the stage.
  if (auto core = std::dynamic_pointer_cast<CoreMC>(module)) {
    core->addEventListener(ExternalSWF::SWF_ACTIVATED, listener(&MasterContainer::swfActivated));
    core->addEventListener(ExternalSWF::SWF_NOT_STARTED, listener(&MasterContainer::swfNotStarted));
  }
  // Index 0 keeps the module under the bar, which initWithStage has added.
  addChildAt(object, 0);
  if (AppPropsManager::getFlag(CommonProps::HAS_TOUCHSCREEN)) activateZoom();
}

void MasterContainer::removeSWF() {
  if (!_swf) return;
  // A second reference, so that the module outlives the reset of _swf and can still be destroyed.
  std::shared_ptr<IExternalSWF> module = _swf;
  if (_buttonBar) _buttonBar->deactivateAllButtons();
  if (auto core = std::dynamic_pointer_cast<CoreMC>(module)) stopListeningTo(*core);
  platform::DisplayObjectPtr object = displayOf(module);
  if (object && object->parent()) object->parent()->removeChild(object.get());
  // On iOS _swf stays set, so a non-null _swf does not prove that a module is on display.
  if (AppPropsManager::getText(CommonProps::OS) != OS::IOS) {
    _swf.reset();
    module->destroy();
  } else {
    module->deactivate();
  }
  AudioManager::clear();
}

std::shared_ptr<SWFLoadManager> MasterContainer::getSWFLoadManager() {
  auto manager = std::make_shared<ModuleLoadManager>();
  // The manager holds the listener below, so a strong reference to itself in there would keep it
  // alive; the container may be gone before the posted call runs.
  std::weak_ptr<MasterContainer> weakSelf = self<MasterContainer>();
  std::weak_ptr<ModuleLoadManager> weakManager = manager;
  // Below navigation's own listener, which forgets the module first; the answer waits for a
  // later turn, so that navigation is idle again when it comes.
  manager->addEventListener(
      LoadEvent::COMPLETE, self<MasterContainer>(),
      [weakSelf, weakManager](platform::Event& event) {
        // An event that carries a module means the load succeeded.
        if (LoadEvent::swfOf(event)) return;
        auto loadManager = weakManager.lock();
        // Copied now, because another load could change requestedPath before the posted call runs.
        const std::string path = loadManager ? loadManager->requestedPath() : std::string();
        platform::Loop::main().post(
            [weakSelf, path] {
              if (auto container = weakSelf.lock()) container->swfNotLoaded(path);
            },
            weakSelf);
      },
      false, -1);
  return manager;
}

// Dropping both listeners first is what limits this to once per showing. A module of 3 pages
// starts with internal previous off and next on; for one page the bar stays as setupWithSWF left
// it.
void MasterContainer::swfActivated(platform::Event&) {
  if (!_swf) return;
  if (auto core = std::dynamic_pointer_cast<CoreMC>(_swf)) stopListeningTo(*core);
  if (!_buttonBar) return;
  _buttonBar->setupWithSWF(*_swf);
  if (_swf->numPages() > 1) _buttonBar->updateInternalNaviButtons(false, true);
}

void MasterContainer::buttonBarRequest(ButtonBarEvent& event) {
  switch (event.button()) {
    case ButtonBarButtons::HOME:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
      break;
    case ButtonBarButtons::BACK:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_BACK);
      break;
    case ButtonBarButtons::PREV:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
      break;
    case ButtonBarButtons::NEXT:
      NavigationManager::commonLocationRequest(NavigationManager::LOCATION_NEXT);
      break;
    case ButtonBarButtons::REFRESH:
      // Sounds stop before the refresh, so none plays on over the page's first state.
      AudioManager::stopAll();
      RefreshManager::refreshRequest();
      break;
    case ButtonBarButtons::INT_PREV:
      // A request past the first or last page turns nothing, so pageTurned is not called for it.
      if (turnPage(-1)) pageTurned();
      break;
    case ButtonBarButtons::INT_NEXT:
      if (turnPage(+1)) pageTurned();
      break;
    default:
      // WORDLIST is in no bar; AUDIOPLAYER and KEYBOARD the bar handles itself.
      break;
  }
}

// Empty here, for subclasses to override; _swf is already on the new page when it runs.
void MasterContainer::pageTurned() {}

void MasterContainer::swfNotLoaded(const std::string& path) { backHomeAfter(path, "loaded"); }

void MasterContainer::swfNotStarted(platform::Event& event) {
  if (!_swf) return;
  // Cuts off further events from the failed module, so its removal is posted once.
  if (auto core = std::dynamic_pointer_cast<CoreMC>(_swf)) stopListeningTo(*core);
  const auto* withData = dynamic_cast<const EventWithData*>(&event);
  const platform::Value* path = withData && withData->data.isRecord() ? withData->data.find("path") : nullptr;
  // Without a text path this is empty. That cannot equal homePath, which holds at least the slash,
  // so the child is still led home.
  std::string modulePath = path && path->isText() ? path->asText() : std::string();
  std::weak_ptr<IExternalSWF> failed = _swf;
  std::weak_ptr<MasterContainer> weakSelf = self<MasterContainer>();
  // Not inside the showing of the module, which this very call is part of.
  platform::Loop::main().post(
      [weakSelf, failed, modulePath] {
        auto container = weakSelf.lock();
        // Another module may have been set before this turn comes; it must not be removed for the
        // failure of the former one.
        if (!container || container->_swf != failed.lock()) return;
        container->removeSWF();
        container->backHomeAfter(modulePath, "started");
      },
      weakSelf);
}

void MasterContainer::backHomeAfter(const std::string& path, const std::string& failure) {
  // Asking for home after home itself failed could repeat the same failure over and over, so this
  // case ends with the log line.
  if (path == homePath()) {
    log("The home module \"" + path + "\" could not be " + failure);
    return;
  }
  log("The module \"" + path + "\" could not be " + failure + "; back to the home module");
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
}

// Must name the same listeners that setSWF adds, or one would stay on a module that has been taken
// away.
void MasterContainer::stopListeningTo(CoreMC& module) {
  module.removeEventListener(ExternalSWF::SWF_ACTIVATED, listener(&MasterContainer::swfActivated));
  module.removeEventListener(ExternalSWF::SWF_NOT_STARTED, listener(&MasterContainer::swfNotStarted));
}

// Compared as plain text with the failed path, so folder "a" and name "b" must give exactly "a/b".
std::string MasterContainer::homePath() {
  return AppPropsManager::getText(CommonProps::EXTERNAL_SWF_FOLDER) + "/" +
         AppPropsManager::getText(CommonProps::DEFAULT_SWF_NAME);
}

void MasterContainer::activateZoom() {
  // The former manager lets go of its target before a new one is made for _swf, which must
  // therefore be set already.
  if (_zoomManager) {
    _zoomManager->resetTarget();
    _zoomManager->destroy();
    _zoomManager.reset();
  }
  platform::Rectangle area;
  area.width = AppPropsManager::getNumber(CommonProps::WIDTH);
  area.height = AppPropsManager::getNumber(CommonProps::SWF_HEIGHT);
  _zoomManager = std::make_shared<ZoomManager>(displayOf(_swf), area, 1, 2.5);
  _zoomManager->activate();
}

bool MasterContainer::turnPage(int delta) {
  if (!_swf) return false;
  // Pages count from 1: on page 3 of 3 a delta of +1 gives 4 and is refused, while -1 gives 2 and
  // turns.
  const int page = _swf->currentPage() + delta;
  // A page outside the module would show its props frame or nothing at all.
  if (page < 1 || page > _swf->numPages()) return false;
  _swf->gotoPage(page);
  // Read back after the turn, so the bar follows the page the module reports. Of 3 pages, the
  // first has previous off, the second both on, the last next off.
  const int current = _swf->currentPage();
  if (_buttonBar) _buttonBar->updateInternalNaviButtons(current > 1, current < _swf->numPages());
  return true;
}

}  // namespace gr::vop::zerva
