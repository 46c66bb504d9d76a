#pragma once

#include <exception>
#include <memory>
#include <string>

#include "book/interfaces/IBookIntro.h"
#include "book/interfaces/IMainApplication.h"
#include "book/interfaces/IMasterContainer.h"
#include "book/swf/CoreSWF.h"
#include "core/display/video/IVideoObserver.h"

namespace gr::vop::zerva {

/** The base of a main application, the root class of the program. On reaching the stage (at once
 *  for a root made on it) it publishes itself, the stage and its location in the props, starts the
 *  video service, takes over every uncaught error (logged, never shown), sets the stage up, checks
 *  the operating system and loads the component library; then the intro plays, and after it the
 *  master container takes over. Hidden while a full-screen video shows. Abstract. */
class MainSWF : public CoreSWF, public virtual IMainApplication, public virtual IVideoObserver {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.zerva.swf.MainSWF";

  ~MainSWF() override;

  /** "activated" of a full-screen video hides the application; "deactivated" and "finished" show
   *  it again; other signals change nothing. */
  void notifyForVidEvent(const std::string& type) override;
  /** Turns on the object's bitmap cache, drawn under the object's full transform to the stage as it
   *  stands now and carried along, not drawn again, as that transform changes (a zoom, a move). */
  void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& displayObject) override;
  /** Asks the host to end the application. */
  void quit() override;

 protected:
  MainSWF();

  /** The start-up, in order. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** Frame rate and colour of the stage, the mask and the border of the design size, the system
   *  check, then the component library's load from props "LIBRARY" beside the application. */
  virtual void initUI();
  /** Props "os" (null for a system of none of the four names) and "hasTouchscreen" written after
   *  the system's own handling. */
  virtual void checkOS();
  /** Interactive full screen. */
  virtual void handleDesktop();
  virtual void handleIOS();
  /** The application ends when it is sent to the background. */
  virtual void handleAndroid();
  void initWithLibrary() override;
  /** Subclasses make intro, then call the base, which waits for its complete event (and goes on at
   *  once without an intro). */
  virtual void initIntro();
  /** Subclasses make the master container here; the base does nothing. */
  virtual void initControls();
  /** The application's own location: the first "/"-separated segment becomes props "pathToRoot". */
  virtual std::string applicationLocation() const;

  std::shared_ptr<IMasterContainer> masterContainer;
  std::shared_ptr<IBookIntro> intro;

 private:
  static void handleGlobalErrors(std::exception_ptr error);
  void introComplete();
};

}  // namespace gr::vop::zerva
