#pragma once

#include <memory>
#include <new>
#include <utility>

namespace platform {

/** A value made on first use and never destroyed, for registries that objects leave from their
 *  destructors: objects kept by other static state (the application props keep the stage) are
 *  destroyed at exit, in an order no file controls, and must still find the registry there. */
template <class T>
class NoDestructor {
 public:
  template <class... Args>
  explicit NoDestructor(Args&&... args) {
    std::construct_at(reinterpret_cast<T*>(_storage), std::forward<Args>(args)...);
  }
  NoDestructor(const NoDestructor&) = delete;
  NoDestructor& operator=(const NoDestructor&) = delete;

  T& operator*() { return *std::launder(reinterpret_cast<T*>(_storage)); }
  T* operator->() { return &**this; }

 private:
  alignas(T) unsigned char _storage[sizeof(T)];
};

}  // namespace platform
