#include "app/containers/NarrationStartWatch.h"

#include "book/audio/AudioManager.h"
#include "book/audio/MediaPlayerEvent.h"

namespace tavrin {

using gr::vop::zerva::MediaPlayerEvent;

void NarrationStartWatch::start(const std::shared_ptr<const platform::Object>& owner, std::function<void()> started) {
  stop();
  auto player = std::dynamic_pointer_cast<platform::EventDispatcher>(gr::vop::zerva::AudioManager::audioPlayer());
  if (!player) return;
  // The player's own registration, not the one-listener-per-type rule of its display base, so
  // that a second waiter is not dropped.
  _id = player->addEventListener(MediaPlayerEvent::STARTED_PLAYING, owner,
                                 [this, started = std::move(started)](platform::Event&) {
                                   stop();
                                   started();
                                 });
  _player = player;
}

void NarrationStartWatch::stop() {
  if (auto player = _player.lock()) player->removeEventListener(MediaPlayerEvent::STARTED_PLAYING, _id);
  _player.reset();
  _id = 0;
}

}  // namespace tavrin
