/*
 * Carries one asset request and tells whether the owner it was made for has gone.
 */
#include "book/utils/AssetRequest.h"

#include <utility>

#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

AssetRequest::AssetRequest(std::string name, const AssetType& type, Callback callback, bool isGlobal,
                           platform::WeakObject owner)
    : name(std::move(name)), type(type), callback(std::move(callback)), isGlobal(isGlobal), owner(std::move(owner)) {
  const platform::WeakObject none;
  // An empty weak pointer and an expired one both lock to null; only comparing ownership with an
  // empty one tells "no owner given" from "owner gone".
  _hasOwner = this->owner.owner_before(none) || none.owner_before(this->owner);
}

bool AssetRequest::ownerIsGone() const {
  if (!_hasOwner) return false;
  const auto alive = owner.lock();
  return !alive || CoreMC::wasDestroyed(alive.get());
}

}  // namespace gr::vop::zerva
