/*
 * Runs one shared player through static state and passes its signals on to weakly held observers.
 * init builds the player and proves it ready; loadVideo then stages it with a source, playVideo
 * starts it after a delay, and reset takes it off the stage again. Playback operations check
 * _isAvailable first, and that flag is true only while _player exists, so they use the player
 * without a null check.
 */
#include "core/display/video/VideoManager.h"

#include <algorithm>

#include "core/display/video/RVideo.h"
#include "core/display/video/SVideo.h"
#include "core/display/video/VidEvent.h"
#include "core/utils/log.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace gr::vop {

namespace {
// The platform offers no hardware video planes to the book.
constexpr int VIDEO_PLANES_OFFERED = 0;
}  // namespace

void VideoManager::init(const std::shared_ptr<platform::Stage>& stage, bool forceRegularVideo) {
  if (!stage) throw std::invalid_argument("VideoManager.init needs the stage.");
  // A second init starts from nothing: the former player is destroyed and the observers are
  // dropped, so they must register after init.
  resetForTests();
  _stage = stage;
  const bool plane = VIDEO_PLANES_OFFERED > 0 && !forceRegularVideo;
  if (plane) {
    _player = std::make_shared<SVideo>();
  } else {
    _player = std::make_shared<RVideo>();
  }
  // The flag is set by a listener that has to be in place before addChild, since only an event
  // dispatched during that call counts. Without one, _isAvailable stays false and the playback
  // operations do nothing.
  bool initialized = false;
  auto initListener = _player->platform::EventDispatcher::addEventListener(
      VidEvent::INITIALIZED, [&initialized](platform::Event&) { initialized = true; });
  _finishedListener = _player->platform::EventDispatcher::addEventListener(
      VidEvent::FINISHED, [](platform::Event&) { notifyObserversForEvent(VidEvent::FINISHED); });
  stage->addChild(_player);
  // The listener refers to a local variable, so it must be gone before init returns.
  _player->platform::EventDispatcher::removeEventListener(VidEvent::INITIALIZED, initListener);
  stage->removeChild(_player.get());
  _isAvailable = initialized;
  log(std::string(plane ? "SVideo" : "RVideo") + " enabled");
}

void VideoManager::registerObserver(const std::shared_ptr<IVideoObserver>& observer) {
  if (!observer) return;
  for (const auto& known : _observers) {
    // An expired entry locks to null and so never equals the observer, which is not null here.
    if (known.lock() == observer) return;
  }
  _observers.push_back(observer);
}

void VideoManager::unregister(const IVideoObserver* observer) {
  std::erase_if(_observers, [observer](const std::weak_ptr<IVideoObserver>& known) {
    auto alive = known.lock();
    // Expired entries are swept out along with the one asked for; until then observerCount still
    // includes them.
    return !alive || alive.get() == observer;
  });
}

void VideoManager::clearObservers() { _observers.clear(); }

void VideoManager::notifyObserversForEvent(const std::string& event) {
  // The copy lets observers register or unregister while being notified. One removed during the
  // round is still called if it is alive, and the locked pointer keeps it alive for the call.
  const auto snapshot = _observers;
  for (const auto& weak : snapshot) {
    if (auto observer = weak.lock()) observer->notifyForVidEvent(event);
  }
}

void VideoManager::loadVideo(const std::string& source, const platform::Rectangle& viewport, bool enableInteraction,
                             bool isFullScreen, bool loop) {
  auto stage = _stage.lock();
  if (!_isAvailable || !stage) return;
  listenToStageClicks(enableInteraction);
  _viewport = viewport;
  _isFullScreen = isFullScreen;
  // The old playback is reset before the viewport, loop flag and source change. Observers hear
  // "activated" last, when all the new values are in place.
  _player->setState(VideoState::RESET);
  stage->addChild(_player);
  _player->activate();
  _player->setViewport(viewport);
  _player->loop = loop;
  _player->setSource(source);
  notifyObserversForEvent(VidEvent::ACTIVATED);
}

void VideoManager::playVideo() {
  if (!_isAvailable) return;
  // Calling again within the delay restarts the wait: calls at 0 and 150 ms give a single start at
  // about 350 ms.
  cancelPendingStart();
  _pendingStart = std::make_shared<platform::Timer>(START_DELAY_MS, 1);
  _pendingStart->addEventListener("timer", [](platform::Event&) {
    if (_player) _player->setState(VideoState::PLAYING);
  });
  _pendingStart->start();
}

void VideoManager::stopVideo() {
  if (!_isAvailable) return;
  // Without this, a start still waiting would set the player playing again after the stop.
  cancelPendingStart();
  _player->setState(VideoState::STOPPED);
}

void VideoManager::pauseVideo() {
  if (!_isAvailable) return;
  cancelPendingStart();
  _player->setState(VideoState::PAUSED);
}

void VideoManager::reset() {
  if (!_isAvailable) return;
  _viewport.reset();
  _isFullScreen = false;
  _player->deactivate();
  if (auto* parent = _player->parent()) parent->removeChild(_player.get());
  listenToStageClicks(false);
  notifyObserversForEvent(VidEvent::DEACTIVATED);
}

void VideoManager::resetForTests() {
  // This must come before _stage is reset, because removing the click listener needs the stage.
  listenToStageClicks(false);
  cancelPendingStart();
  if (_player) {
    if (auto* parent = _player->parent()) parent->removeChild(_player.get());
    _player->destroy();
  }
  _player.reset();
  _observers.clear();
  _isAvailable = false;
  _stage.reset();
  _viewport.reset();
  _isFullScreen = false;
  _finishedListener = 0;
}

void VideoManager::listenToStageClicks(bool listen) {
  auto stage = _stage.lock();
  if (!stage) {
    _clickListener = 0;
    return;
  }
  // A listener id of 0 means not listening, so repeated calls neither add a second listener nor
  // remove a missing one.
  if (listen == (_clickListener != 0)) return;
  if (listen) {
    _clickListener = stage->addEventListener(platform::MouseEvent::CLICK, [](platform::Event& event) {
      auto* mouse = dynamic_cast<platform::MouseEvent*>(&event);
      if (!mouse || !_viewport) return;
      const auto& r = *_viewport;
      const double x = mouse->stageX(), y = mouse->stageY();
      // All four edges count as inside: with left 10 and right 110, a click at x 110 is an
      // interaction and one at 111 is not.
      if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) {
        notifyObserversForEvent(VidEvent::INTERACTION);
      }
    });
  } else {
    stage->removeEventListener(platform::MouseEvent::CLICK, _clickListener);
    _clickListener = 0;
  }
}

void VideoManager::cancelPendingStart() {
  if (_pendingStart) _pendingStart->stop();
  _pendingStart.reset();
}

}  // namespace gr::vop
