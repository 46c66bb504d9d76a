#include "book/utils/AssetRequest.h"

#include <utility>

namespace gr::vop::zerva {

AssetRequest::AssetRequest(std::string name, const AssetType& type, Callback callback, bool isGlobal,
                           platform::WeakObject owner)
    : name(std::move(name)), type(type), callback(std::move(callback)), isGlobal(isGlobal), owner(std::move(owner)) {
  const platform::WeakObject none;
  _hasOwner = this->owner.owner_before(none) || none.owner_before(this->owner);
}

bool AssetRequest::ownerIsGone() const { return _hasOwner && owner.expired(); }

}  // namespace gr::vop::zerva
