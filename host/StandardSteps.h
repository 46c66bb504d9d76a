#pragma once

#include "host/StepTable.h"

namespace platform::host {

/** The steps every headless run knows: wait, tap, press, move, release, pinch, pan, key, type,
 *  shot, dump, expect, play, video, echo, background and foreground. */
StepTable standardSteps();

}  // namespace platform::host
