#pragma once

#include <cstddef>
#include <string>

#include "book/utils/AssetRequest.h"

namespace gr::vop::zerva {

/** The one service that turns asset names into files below the assets folder and loads them: one
 *  request at a time, in the order of the requests, each answered through its own callback. The
 *  assets root is props "pathToRoot" (its first "app:" taken out) followed by ASSETS, worked out on
 *  the first request; a relative root lies in the application's folder (AppLocation). A global file lies directly in its kind's folder, a module's own file in the
 *  sub-path that repeats the shown module's folders below the content folder ("/" for a module that
 *  lies directly in it), read from props "currentSWFPath" when the request starts. */
class AssetsManager {
 public:
  AssetsManager() = delete;

  static inline std::string ASSETS = "assets/";
  static inline std::string SOUNDS = "sounds/";
  static inline std::string IMAGES = "images/";
  static inline std::string VIDEOS = "videos/";

  /** Starts the request, or queues it behind the one in progress. Sounds and images are answered
   *  on a later turn of the loop; a video is answered with its path, before this returns when
   *  nothing else is in progress. A file that cannot be read or decoded, and a name that would lead
   *  outside the assets folder (empty, absolute, or with a ".." segment), are logged and never
   *  answered, and the next waiting request starts. Callbacks run while the service is still busy:
   *  a request made from one waits behind those already waiting. */
  static void assetRequest(AssetRequest request);

  /** Empty until the first request has worked it out. */
  static const std::string& assetsRoot();
  static bool isBusy();
  static std::size_t waitingCount();

  /** For tests: forgets the root, the waiting requests and the one in progress, whose answer is
   *  then dropped. */
  static void reset();

 private:
  static void startWaiting();
  static void start(AssetRequest request);
  static void loadLater(const AssetRequest& request, std::string path);
  static void answer(const Asset& asset);
  static void release();
  static std::string moduleSubPath();
  /** Why the part of a path below the kind's folder may not be used; empty when it may. */
  static std::string refusal(const std::string& name, const std::string& belowKind);
};

}  // namespace gr::vop::zerva
