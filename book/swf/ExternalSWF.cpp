/*
 * Runs a content module from its arrival on the stage to its page turns. The first arrival takes
 * the props clip and has the path manager work out the module's paths; a module directly on the
 * stage then also loads the library and makes its own button bar, while one inside another
 * container goes straight to activation. Activation needs the library, since the title bar comes
 * from it. Later arrivals find the props kept and skip to activation. Page numbers start at 1 and
 * lie one below their frame numbers, because frame 1 holds the props clip.
 */
#include "book/swf/ExternalSWF.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "book/audio/AudioManager.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/consts/CommonProps.h"
#include "book/events/ButtonBarEvent.h"
#include "book/library/LibraryManager.h"
#include "book/swf/SWFPathManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/events/EventWithData.h"
#include "core/utils/log.h"
#include "platform/base/AppServices.h"
#include "platform/display/Stage.h"

namespace gr::vop::zerva {
namespace {

constexpr const char* BUTTONBAR_TYPE = "BUTTONBAR_TYPE";

/** An "app:/" URL for a file below the application folder; else the file's absolute path. */
std::string locationOf(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path base = AppLocation::folder().empty() ? fs::current_path(error) : AppLocation::folder();
  fs::path absoluteFile = fs::absolute(file, error).lexically_normal();
  fs::path absoluteBase = fs::absolute(base, error).lexically_normal();
  fs::path relative = absoluteFile.lexically_relative(absoluteBase);
  // With the base /app, /app/content/m.swf gives the relative content/m.swf, while /other/m.swf
  // gives ../other/m.swf, which lies outside and so keeps its absolute path.
  if (!relative.empty() && relative.is_relative() && *relative.begin() != "..")
    return AppLocation::urlOf(relative.generic_string());
  return absoluteFile.generic_string();
}

}  // namespace

ExternalSWF::ExternalSWF() = default;

ExternalSWF::~ExternalSWF() = default;

void ExternalSWF::documentAttributes(const platform::doc::Attributes&, const platform::doc::Attributes&) {}

void ExternalSWF::documentFile(const std::filesystem::path& file) { _location = locationOf(file); }

void ExternalSWF::initWithStage(platform::Event* event) {
  CoreSWF::initWithStage(event);
  if (_props) {
    initWithLibrary();
  } else {
    setup();
  }
}

void ExternalSWF::setup() {
  auto* parentStage = stage();
  _isIndividual = parentStage != nullptr && parent() == parentStage;
  if (_isIndividual) {
    parentStage->setFrameRate(AppPropsManager::getNumber(CommonProps::FRAME_RATE));
    parentStage->setColor(AppPropsManager::getProp(CommonProps::STAGE_COLOR).toUint());
    AppPropsManager::setProp(CommonProps::STAGE_REF, platform::Value(parentStage->shared_from_this()));
    setBounds(AppPropsManager::getNumber(CommonProps::WIDTH), AppPropsManager::getNumber(CommonProps::SWF_HEIGHT));
  }
  setBackground(AppPropsManager::getNumber(CommonProps::WIDTH), AppPropsManager::getNumber(CommonProps::HEIGHT));

  auto props = getFirstChildOfType<IProps>();
  if (!props) {
    log("The module \"" + _location + "\" holds no props clip in its first frame; it does not start");
    dispatchEvent(EventWithData(SWF_NOT_STARTED, platform::Value::record({{"path", SWFPathManager::pathOf(_location)}})));
    // _props stays null here, so a later initWithStage would run setup again.
    return;
  }
  if (auto* clip = dynamic_cast<platform::DisplayObject*>(props.get())) removeChild(clip);
  _props = std::move(props);

  // Frame 1 is not a page: 6 frames make 5 pages.
  _numPages = totalFrames() - 1;

  _pathManager = std::make_shared<SWFPathManager>();
  std::weak_ptr<ExternalSWF> weak = self<ExternalSWF>();
  _pathManager->init(_location, [weak] {
    if (auto module = weak.lock()) module->pathPropertiesSet();
  });
}

void ExternalSWF::pathPropertiesSet() {
  if (!_isIndividual) {
    initWithLibrary();
    return;
  }
  // The root prefix is the folder that holds the content folder; a module that lies in no content
  // folder has none and takes the library beside the program.
  std::string root = _pathManager->pathToRoot();
  if (!root.empty() && root.back() != '/') root.clear();
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, platform::Value(root));
  // A relative prefix lies in the application's folder, not in the working directory.
  loadLibrary(AppLocation::fileOf(root + AppPropsManager::getText(CommonProps::LIBRARY)).string());
}

void ExternalSWF::initWithLibrary() {
  // Set before the title bar and the first page are shown, since relative navigation paths are
  // built from this value. A module without a path stores an empty text.
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, platform::Value(path().value_or(std::string())));
  activate();
}

void ExternalSWF::activate() {
  CoreSWF::activate();
  // Components come first because gotoPage sets up the button bar only when it exists;
  // SWF_ACTIVATED goes out last, with page 1 shown.
  initComponents();
  gotoPage(1);
  dispatchEvent(platform::Event(SWF_ACTIVATED));
}

