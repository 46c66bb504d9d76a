#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the video players ("gr.vop.display.video.CoreVideo", "gr.vop.display.video.RVideo",
 *  "gr.vop.display.video.SVideo"), the observer and intro interfaces and the intro
 *  ("tavrin.display.DruvelaIntro", which starts when created). Needs the toolkit's classes. */
void registerVideoClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
