#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "book/interfaces/IButtonBar.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IMainApplication.h"
#include "book/interfaces/IProps.h"
#include "book/swf/CoreSWF.h"
#include "platform/loader/DocumentAware.h"

namespace gr::vop::zerva {

class ButtonBarEvent;
class SWFPathManager;

/** A content module: frame 1 holds its props clip, frame p + 1 is page p. On the stage it reads its
 *  props clip, has its place in the content tree worked out, adds its title bar, turns to page 1 and
 *  sends SWF_ACTIVATED. Run on its own (its parent is the stage) it also sets the stage up, loads
 *  the component library and drives a button bar of its own. Abstract: only subclasses are made. */
class ExternalSWF : public CoreSWF,
                    public virtual IExternalSWF,
                    public IMainApplication,
                    public platform::loader::DocumentAware {
 public:
  /** Sent by the module each time it has activated, page 1 shown. */
  static constexpr const char* SWF_ACTIVATED = "swfActivated";
  /** Sent instead by a module that cannot start (its first frame gives it no props clip); data
   *  "path" holds the module path its file gives. */
  static constexpr const char* SWF_NOT_STARTED = "swfNotStarted";

  ~ExternalSWF() override;

  /** The module learns where its file lies from its document. */
  void documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes& element) override;
  void documentFile(const std::filesystem::path& file) override;

  /** Builds the title bar (and, run on its own, the bar), shows page 1, then sends SWF_ACTIVATED. */
  void activate() override;
  /** Back to page 1, every sound stopped, ready to start again the next time it reaches the stage. */
  void deactivate() override;

  /** Forward goes straight to the page's frame; the same or an earlier page passes through frames
   *  1 to page + 1, so that the page's drawn clips and placeholders are made anew. */
  void gotoPage(int page) override;

  /** Ends the application. */
  void quit() override;
  /** Does nothing. */
  void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& displayObject) override;

  // The path service's values; empty or false until it has answered.
  std::optional<std::string> path() const override;
  std::optional<std::string> pathToParent() const override;
  std::optional<std::string> pathToPrevious() const override;
  std::optional<std::string> pathToNext() const override;
  bool isFirst() const override;
  bool isLast() const override;
  int numPages() const override { return _numPages; }
  /** 0 until the first page is shown; the current frame minus one after. */
  int currentPage() const override { return _currentPage; }
  /** The props clip's value; null before the clip was read. */
  platform::Value getProp(std::string_view name) const override;

  /** Where the path service locates the module: an "app:/" URL for a file below the application
   *  folder, else the file's absolute path; empty when no document told it. */
  const std::string& location() const { return _location; }
  /** Whether it runs on its own, as the application; known once it has reached the stage. */
  bool isIndividual() const { return _isIndividual; }
  /** The props clip, once read. */
  const std::shared_ptr<IProps>& props() const { return _props; }
  /** Its own bar, only when it runs on its own. */
  const std::shared_ptr<IButtonBar>& buttonBar() const { return _buttonBar; }
  const std::shared_ptr<ILibraryComponent>& titleBar() const { return _titleBar; }

 protected:
  ExternalSWF();

  /** A kept module coming back goes to initWithLibrary; a new one to setup. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** A first frame without a props clip is logged, and the module sends SWF_NOT_STARTED instead
   *  of starting. */
  virtual void setup();
  virtual void pathPropertiesSet();
  void initWithLibrary() override;
  /** The title bar, made once and put on top of the children at each activation; run on its own,
   *  the bar too, above it. */
  virtual void initComponents();
  /** The registry class of the application's title bar. */
  virtual std::string_view titlebarClass() const = 0;
  virtual void buttonBarRequest(ButtonBarEvent& event);
  virtual void setupForNewPage();

  bool _isIndividual = false;
  int _numPages = 0;
  int _currentPage = 0;
  std::shared_ptr<IProps> _props;
  std::shared_ptr<IButtonBar> _buttonBar;
  std::shared_ptr<ILibraryComponent> _titleBar;
  std::shared_ptr<SWFPathManager> _pathManager;

 private:
  void putOnTop(const std::shared_ptr<platform::DisplayObject>& child);
  /** The narration of the current page: on with its file when the "audio" list names one. */
  void applyNarrationRule();

  std::string _location;
};

}  // namespace gr::vop::zerva
