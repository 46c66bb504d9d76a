#include "book/utils/AssetsManager.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "book/consts/CommonProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "core/utils/SplitText.h"
#include "core/utils/log.h"
#include "platform/base/Diagnostics.h"
#include "platform/io/FileRequest.h"
#include "platform/io/ImageDecoder.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva {
namespace {

struct Service {
  std::optional<std::string> root;
  std::deque<AssetRequest> queue;
  bool busy = false;
  /** The request in progress: its callback, and its owner, which must still live when it is answered. */
  std::optional<AssetRequest> current;
  /** Set while waiting requests are being started, lower in the stack. */
  bool starting = false;
  /** Moves on with every reset, so that a load started before it is dropped. */
  std::uint64_t epoch = 0;
};

Service& service() {
  static Service state;
  return state;
}

platform::Mp3Decoder& decoder() {
  static platform::Mp3Decoder shared;
  return shared;
}

std::string propText(const char* key) {
  const platform::Value value = AppPropsManager::getProp(key);
  return value.isText() ? value.asText() : std::string();
}

std::string workOutRoot() {
  std::string root = propText(CommonProps::PATH_TO_ROOT);
  if (auto scheme = root.find("app:"); scheme != std::string::npos) root.erase(scheme, 4);
  return root + AssetsManager::ASSETS;
}

/** A path of the application: a relative one lies in its folder. */
std::filesystem::path inApplicationFolder(const std::string& path) {
  std::filesystem::path file(path);
  return file.is_relative() ? AppLocation::folder() / file : file;
}

const std::string& kindFolder(const AssetType& type) {
  if (type == AssetType::SOUND) return AssetsManager::SOUNDS;
  if (type == AssetType::IMAGE) return AssetsManager::IMAGES;
  return AssetsManager::VIDEOS;
}

}  // namespace

void AssetsManager::assetRequest(AssetRequest request) {
  Service& state = service();
  if (!state.root) state.root = workOutRoot();
  if (state.busy) {
    state.queue.push_back(std::move(request));
    return;
  }
  start(std::move(request));
}

const std::string& AssetsManager::assetsRoot() {
  static const std::string none;
  const Service& state = service();
  return state.root ? *state.root : none;
}

bool AssetsManager::isBusy() { return service().busy; }

std::size_t AssetsManager::waitingCount() { return service().queue.size(); }

void AssetsManager::reset() {
  Service& state = service();
  state.root.reset();
  state.queue.clear();
  state.busy = false;
  state.current.reset();
  state.starting = false;
  ++state.epoch;
}

void AssetsManager::startWaiting() {
  // A loop rather than recursion: requests that end at once (videos, refused names) may follow
  // one another in any number, each releasing the service from inside start.
  Service& state = service();
  if (state.starting) return;
  state.starting = true;
  while (!state.busy && !state.queue.empty()) {
    AssetRequest next = std::move(state.queue.front());
    state.queue.pop_front();
    start(std::move(next));
  }
  state.starting = false;
}

void AssetsManager::start(AssetRequest request) {
  Service& state = service();
  if (request.ownerIsGone()) return;
  state.busy = true;
  state.current.emplace(request);

  const std::string belowKind = (request.isGlobal ? std::string() : moduleSubPath()) + request.name;
  if (const std::string why = refusal(request.name, belowKind); !why.empty()) {
    log("Asset request refused: " + why);
    release();
    return;
  }
  const std::filesystem::path file = inApplicationFolder(*state.root + kindFolder(request.type) + belowKind);
  // What the service reads itself must stay in the assets folder when links are followed too.
  if (request.type != AssetType::SVIDEO && !AppLocation::resolvesInside(file, inApplicationFolder(*state.root))) {
    log("Asset request refused: \"" + belowKind + "\" leads outside the assets folder through a link");
    release();
    return;
  }
  std::string path = file.string();
  if (request.type == AssetType::SVIDEO) {
    answer(Asset(std::move(path)));
    release();
    return;
  }
  loadLater(request, std::move(path));
}

void AssetsManager::loadLater(const AssetRequest& request, std::string path) {
  const bool isSound = request.type == AssetType::SOUND;
  const std::uint64_t epoch = service().epoch;
  platform::Loop::main().post([epoch, isSound, path = std::move(path)] {
    if (service().epoch != epoch) return;
    auto bytes = platform::io::readFile(path);
    if (!bytes) {
      log(std::string(isSound ? "Sound" : "Image") + " load failed: " + bytes.error().text());
      release();
      return;
    }
    if (isSound) {
      auto decoded = decoder().decode(bytes.value());
      if (!decoded) {
        log("Sound load failed: " + path + ": " + decoded.error);
        release();
        return;
      }
      answer(Asset(std::move(decoded.sound)));
    } else {
      auto image = platform::io::decodeImage(bytes.value());
      if (!image) {
        log("Image load failed: " + path + ": " + image.error().reason);
        release();
        return;
      }
      answer(Asset(std::make_shared<platform::Bitmap>(std::move(image.value()))));
    }
    release();
  });
}

void AssetsManager::answer(const Asset& asset) {
  Service& state = service();
  if (!state.current || state.current->ownerIsGone() || !state.current->callback) return;
  // The callback may queue further requests; the request in progress stays ours until release.
  const AssetRequest::Callback callback = state.current->callback;
  platform::guarded([&] { callback(asset); });
}

void AssetsManager::release() {
  Service& state = service();
  state.busy = false;
  state.current.reset();
  startWaiting();
}

std::string AssetsManager::moduleSubPath() {
  std::vector<std::string> parts = splitText(propText(CommonProps::CURRENT_SWF_PATH), '/');
  // Without the module's file name and without the content folder.
  parts.pop_back();
  std::string subPath;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (i > 1) subPath += '/';
    subPath += parts[i];
  }
  return subPath + '/';
}

std::string AssetsManager::refusal(const std::string& name, const std::string& belowKind) {
  if (name.empty()) return "an asset needs a name";
  if (belowKind.find('\0') != std::string::npos) return "\"" + name + "\" holds a null character";
  if (std::filesystem::path(name).has_root_path()) return "\"" + name + "\" is an absolute path";
  for (const auto& segment : std::filesystem::path(belowKind)) {
    if (segment == "..") return "\"" + belowKind + "\" leads outside the assets folder";
  }
  return {};
}

}  // namespace gr::vop::zerva
