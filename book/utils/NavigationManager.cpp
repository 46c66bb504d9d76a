/*
 * Turns a location number or a module path into a load and hands the result to the master
 * container. loadSWFWithPath empties the container, subscribes swfLoaded to the load manager and
 * sends the request; swfLoaded unsubscribes, records the module and shows it. These steps share
 * one static State, which init has to fill first.
 */
#include "book/utils/NavigationManager.h"

#include <stdexcept>

#include "book/consts/CommonProps.h"
#include "book/events/LoadEvent.h"
#include "book/swf/SWFLoadManager.h"
#include "book/utils/AppPropsManager.h"

namespace gr::vop::zerva {
namespace {

struct State {
  std::shared_ptr<SWFLoadManager> swfManager;
  std::weak_ptr<IMasterContainer> _container;
  std::shared_ptr<IExternalSWF> loadedSWF;
  // 0 means that no listener is registered; loadSWFWithPath and stopListening both test for it.
  platform::ListenerId loadedListener = 0;
  platform::ListenerId completeListener = 0;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

void NavigationManager::init(const std::shared_ptr<IMasterContainer>& container) {
  if (!container) throw std::invalid_argument("NavigationManager.init needs the master container.");
  std::shared_ptr<SWFLoadManager> manager = container->getSWFLoadManager();
  if (!manager) throw std::invalid_argument("The master container gave no SWFLoadManager.");
  // Has to run before swfManager is replaced: the listener ids belong to the old manager, and
  // stopListening finds that manager through the state.
  stopListening();
  State& s = state();
  s._container = container;
  s.swfManager = std::move(manager);
  s.loadedSWF.reset();
}

void NavigationManager::commonLocationRequest(int locationID) {
  State& s = state();
  // Stays unset for an unknown location or when no module is loaded, and then nothing is
  // requested.
  std::optional<std::string> path;
  switch (locationID) {
    case LOCATION_HOME:
      path = AppPropsManager::getText(CommonProps::EXTERNAL_SWF_FOLDER) + "/" +
             AppPropsManager::getText(CommonProps::DEFAULT_SWF_NAME);
      break;
    case LOCATION_BACK:
      if (s.loadedSWF) path = s.loadedSWF->pathToParent();
      break;
    case LOCATION_PREV:
      if (s.loadedSWF) path = s.loadedSWF->pathToPrevious();
      break;
    case LOCATION_NEXT:
      if (s.loadedSWF) path = s.loadedSWF->pathToNext();
      break;
    default:
      break;
  }
  if (path) loadSWFWithPath(*path);
}

void NavigationManager::loadSWFWithPath(const std::string& path) {
  State& s = state();
  if (s.loadedSWF && s.loadedSWF->path() == path) return;
  std::shared_ptr<IMasterContainer> container = s._container.lock();
  if (!container || !s.swfManager) return;
  // Comes before the request, because the manager may answer inside swfRequest; removing
  // afterwards would take out the new module.
  container->removeSWF();
  // A request while a load is under way adds no second listener: the one answer is handled once.
  std::shared_ptr<SWFLoadManager> manager = s.swfManager;
  if (!s.loadedListener) s.loadedListener = manager->addEventListener(LoadEvent::IS_LOADED, &NavigationManager::swfLoaded);
  if (!s.completeListener) s.completeListener = manager->addEventListener(LoadEvent::COMPLETE, &NavigationManager::swfLoaded);
  // The listeners are in place by now, so an answer given during this call is not missed. The
  // local shared_ptr keeps the manager alive even if a listener replaces it through init.
  manager->swfRequest(path);
}

std::shared_ptr<IExternalSWF> NavigationManager::loadedSWF() { return state().loadedSWF; }

std::shared_ptr<SWFLoadManager> NavigationManager::swfManager() { return state().swfManager; }

void NavigationManager::resetForTests() {
  stopListening();
  state() = State{};
}

void NavigationManager::swfLoaded(platform::Event& event) {
  // Unsubscribes before the container is told, so that a navigation started from setSWF registers
  // its own listeners and keeps them.
  stopListening();
  State& s = state();
  s.loadedSWF = LoadEvent::swfOf(event);
  // After a failed load the container stays empty, and the same path can be requested again
  // because loadedSWF is null.
  if (!s.loadedSWF) return;
  if (std::shared_ptr<IMasterContainer> container = s._container.lock()) container->setSWF(s.loadedSWF);
}

void NavigationManager::stopListening() {
  State& s = state();
  if (!s.swfManager) return;
  if (s.loadedListener) s.swfManager->removeEventListener(LoadEvent::IS_LOADED, s.loadedListener);
  if (s.completeListener) s.swfManager->removeEventListener(LoadEvent::COMPLETE, s.completeListener);
  s.loadedListener = s.completeListener = 0;
}

}  // namespace gr::vop::zerva
