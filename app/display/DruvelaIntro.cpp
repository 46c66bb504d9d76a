/*
 * Runs the intro from creation to one complete event. The path is requested as an asset, the video
 * is loaded into the band and played, and the object then observes the video service until an
 * interaction or the end is reported. Without a video service it goes straight to completion on a
 * later turn. The _isOver flag is shared by all these paths and lets only the first ending count.
 */
#include "app/display/DruvelaIntro.h"

#include <variant>

#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "core/display/video/VidEvent.h"
#include "core/display/video/VideoManager.h"
#include "core/utils/log.h"
#include "platform/time/Loop.h"

namespace tavrin {

using gr::vop::VidEvent;
using gr::vop::VideoManager;
using gr::vop::zerva::AssetRequest;
using gr::vop::zerva::AssetsManager;
using gr::vop::zerva::AssetType;

std::shared_ptr<DruvelaIntro> DruvelaIntro::create() {
  auto intro = std::make_shared<DruvelaIntro>(Key{});
  // Starting waits until the shared pointer exists, because start() takes weak references to the
  // object and a constructor could not.
  intro->start();
  return intro;
}

platform::Rectangle DruvelaIntro::band() {
  const auto width = gr::vop::zerva::AppPropsManager::getProp("WIDTH");
  // A missing or non-numeric "WIDTH" falls back to 1024, which gives a band from x 0 to 1024 and y
  // 96 to 672.
  const double w = width.isNumeric() ? width.toNumber() : DESIGN_WIDTH;
  return {0, BAND_TOP, w, BAND_HEIGHT};
}

void DruvelaIntro::start() {
  if (!VideoManager::isAvailable()) {
    // Without a video service no end would ever come: the book must not stay hidden.
    gr::vop::log("video service not ready, intro skipped");
    std::weak_ptr<DruvelaIntro> weak = self<DruvelaIntro>();
    // Posted instead of called, so whoever called create() can add a listener before the event
    // goes out.
    platform::Loop::main().post(
        [weak] {
          if (auto intro = weak.lock()) intro->complete();
        },
        weak_from_this());
    return;
  }
  std::weak_ptr<DruvelaIntro> weak = self<DruvelaIntro>();
  AssetsManager::assetRequest(AssetRequest(
      INTRO_VIDEO, AssetType::SVIDEO,
      [weak](const gr::vop::zerva::Asset& asset) {
        auto intro = weak.lock();
        const auto* path = std::get_if<std::string>(&asset);
        if (intro && path) intro->play(*path);
      },
      true, weak_from_this()));
}

void DruvelaIntro::play(const std::string& path) {
  if (_isOver) return;
  VideoManager::loadVideo(path, band(), true, true, false);
  VideoManager::playVideo();
  VideoManager::registerObserver(self<DruvelaIntro>());
}

void DruvelaIntro::notifyForVidEvent(const std::string& type) {
  if (_isOver || (type != VidEvent::INTERACTION && type != VidEvent::FINISHED)) return;
  VideoManager::unregister(this);
  // The video is reset before complete(), so listeners of the complete event find it already
  // released.
  VideoManager::reset();
  complete();
}

void DruvelaIntro::complete() {
  if (_isOver) return;
  // Set before the dispatch, so a listener that leads back here cannot cause a second event.
  _isOver = true;
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace tavrin
