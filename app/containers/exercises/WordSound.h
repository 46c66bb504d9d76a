#pragma once

#include <memory>
#include <string>

#include "platform/base/Object.h"

namespace tavrin {

/** The shown module's own sound of a found or right word (its characters and ".mp3"), stopping
 *  every other sound; "correct.mp3" follows when it plays to its end, never once the owner is
 *  destroyed. */
void playWordThenCorrect(const std::shared_ptr<const platform::Object>& owner, const std::string& chars);

}  // namespace tavrin
