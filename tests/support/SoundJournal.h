#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "book/audio/AudioManager.h"
#include "book/audio/SoundObject.h"
#include "book/consts/CommonProps.h"
#include "book/utils/AppPropsManager.h"

namespace tavrin::testing {

/** The sounds of the registry that start playing, in order, by file name (a module's own sound
 *  without its module path); each poll notes the plays begun since the last. */
class SoundJournal {
 public:
  void poll() {
    for (const Sound& sound : registered()) {
      if (sound.object->state() != gr::vop::zerva::SoundObject::IS_PLAYING || !sound.object->channel()) continue;
      const auto& channel = sound.object->channel();
      if (std::find(_seen.begin(), _seen.end(), channel) != _seen.end()) continue;
      _seen.push_back(channel);  // kept, so that no later channel can take its address
      started.push_back(sound.name);
    }
  }
  /** The names started since the last call. */
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(started);
    return taken;
  }
  /** The names of the sounds playing now. */
  static std::vector<std::string> playing() {
    std::vector<std::string> names;
    for (const Sound& sound : registered()) {
      if (sound.object->state() == gr::vop::zerva::SoundObject::IS_PLAYING) names.push_back(sound.name);
    }
    return names;
  }

  std::vector<std::string> started;

 private:
  struct Sound {
    std::string name;
    std::shared_ptr<gr::vop::zerva::SoundObject> object;
  };
  static std::vector<Sound> registered() {
    const platform::Value path = gr::vop::zerva::AppPropsManager::getProp(gr::vop::zerva::CommonProps::CURRENT_SWF_PATH);
    const std::string prefix = (path.isText() ? path.asText() : std::string()) + "_";
    std::vector<Sound> sounds;
    for (const std::string& id : gr::vop::zerva::AudioManager::registeredIDs()) {
      const bool own = id.rfind(prefix, 0) == 0;
      std::string name = own ? id.substr(prefix.size()) : id;
      if (auto object = gr::vop::zerva::AudioManager::findSound(name, !own)) sounds.push_back({std::move(name), object});
    }
    return sounds;
  }

  std::vector<std::shared_ptr<platform::SoundChannel>> _seen;
};

}  // namespace tavrin::testing
