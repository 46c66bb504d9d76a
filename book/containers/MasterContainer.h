#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "book/interfaces/IButtonBar.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IMasterContainer.h"
#include "book/swf/CoreSWF.h"
#include "book/utils/NavigationManager.h"
#include "core/utils/ZoomManager.h"

namespace gr::vop::zerva {

class ButtonBarEvent;

/** Holds the shown content module beneath the button bar and connects the two: the bar's requests
 *  become navigation, page turns and refresh; each module navigation hands over replaces the one
 *  shown, gets touch zoom on touch screens and sets the bar up once it has activated. Child order:
 *  the module lowest, the bar above it. Created off the stage with create. */
class MasterContainer : public CoreSWF, public virtual IMasterContainer {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.zerva.containers.MasterContainer";

  /** A T made with std::make_shared, then handed to NavigationManager.init, which takes its load
   *  manager from it. */
  template <class T>
  static std::shared_ptr<T> create();

  MasterContainer();
  ~MasterContainer() override;

  /** Stores the module and puts it beneath all children, which starts it; on touch screens it
   *  gets a zoom manager of its own. Throws std::invalid_argument for a module that is no display
   *  object; null does nothing. */
  void setSWF(const std::shared_ptr<IExternalSWF>& module) override;
  /** With a module shown: the bar's buttons off, the module off the display and destroyed (on
   *  "iOS" deactivated and kept until the next one arrives), every sound dropped. */
  void removeSWF() override;
  /** A new load manager at each call; a load of it that fails takes the child back home. */
  std::shared_ptr<SWFLoadManager> getSWFLoadManager() override;

  const std::shared_ptr<IButtonBar>& buttonBar() const { return _buttonBar; }
  /** The shown module (on "iOS" also the removed one until the next arrives), or null. */
  const std::shared_ptr<IExternalSWF>& swf() const { return _swf; }
  /** The zoom manager of the shown module; null without a touch screen. */
  const std::shared_ptr<ZoomManager>& zoomManager() const { return _zoomManager; }

 protected:
  /** Creates the bar from props "BUTTONBAR_TYPE" and puts it on top, listened to. Throws
   *  LibraryError when that class is no button bar. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** Once per showing: the bar set up for the module, internal previous off and next on for a
   *  module of several pages. */
  virtual void swfActivated(platform::Event& event);
  virtual void buttonBarRequest(ButtonBarEvent& event);
  /** After a page turn that a bar request made, once the bar's internal buttons follow the page. */
  virtual void pageTurned();
  /** A module could not be loaded: logs the path and asks for the home module, unless the home
   *  module itself failed (the stage then stays empty). */
  virtual void swfNotLoaded(const std::string& path);
  /** The shown module loaded but cannot start: on a later turn it goes as a module that could
   *  not be loaded does, taken away and the child led home (unless it is the home module). */
  virtual void swfNotStarted(platform::Event& event);

  /** The home module's path, as navigation builds it. */
  static std::string homePath();

 private:
  /** Logs the failure and asks for the home module, unless the home module itself failed. */
  void backHomeAfter(const std::string& path, const std::string& failure);
  void stopListeningTo(CoreMC& module);
  void activateZoom();
  /** Turns the shown module by delta pages, kept within its pages; whether it turned. */
  bool turnPage(int delta);

  std::shared_ptr<IButtonBar> _buttonBar;
  std::shared_ptr<IExternalSWF> _swf;
  std::shared_ptr<ZoomManager> _zoomManager;
};

template <class T>
std::shared_ptr<T> MasterContainer::create() {
  static_assert(std::is_base_of_v<MasterContainer, T>, "create makes master containers");
  auto container = std::make_shared<T>();
  NavigationManager::init(container);
  return container;
}

}  // namespace gr::vop::zerva
