#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/display/video/CoreVideo.h"
#include "core/display/video/IVideoObserver.h"
#include "platform/base/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

namespace gr::vop {

/** The application's one video player: one local file at a time in a viewport of the stage.
 *  Observers are held weakly and hear "activated", "deactivated", "interaction" and "finished".
 *  Every operation from loadVideo on does nothing until init has made the player ready. */
class VideoManager {
 public:
  VideoManager() = delete;

  /** Chooses and prepares the player on the stage; ready before this returns. */
  static void init(const std::shared_ptr<platform::Stage>& stage, bool forceRegularVideo = false);

  /** Appends the observer unless it is registered already. */
  static void registerObserver(const std::shared_ptr<IVideoObserver>& observer);
  /** An observer that is not registered is ignored. */
  static void unregister(const IVideoObserver* observer);
  static void clearObservers();
  /** Notifies the observers registered when it starts, in registration order. */
  static void notifyObserversForEvent(const std::string& event);

  /** Puts the player on top of the stage with the source; nothing plays until playVideo. */
  static void loadVideo(const std::string& source, const platform::Rectangle& viewport, bool enableInteraction = false,
                        bool isFullScreen = false, bool loop = false);
  /** Plays after 200 ms. */
  static void playVideo();
  static void stopVideo();
  static void pauseVideo();
  /** Takes the player off the stage and notifies "deactivated". */
  static void reset();

  static bool isAvailable() { return _isAvailable; }
  /** None after a reset. */
  static const std::optional<platform::Rectangle>& viewport() { return _viewport; }
  static bool isFullScreen() { return _isFullScreen; }
  static const std::shared_ptr<CoreVideo>& player() { return _player; }
  static std::size_t observerCount() { return _observers.size(); }

  /** For tests: back to not initialised, with no player, observers or stage. */
  static void resetForTests();

  static constexpr double START_DELAY_MS = 200;

 private:
  static void listenToStageClicks(bool listen);
  static void cancelPendingStart();

  static inline std::vector<std::weak_ptr<IVideoObserver>> _observers;
  static inline std::shared_ptr<CoreVideo> _player;
  static inline bool _isAvailable = false;
  static inline platform::TimerPtr _pendingStart;
  static inline std::weak_ptr<platform::Stage> _stage;
  static inline std::optional<platform::Rectangle> _viewport;
  static inline bool _isFullScreen = false;
  static inline platform::ListenerId _clickListener = 0;
  static inline platform::ListenerId _finishedListener = 0;
};

}  // namespace gr::vop
