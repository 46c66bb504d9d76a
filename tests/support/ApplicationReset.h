#pragma once

#include "book/audio/AudioManager.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "book/utils/NavigationManager.h"
#include "book/utils/RefreshManager.h"
#include "book/utils/ScreensManager.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/display/keyboard/VirtualKeyboard.h"
#include "core/display/video/VideoManager.h"
#include "core/utils/DeviceInfo.h"
#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/TimelineClip.h"

namespace tavrin::testing {

/** Every static service of the book back to its state at program start, for a fresh run of the
 *  application in the same process. The class space and the application folder are the caller's. */
inline void resetApplicationState() {
  gr::vop::zerva::NavigationManager::resetForTests();
  gr::vop::zerva::LibraryManager::resetForTests();
  gr::vop::zerva::AppPropsManager::resetForTests();
  gr::vop::zerva::RefreshManager::clear();
  gr::vop::zerva::AudioManager::clear();
  gr::vop::zerva::AudioManager::setAudioPlayer(nullptr);
  gr::vop::zerva::AssetsManager::reset();
  gr::vop::zerva::ScreensManager::resetForTests();
  gr::vop::KeyboardManager::reset();
  gr::vop::VirtualKeyboard::dropInstance();
  gr::vop::VideoManager::resetForTests();
  gr::vop::DeviceInfo::resetForTests();
  platform::AppServices::setCurrent(nullptr);
  platform::setUncaughtHandler(nullptr);
  platform::TimelineClip::flushFrameScripts();
}

}  // namespace tavrin::testing
