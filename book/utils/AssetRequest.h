#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "book/utils/AssetType.h"
#include "platform/base/Object.h"
#include "platform/display/Bitmap.h"
#include "platform/sound/SoundData.h"

namespace gr::vop::zerva {

/** What a request is answered with: the decoded sound, a bitmap of the loaded image that the
 *  requester then owns, or the path of a video. */
using Asset = std::variant<std::shared_ptr<const platform::SoundData>, platform::BitmapPtr, std::string>;

/** One request to AssetsManager. */
class AssetRequest {
 public:
  using Callback = std::function<void(const Asset&)>;

  /** With an owner, the request is dropped unanswered once the owner is gone or destroyed (a
   *  display object of the book whose destroy has run); the owner is never kept alive by it. */
  AssetRequest(std::string name, const AssetType& type, Callback callback, bool isGlobal = false,
               platform::WeakObject owner = {});

  /** The file name below the kind's folder (and below the shown module's sub-path unless global). */
  std::string name;
  const AssetType& type;
  Callback callback;
  /** The file lies directly in its kind's folder rather than in the shown module's sub-path. */
  bool isGlobal;
  platform::WeakObject owner;

  /** Whether an owner was given and is gone or destroyed. */
  bool ownerIsGone() const;

 private:
  bool _hasOwner;
};

}  // namespace gr::vop::zerva
