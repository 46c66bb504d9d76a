#pragma once

#include <utility>
#include <variant>

#include "platform/io/IoError.h"

namespace platform::io {

/** A value, or the error that stopped it from being made. */
template <class T>
class IoResult {
 public:
  IoResult(T value) : _state(std::in_place_index<0>, std::move(value)) {}
  IoResult(IoError error) : _state(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const { return _state.index() == 0; }
  /** Throws std::bad_variant_access on an error result. */
  T& value() { return std::get<0>(_state); }
  const T& value() const { return std::get<0>(_state); }
  /** Throws std::bad_variant_access on a successful result. */
  const IoError& error() const { return std::get<1>(_state); }

 private:
  std::variant<T, IoError> _state;
};

}  // namespace platform::io