void ExternalSWF::initComponents() {
  if (!_titleBar) _titleBar = LibraryManager::getObject(titlebarClass());
  putOnTop(std::dynamic_pointer_cast<platform::DisplayObject>(_titleBar));
  if (!_isIndividual) return;

  AppPropsManager::setProp(CommonProps::MAIN, platform::Value(shared_from_this()));
  if (!_buttonBar) {
    auto bar =
        std::dynamic_pointer_cast<IButtonBar>(LibraryManager::getObject(AppPropsManager::getText(BUTTONBAR_TYPE)));
    if (!bar) throw std::invalid_argument("The class named by BUTTONBAR_TYPE is not a button bar");
    if (auto* events = dynamic_cast<platform::EventDispatcher*>(bar.get())) {
      std::weak_ptr<ExternalSWF> weak = self<ExternalSWF>();
      events->addEventListener(ButtonBarEvent::BUTTON_INTERACTION, shared_from_this(), [weak](platform::Event& event) {
        auto module = weak.lock();
        auto* request = dynamic_cast<ButtonBarEvent*>(&event);
        if (module && request) module->buttonBarRequest(*request);
      });
    }
    _buttonBar = std::move(bar);
    _buttonBar->setupWithSWF(*this);
  }
  putOnTop(std::dynamic_pointer_cast<platform::DisplayObject>(_buttonBar));
}

void ExternalSWF::deactivate() {
  CoreSWF::deactivate();
  gotoPage(1);
  AudioManager::stopAll();
  // The next arrival on the stage then runs initWithStage, which finds _props and only activates
  // the module again.
  addEventListener(platform::Event::ADDED_TO_STAGE, initWithStageListener());
}

void ExternalSWF::gotoPage(int page) {
  // Forward, a single jump is enough. Going back or staying replays the frames from 1: from page 4
  // to page 2 the clip visits frames 1, 2 and 3, so even a request for the current page passes
  // through frame 1 first.
  if (page > _currentPage) {
    gotoAndStop(page + 1);
  } else {
    for (int frame = 1; frame <= page + 1; ++frame) gotoAndStop(frame);
  }
  // Read back from the timeline, so the stored page is the frame really reached, whatever number
  // was asked for.
  _currentPage = currentFrame() - 1;
  if (_buttonBar) setupForNewPage();
}

void ExternalSWF::setupForNewPage() {
  // With 5 pages, page 1 turns only the next button on, page 5 only the previous one, and the
  // pages between turn on both.
  _buttonBar->updateInternalNaviButtons(_currentPage > 1, _currentPage < _numPages);
  putOnTop(std::dynamic_pointer_cast<platform::DisplayObject>(_buttonBar));
  applyNarrationRule();
}

void ExternalSWF::applyNarrationRule() {
  platform::Value audio = getProp(CommonProps::AUDIO);
  // Without a list the module has no rule per page, and the audio button and player stay as they
  // are.
  if (!audio.isList()) return;
  // Page 1 reads entry 0 and page 3 entry 2; the clamp keeps page 0 (the props frame) from
  // becoming a huge unsigned index.
  const std::size_t entry = static_cast<std::size_t>(std::max(_currentPage - 1, 0));
  std::string name;
  if (entry < audio.size() && audio.at(entry).isText()) name = audio.at(entry).asText();
  auto player = AudioManager::audioPlayer();
  if (name.empty()) {
    _buttonBar->deactivateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
    if (player) player->deactivate();
  } else {
    // The source is set before the button comes on, so a press finds this page's sound.
    if (player) player->setSource(name);
    _buttonBar->activateButtonWithID(ButtonBarButtons::AUDIOPLAYER);
  }
}

void ExternalSWF::buttonBarRequest(ButtonBarEvent& event) {
  switch (event.button()) {
    case ButtonBarButtons::REFRESH:
      RefreshManager::refreshRequest();
      break;
    case ButtonBarButtons::INT_PREV:
      gotoPage(_currentPage - 1);
      AudioManager::stopAll();
      break;
    case ButtonBarButtons::INT_NEXT:
      gotoPage(_currentPage + 1);
      AudioManager::stopAll();
      break;
    default:
      break;
  }
}

void ExternalSWF::quit() { platform::AppServices::current().quit(); }

// A module running on its own leaves its objects uncached; the call only satisfies the interface.
void ExternalSWF::cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>&) {}

std::optional<std::string> ExternalSWF::path() const {
  if (!_pathManager) return std::nullopt;
  return _pathManager->path();
}

std::optional<std::string> ExternalSWF::pathToParent() const {
  return _pathManager ? _pathManager->pathToParent() : std::nullopt;
}

std::optional<std::string> ExternalSWF::pathToPrevious() const {
  return _pathManager ? _pathManager->pathToPrevious() : std::nullopt;
}

std::optional<std::string> ExternalSWF::pathToNext() const {
  return _pathManager ? _pathManager->pathToNext() : std::nullopt;
}

bool ExternalSWF::isFirst() const { return _pathManager && _pathManager->isFirst(); }

bool ExternalSWF::isLast() const { return _pathManager && _pathManager->isLast(); }

platform::Value ExternalSWF::getProp(std::string_view name) const {
  return _props ? _props->getProp(name) : platform::Value();
}

void ExternalSWF::putOnTop(const std::shared_ptr<platform::DisplayObject>& child) {
  if (!child) return;
  if (child->parent() == this) {
    // Moving a child already here does not change the count, so the top index is the count minus
    // one.
    setChildIndex(child.get(), numChildren() - 1);
  } else {
    addChild(child);
  }
}

}  // namespace gr::vop::zerva
