#include "book/audio/SoundCallback.h"

#include <stdexcept>
#include <utility>

#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

SoundCallback::SoundCallback(const std::shared_ptr<const platform::Object>& owner, std::function<void()> function)
    : _owner(owner), _function(std::move(function)) {
  if (!owner) throw std::invalid_argument("A sound callback needs an owner.");
  if (!_function) throw std::invalid_argument("A sound callback needs a function.");
}

bool SoundCallback::ownerIsAlive() const {
  const auto owner = _owner.lock();
  return owner && !CoreMC::wasDestroyed(owner.get());
}

bool SoundCallback::operator()() const {
  if (!_function) return false;
  // Held for the call: the function may drop the last other reference to its owner.
  const auto owner = _owner.lock();
  if (!owner || CoreMC::wasDestroyed(owner.get())) return false;
  _function();
  return true;
}

}  // namespace gr::vop::zerva
