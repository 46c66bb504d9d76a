#pragma once

#include <memory>
#include <string>

#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IMasterContainer.h"
#include "platform/events/Event.h"

namespace gr::vop::zerva {

class SWFLoadManager;

/** The one navigation service: turns location requests and module paths into a module that the
 *  master container shows. Until init, every request does nothing. */
class NavigationManager {
 public:
  static constexpr int LOCATION_HOME = 1;
  static constexpr int LOCATION_BACK = 2;
  static constexpr int LOCATION_PREV = 3;
  static constexpr int LOCATION_NEXT = 4;

  NavigationManager() = delete;

  /** Keeps the master container (weakly: requests do nothing once it is gone) and takes a new load
   *  manager from its getSWFLoadManager. The container must already be held by a shared_ptr, so
   *  it calls this right after its creation rather than from inside its constructor. Throws
   *  std::invalid_argument for a null container or a null load manager. */
  static void init(const std::shared_ptr<IMasterContainer>& container);

  /** HOME: the home module (props "EXTERNAL_SWF_FOLDER", "/", props "DEFAULT_SWF_NAME"); BACK, PREV,
   *  NEXT: the shown module's parent, previous or next, when it is shown and has one. Any other
   *  value does nothing. */
  static void commonLocationRequest(int locationID);
  /** Shows the module at path, unless it is the module last handed to the container: removes the
   *  shown one, has the load manager load path, and hands the module it answers with to the
   *  container (nothing after a failed load). A kept module is handed over before this returns. */
  static void loadSWFWithPath(const std::string& path);

  /** The module last handed to the container; null at first and after a failed load. */
  static std::shared_ptr<IExternalSWF> loadedSWF();
  static std::shared_ptr<SWFLoadManager> swfManager();

  /** For tests: back to the state before init. */
  static void resetForTests();

 private:
  static void swfLoaded(platform::Event& event);
  static void stopListening();
};

}  // namespace gr::vop::zerva
