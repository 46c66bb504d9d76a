#pragma once

#include <string>

namespace gr::vop {

/** The base of the enumerations: an integer value, compared by identity. An enumeration derives
 *  from it, declares its instances as static constants made with `Constant`, and refuses every
 *  other instance through a public constructor that calls `refuse` (see ButtonState). Instances
 *  are never copied: code holds them by reference or pointer. */
class Enum {
 public:
  /** A plain enumeration value; enumerations derived from Enum refuse this. */
  explicit constexpr Enum(int value) : value(value) {}
  Enum(const Enum&) = delete;
  Enum& operator=(const Enum&) = delete;

  const int value;

  /** The value as decimal text. */
  std::string toString() const;

  /** Identity: the same instance, whatever the values. */
  friend bool operator==(const Enum& a, const Enum& b) { return &a == &b; }

 protected:
  /** Only an enumeration's own constants are made with it. */
  struct Constant {};
  constexpr Enum(Constant, int value) : value(value) {}

  /** Throws EnumError; an enumeration's public constructor calls it. */
  [[noreturn]] static int refuse(int value);
};

}  // namespace gr::vop
