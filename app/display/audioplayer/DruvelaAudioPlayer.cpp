/*
 * Turns the events of its child controls into AudioManager calls for one source, and carries the
 * sound's position back to the progress track on each frame while polling. The controls are looked
 * up late: takeControls() runs at stage entry, at activation and deactivation, and before play or
 * stop uses them. A source must be set before playAudio(), which otherwise returns at once.
 * Playing starts the polling; pauseAudio(), stopAudio() and destroy() end it. The player's own
 * three events bypass CoreMC's listener handling and use the platform dispatcher directly.
 */
#include "app/display/audioplayer/DruvelaAudioPlayer.h"

#include <algorithm>

#include "book/audio/AudioManager.h"
#include "book/audio/MediaPlayerEvent.h"
#include "book/consts/CommonProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;
using gr::vop::EventListener;
using gr::vop::zerva::AudioManager;
using gr::vop::zerva::MediaPlayerEvent;

// Registration needs a shared_ptr to the player, which does not exist yet inside the constructor,
// so it happens here after make_shared.
std::shared_ptr<DruvelaAudioPlayer> DruvelaAudioPlayer::create() {
  auto player = std::make_shared<DruvelaAudioPlayer>();
  AudioManager::setAudioPlayer(player);
  player->setAlpha(0);
  player->setVisible(false);
  gr::vop::zerva::RefreshManager::registerObserver(player);
  return player;
}

DruvelaAudioPlayer::DruvelaAudioPlayer() {
  setAlpha(0);
  setVisible(false);
}

DruvelaAudioPlayer::~DruvelaAudioPlayer() = default;

void DruvelaAudioPlayer::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  takeControls();
}

void DruvelaAudioPlayer::takeControls() {
  // Once all four are found this returns early, so the touch layout below is not applied again.
  // While one is missing, each call searches anew.
  if (_playButton && _stopButton && _progressControl && _volumeControl) return;
  _playButton = getFirstChildOfType<AudioPlayerPlayButton>();
  _stopButton = getFirstChildOfType<gr::vop::zerva::AudioPlayerStopButton>();
  _progressControl = getFirstChildOfType<AudioPlayerProgressControl>();
  _volumeControl = getFirstChildOfType<AudioPlayerVolumeControl>();
  if (_volumeControl) _volumeControl->takeParts();
  const platform::Value touch =
      gr::vop::zerva::AppPropsManager::getProp(gr::vop::zerva::CommonProps::HAS_TOUCHSCREEN);
  // A prop that is missing or not a boolean counts as no touch screen.
  if (touch.isBool() && touch.asBool()) {
    if (_volumeControl) _volumeControl->setVisible(false);
    if (_progressControl) _progressControl->setY(TOUCH_PROGRESS_Y);
  }
}

void DruvelaAudioPlayer::activate() {
  // Looked up first, so that controls drawn since the last lookup are armed as well.
  takeControls();
  CoreMC::activate();
  if (_playButton) {
    _playButton->activate();
    _playButton->addEventListener(ButtonEvent::PRESSED, listener(&DruvelaAudioPlayer::playPressed));
  }
  if (_stopButton) {
    _stopButton->activate();
    _stopButton->addEventListener(ButtonEvent::CLICKED, listener(&DruvelaAudioPlayer::stopClicked));
  }
  if (_progressControl) {
    _progressControl->activate();
    _progressControl->addEventListener(MediaPlayerEvent::PROGRESS_UPDATED,
                                       listener(&DruvelaAudioPlayer::progressUpdated));
  }
  if (_volumeControl) {
    _volumeControl->activate();
    _volumeControl->addEventListener(MediaPlayerEvent::VOLUME_UPDATED, listener(&DruvelaAudioPlayer::volumeUpdated));
  }
  show();
}

