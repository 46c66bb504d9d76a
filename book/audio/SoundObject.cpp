#include "book/audio/SoundObject.h"

#include <utility>

#include "book/consts/CommonProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetRequest.h"
#include "book/utils/AssetsManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/events/Event.h"
#include "platform/sound/Mixer.h"

namespace gr::vop::zerva {

SoundObject::SoundObject(std::string name, bool supress, bool autoPlay, bool isGlobal, bool belongsToPlayer,
                         SoundCallback callbackOnComplete, bool isBackground)
    : _supressSounds(supress),
      _autoPlay(autoPlay),
      _belongsToPlayer(belongsToPlayer),
      _isBackground(isBackground),
      _callback(std::move(callbackOnComplete)),
      _ID(idOf(name, isGlobal)),
      _name(std::move(name)),
      _isGlobal(isGlobal),
      _life(std::make_shared<const platform::Object>()) {
  // A one-shot sound waits to play from its beginning: a stop before its file arrives cancels it.
  if (_autoPlay) _playOnArrival = -1;
  requestFile();
}

void SoundObject::play(double startPosition, SoundCallback callbackOnComplete) {
  if (_state == IS_PLAYING || isDestroyed()) return;
  if (callbackOnComplete) _callback = std::move(callbackOnComplete);
  if (!_sound) {
    _playOnArrival = startPosition;
    return;
  }
  const double from = startPosition == -1 ? _pausePosition : startPosition;
  _pausePosition = 0;
  _channel = platform::Mixer::main().play(_sound, from, _volume);
  _channel->onEnd([this] { ended(); }, weak_from_this());
  _state = IS_PLAYING;
}

void SoundObject::pause() {
  _playOnArrival.reset();
  if (_state != IS_PLAYING) return;
  _pausePosition = _channel->position();
  _channel->stop();
  _state = IS_PAUSED;
}

void SoundObject::stop() {
  // A play waiting for the file is stopped as a playing one is: it never starts.
  const bool waited = std::exchange(_playOnArrival, std::nullopt).has_value();
  if (_state == IS_STOPPED && !waited) return;
  if (_state != IS_STOPPED) _channel->stop();
  _pausePosition = 0;
  _state = IS_STOPPED;
  if (_autoPlay) dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void SoundObject::destroy() {
  if (_channel) _channel->onEnd(nullptr);
  _channel.reset();
  _volume = 1;
  _sound.reset();
  _state = IS_STOPPED;
  _life.reset();
  _playOnArrival.reset();
  _callback = {};
}

void SoundObject::setVolume(double volume) {
  _volume = volume;
  if (_channel) _channel->setVolume(volume);
}

double SoundObject::position() const { return _channel ? _channel->position() : 0; }

void SoundObject::setPosition(double ms) {
  if (_state == IS_PLAYING) {
    stop();
    play(ms);
    return;
  }
  if (_state == IS_PAUSED) stop();
  _pausePosition = ms;
  // A play waiting for the file now starts at the new position.
  if (_playOnArrival) _playOnArrival = -1;
}

double SoundObject::duration() const { return _sound ? _sound->durationMs() : 0; }

std::string SoundObject::idOf(const std::string& name, bool isGlobal) {
  if (isGlobal) return name;
  const platform::Value path = AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH);
  return (path.isText() ? path.asText() : std::string()) + "_" + name;
}

void SoundObject::requestFile() {
  AssetsManager::assetRequest(AssetRequest(
      _name, AssetType::SOUND,
      [this](const Asset& asset) { arrived(std::get<std::shared_ptr<const platform::SoundData>>(asset)); },
      _isGlobal, _life));
}

void SoundObject::arrived(std::shared_ptr<const platform::SoundData> sound) {
  _sound = std::move(sound);
  if (const std::optional<double> wanted = std::exchange(_playOnArrival, std::nullopt)) play(*wanted);
}

void SoundObject::ended() {
  const auto keepAlive = self<SoundObject>();
  _state = IS_STOPPED;
  if (_isBackground) {
    // Background music does not end: it fetches its file again and, with autoPlay, starts over.
    if (_autoPlay) _playOnArrival = 0;
    requestFile();
    return;
  }
  const SoundCallback callback = std::exchange(_callback, SoundCallback());
  // What the callback throws is reported; the registry still hears of the end.
  platform::guarded([&] { callback(); });
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace gr::vop::zerva
