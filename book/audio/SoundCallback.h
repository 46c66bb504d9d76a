#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/base/Object.h"

namespace gr::vop::zerva {

/** A function run at a sound's natural end, tied to the life of its owner: it never runs once the
 *  owner is gone or destroyed (a display object of the book whose destroy has run, such as a
 *  component of a page that has left) and never keeps the owner alive, however long the sound
 *  keeps it. */
class SoundCallback {
 public:
  /** None. */
  SoundCallback() = default;
  SoundCallback(std::nullptr_t) {}
  /** Throws std::invalid_argument without an owner or without a function. */
  SoundCallback(const std::shared_ptr<const platform::Object>& owner, std::function<void()> function);
  /** A method of the owner. */
  template <class Owner>
  SoundCallback(const std::shared_ptr<Owner>& owner, void (Owner::*method)());

  /** Runs the function when there is one and its owner is alive and not destroyed; whether it ran. */
  bool operator()() const;

  /** Whether there is a function, whether or not its owner is still alive. */
  explicit operator bool() const { return static_cast<bool>(_function); }
  /** Whether the owner is still there and not destroyed. */
  bool ownerIsAlive() const;

 private:
  platform::WeakObject _owner;
  std::function<void()> _function;
};

template <class Owner>
SoundCallback::SoundCallback(const std::shared_ptr<Owner>& owner, void (Owner::*method)())
    : SoundCallback(std::shared_ptr<const platform::Object>(owner),
                    [weak = std::weak_ptr<Owner>(owner), method] {
                      if (auto alive = weak.lock()) ((*alive).*method)();
                    }) {}

}  // namespace gr::vop::zerva
