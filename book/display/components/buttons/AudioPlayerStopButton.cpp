/*
 * Defines an empty constructor and leaves the button's behaviour to CoreButton.
 */
#include "book/display/components/buttons/AudioPlayerStopButton.h"

namespace gr::vop::zerva {

AudioPlayerStopButton::AudioPlayerStopButton() = default;

}  // namespace gr::vop::zerva
