/*
 * Runs a handler only while its owner lives, and compares listeners so that naming the same method
 * again finds the earlier registration.
 */
#include "core/display/core/EventListener.h"

namespace gr::vop {

void EventListener::operator()(platform::Event& event) const {
  if (!_callback || (_hasOwner && _owner.expired())) return;
  _callback->call(event);
}

bool operator==(const EventListener& a, const EventListener& b) {
  if (a._callback == b._callback) return true;
  return a._callback && b._callback && a._callback->sameAs(*b._callback);
}

}  // namespace gr::vop
