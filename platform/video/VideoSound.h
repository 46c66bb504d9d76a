#pragma once

#include <memory>

#include "platform/sound/Mixer.h"
#include "platform/video/VideoStream.h"

namespace platform {

/** Sends the stream's sound to a new stream channel of the mixer, replacing any sink it had. The
 *  channel plays as long as the stream keeps the sink: replacing the sink or destroying the stream
 *  stops it. The handle is for the volume; it need not be kept. (Inline, so that the video area's
 *  library takes no link to the sound area's: only code that calls it does.) */
inline std::shared_ptr<StreamChannel> connectToMixer(VideoStream& stream, Mixer& mixer = Mixer::main()) {
  static_assert(VideoStream::SAMPLE_RATE == SoundData::RATE && VideoStream::CHANNELS == SoundData::CHANNELS);
  auto channel = mixer.openStream();
  stream.setAudioSink(channel->sink());
  return channel;
}

}  // namespace platform
