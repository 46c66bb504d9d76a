#pragma once

#include <memory>
#include <optional>
#include <string>

#include "book/audio/SoundCallback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundData.h"

namespace gr::vop::zerva {

/** One sound of the registry, played on the main mixer. Sends "complete" at its natural end, and a
 *  one-shot (autoPlay) sound also when it is stopped. Always held by std::shared_ptr. */
class SoundObject : public platform::EventDispatcher {
 public:
  static constexpr int IS_PLAYING = 1;
  static constexpr int IS_STOPPED = 2;
  static constexpr int IS_PAUSED = 3;

  /** Takes its ID now and requests its file from AssetsManager at once, global or the shown
   *  module's own; an autoPlay sound plays as soon as the file has arrived, unless it has been
   *  stopped or paused meanwhile. */
  SoundObject(std::string name, bool supress, bool autoPlay, bool isGlobal, bool belongsToPlayer,
              SoundCallback callbackOnComplete, bool isBackground = false);

  /** From startPosition (ms), or from the pause position for -1; a given callback replaces the
   *  stored one. Ignored while playing. Before the file has arrived the play waits for it (a stop,
   *  a pause or a destroy cancels the wait); after a failed load it never starts. */
  void play(double startPosition = -1, SoundCallback callbackOnComplete = {});
  void pause();
  /** Also cancels a play waiting for the file, which a one-shot sound reports as a stop of a
   *  playing one (a complete event). */
  void stop();
  /** Forgets the channel (without stopping it), the volume and the sound; a file still on its way
   *  is no longer taken, and the object plays no more. */
  void destroy();

  /** 0 (silent) to 1; kept for every later play and applied to the current channel at once. */
  void setVolume(double volume);
  /** Where the current channel is (or where it stopped), in ms; 0 before the first play. */
  double position() const;
  /** Playing: starts again from ms; paused or stopped: the next play starts there. */
  void setPosition(double ms);
  /** Length in ms; 0 until the file has arrived. */
  double duration() const;

  const std::string& ID() const { return _ID; }
  bool autoPlay() const { return _autoPlay; }
  bool supressSounds() const { return _supressSounds; }
  bool isBackground() const { return _isBackground; }
  bool belongsToPlayer() const { return _belongsToPlayer; }

  /** IS_PLAYING, IS_STOPPED or IS_PAUSED. */
  int state() const { return _state; }
  double pausePosition() const { return _pausePosition; }
  double volume() const { return _volume; }
  bool isLoaded() const { return _sound != nullptr; }
  /** A play was asked for (or, for a one-shot sound, it was created) and waits for the file. */
  bool isWaitingToPlay() const { return _playOnArrival.has_value(); }
  bool isDestroyed() const { return _life == nullptr; }
  /** The channel of the current play; null before the first play and after destroy. */
  const std::shared_ptr<platform::SoundChannel>& channel() const { return _channel; }

  /** The name for a global sound; else props "currentSWFPath", "_" and the name. */
  static std::string idOf(const std::string& name, bool isGlobal);

 private:
  void requestFile();
  void arrived(std::shared_ptr<const platform::SoundData> sound);
  void ended();

  std::shared_ptr<platform::SoundChannel> _channel;
  double _volume = 1;
  int _state = IS_STOPPED;
  double _pausePosition = 0;
  std::shared_ptr<const platform::SoundData> _sound;
  const bool _supressSounds;
  const bool _autoPlay;
  const bool _belongsToPlayer;
  const bool _isBackground;
  SoundCallback _callback;
  const std::string _ID;

  const std::string _name;
  const bool _isGlobal;
  /** The owner of the file requests: while it lives, arriving files are taken. */
  std::shared_ptr<const platform::Object> _life;
  /** The start position of a play that waits for the file. */
  std::optional<double> _playOnArrival;
};

}  // namespace gr::vop::zerva