void DruvelaAudioPlayer::deactivate() {
  takeControls();
  CoreMC::deactivate();
  if (_playButton) {
    _playButton->deactivate();
    // The listener is built anew from the same method, so removal relies on it comparing equal to
    // the one added in activate().
    _playButton->removeEventListener(ButtonEvent::PRESSED, listener(&DruvelaAudioPlayer::playPressed));
  }
  if (_stopButton) {
    _stopButton->deactivate();
    _stopButton->removeEventListener(ButtonEvent::CLICKED, listener(&DruvelaAudioPlayer::stopClicked));
  }
  if (_progressControl) {
    _progressControl->deactivate();
    _progressControl->removeEventListener(MediaPlayerEvent::PROGRESS_UPDATED,
                                          listener(&DruvelaAudioPlayer::progressUpdated));
  }
  if (_volumeControl) {
    _volumeControl->deactivate();
    _volumeControl->removeEventListener(MediaPlayerEvent::VOLUME_UPDATED,
                                        listener(&DruvelaAudioPlayer::volumeUpdated));
  }
  // Comes after the listeners are removed, so whatever the controls send while being reset no
  // longer reaches this player's handlers.
  stopAudio();
  hide();
}

// Ends the polling directly instead of through stopAudio(), so no STOPPED_PLAYING goes out during
// destruction.
void DruvelaAudioPlayer::destroy() {
  stopPolling();
  _durationPending = false;
  if (_progressControl) _progressControl->cancelDrag();
  platform::Tweens::main().killTweensOf(this);
  // The handle's tweens are keyed on the handle itself, so killing those of the player does not
  // cover them.
  if (_progressControl && _progressControl->handle())
    platform::Tweens::main().killTweensOf(_progressControl->handle().get());
  gr::vop::zerva::RefreshManager::unregister(this);
  // The list is moved out first, leaving the member empty while the loop runs. The platform's
  // removal is called by id because CoreMC did not register these listeners.
  for (const auto& own : std::exchange(_ownListeners, {})) platform::EventDispatcher::removeEventListener(own.type, own.id);
  CoreMC::destroy();
}

void DruvelaAudioPlayer::setSource(const std::string& source) {
  // Must run before the assignment: stopAudio() works on _source and would otherwise stop the new
  // narration instead of the old one. An empty new source just leaves nothing to play.
  if (!_source.empty()) stopAudio();
  _source = source;
  if (!_source.empty()) AudioManager::loadSound(_source, true, false, false, true);
}

void DruvelaAudioPlayer::playAudio() {
  if (_source.empty()) return;
  sound = AudioManager::getSound(_source);
  // Without a sound object nothing starts and no event is sent.
  if (!sound) return;
  takeControls();
  if (_progressControl) _progressControl->setDuration(sound->duration());
  // The control's current step sets the starting volume, for example step 3 gives 3 / 5 = 0.6.
  // Without a control it is full volume.
  AudioManager::play(_source, _volumeControl ? _volumeControl->volume() : 1);
  // Its length is read again once the file has arrived (a narration still loading has none yet).
  _durationPending = !sound->isLoaded();
  // Sent whether or not the file has arrived: a page waiting for it must not wait for good.
  send(MediaPlayerEvent::STARTED_PLAYING);
  startPolling();
}

void DruvelaAudioPlayer::pauseAudio() {
  AudioManager::pause(_source);
  stopPolling();
  _durationPending = false;
  send(MediaPlayerEvent::PAUSED);
}

// Shared by the stop button, setSource(), deactivate() and refresh(). It does not check whether
// anything is playing, so STOPPED_PLAYING is sent on each call and listeners must cope with
// repeats.
void DruvelaAudioPlayer::stopAudio() {
  AudioManager::stop(_source);
  takeControls();
  if (_playButton) _playButton->setState(ButtonState::UP);
  if (_progressControl) _progressControl->setProgress(0);
  stopPolling();
  _durationPending = false;
  send(MediaPlayerEvent::STOPPED_PLAYING);
}

void DruvelaAudioPlayer::refresh() {
  if (_progressControl) _progressControl->cancelDrag();
  stopAudio();
}

// Own events are registered with fixed options, so useCapture, priority and useWeakReference count
// only for the other types.
void DruvelaAudioPlayer::addEventListener(std::string_view type, EventListener listener, bool useCapture,
                                          int priority, bool useWeakReference) {
  if (!isOwnEvent(type)) {
    CoreMC::addEventListener(type, std::move(listener), useCapture, priority, useWeakReference);
    return;
  }
  // As in CoreMC's book: a listener without an owner of its own is bound to this player.
  const platform::WeakObject owner = listener.hasOwner() ? listener.owner() : platform::WeakObject(weak_from_this());
  // The lambda holds its own copy of the listener, so the dispatcher cannot find it by comparison
  // later. The returned id is stored for that.
  const platform::ListenerId id = platform::EventDispatcher::addEventListener(
      type, [listener](platform::Event& event) { listener(event); }, platform::ListenerOptions{false, 0, owner});
  _ownListeners.push_back({std::string(type), std::move(listener), id});
}

