#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/audio/IAudioPlayer.h"
#include "book/audio/SoundCallback.h"
#include "book/audio/SoundObject.h"

namespace gr::vop::zerva {

/** Every sound of the book, by file name: a registry of sound objects in the order of their
 *  creation, each fetched through AssetsManager the first time its id is asked for. A sound's id is
 *  its name when global, else props "currentSWFPath", "_" and the name, worked out at each call:
 *  a module's own sounds are found only while that module is shown. Starting a suppressing sound
 *  first stops every other sound. */
class AudioManager {
 public:
  AudioManager() = delete;

  /** The narration player, held weakly: once it is gone, its narration is stopped like any other
   *  sound. */
  static void setAudioPlayer(const std::shared_ptr<IAudioPlayer>& player);
  static std::shared_ptr<IAudioPlayer> audioPlayer();

  /** The usual way to play a sound. Suppressing autoPlay sounds stop every sound first. A new id
   *  gets a sound object that plays once its file has arrived (and, when autoPlay, leaves the
   *  registry at its end or when stopped by name); a known id is played again when autoPlay, and
   *  left as it is otherwise. The flags of a known id stay those of its first request. */
  static void loadSound(const std::string& name, bool supressSounds = true, bool autoPlay = true, bool isGlobal = false,
                        bool belongsToPlayer = false, SoundCallback callbackOnComplete = {},
                        bool isBackground = false);
  /** Plays a registered sound from its pause position at the volume; a suppressing one first stops
   *  every other (the narration too, unless it is the narration), which starts it over. */
  static void play(const std::string& name, double volume = 1, bool isGlobal = false,
                   SoundCallback callbackOnComplete = {});
  /** The shown module's own sound of that name. */
  static void pause(const std::string& name);
  /** A one-shot sound stopped here leaves the registry without its callback being called, also
   *  while its file is still on its way (it then never starts). */
  static void stop(const std::string& name, bool isGlobal = false);
  /** Stops every registered sound, which stays registered and whose end callback is not called;
   *  a sound whose file is still on its way does not start when it comes. The narration goes
   *  through the player unless ignorePlayer; background music only when ignoreBackgroundMusic is
   *  cleared. With neither flag, every channel of the mixer is silenced as well. */
  static void stopAll(bool ignorePlayer = false, bool ignoreBackgroundMusic = true);
  /** stopAll, then destroys every sound object and empties the registry. */
  static void clear();

  // The shown module's own sound of that name; 0 or nothing when there is none.
  static double getPositionOfSound(const std::string& name);
  static void setPositionOfSound(const std::string& name, double value);
  /** 0 also while its file has not arrived. */
  static double getDurationOfSound(const std::string& name);
  static void setVolumeOfSound(const std::string& name, double value);
  static std::shared_ptr<SoundObject> getSound(const std::string& name);

  /** The sound registered under the id of that name, or null. */
  static std::shared_ptr<SoundObject> findSound(const std::string& name, bool isGlobal);
  /** The ids of the registry in the order of creation. */
  static std::vector<std::string> registeredIDs();

 private:
  static void watch(const std::shared_ptr<SoundObject>& sound);
  static void unwatch(SoundObject& sound);
  static void soundCompleted(const std::shared_ptr<SoundObject>& sound);
  static void remove(const SoundObject& sound);
};

}  // namespace gr::vop::zerva