void DruvelaAudioPlayer::removeEventListener(std::string_view type, const EventListener& listener, bool useCapture) {
  if (!isOwnEvent(type)) {
    CoreMC::removeEventListener(type, listener, useCapture);
    return;
  }
  // Only the first match is taken, so a listener added twice needs two removals.
  auto it = std::find_if(_ownListeners.begin(), _ownListeners.end(),
                         [&](const OwnListener& own) { return own.type == type && own.listener == listener; });
  if (it == _ownListeners.end()) return;
  // Copied out because erasing the entry invalidates the iterator.
  const platform::ListenerId id = it->id;
  _ownListeners.erase(it);
  platform::EventDispatcher::removeEventListener(type, id);
}

// Read from the track, not from the sound, and cut to whole milliseconds: 1250.9 gives 1250.
int DruvelaAudioPlayer::progress() const {
  return _progressControl ? static_cast<int>(_progressControl->progress()) : 0;
}

bool DruvelaAudioPlayer::isOwnEvent(std::string_view type) {
  return type == MediaPlayerEvent::STARTED_PLAYING || type == MediaPlayerEvent::PAUSED ||
         type == MediaPlayerEvent::STOPPED_PLAYING;
}

void DruvelaAudioPlayer::send(const char* type) {
  // Through the platform's dispatcher: every registration for the type hears it.
  MediaPlayerEvent event(type);
  platform::EventDispatcher::dispatchEvent(event);
}

void DruvelaAudioPlayer::startPolling() {
  _polling = true;
  CoreMC::addEventListener(platform::Event::ENTER_FRAME, listener(&DruvelaAudioPlayer::poll));
}

void DruvelaAudioPlayer::stopPolling() {
  _polling = false;
  CoreMC::removeEventListener(platform::Event::ENTER_FRAME, listener(&DruvelaAudioPlayer::poll));
}

void DruvelaAudioPlayer::poll() {
  if (!sound) return;
  // Happens at most once per play: the flag falls on the first frame that finds the file loaded,
  // and the track gets its length before the position below is set.
  if (_durationPending && sound->isLoaded()) {
    _durationPending = false;
    if (_progressControl) _progressControl->setDuration(sound->duration());
  }
  if (_progressControl) _progressControl->setProgress(sound->position());
}

void DruvelaAudioPlayer::show() {
  setX(defPos.x);
  // Starts SLIDE below the target and rises: with defPos.y at -65 it goes from -45 to -65.
  setY(defPos.y + SLIDE);
  setVisible(true);
  platform::Tweens::main().to(self<platform::DisplayObject>(), SHOW_SECONDS, {.y = defPos.y, .alpha = 1});
}

// Starts from defPos even if show() is still under way. The end state is alpha 0; the visible flag
// is left as it is.
void DruvelaAudioPlayer::hide() {
  setX(defPos.x);
  setY(defPos.y);
  platform::Tweens::main().to(self<platform::DisplayObject>(), SHOW_SECONDS, {.y = defPos.y + SLIDE, .alpha = 0});
}

// The button's state at the time of the event decides: DOWN plays, anything else pauses. Only that
// button's listener leads here, hence no null check.
void DruvelaAudioPlayer::playPressed() {
  if (_playButton->state() == ButtonState::DOWN) {
    playAudio();
  } else {
    pauseAudio();
  }
}

void DruvelaAudioPlayer::stopClicked() { stopAudio(); }

void DruvelaAudioPlayer::progressUpdated() {
  AudioManager::setPositionOfSound(_source, _progressControl->progress());
}

void DruvelaAudioPlayer::volumeUpdated() { AudioManager::setVolumeOfSound(_source, _volumeControl->volume()); }

}  // namespace tavrin
