#pragma once

#include <optional>
#include <string>

namespace gr::vop {

/** A key of the on-screen keyboard. */
class IKey {
 public:
  virtual ~IKey() = default;

  virtual int ID() const = 0;
  virtual void setID(int id) = 0;
  /** What the key types at this moment, or none. */
  virtual std::optional<std::string> getChar() const = 0;
  virtual void activate() = 0;
  virtual void deactivate() = 0;
};

}  // namespace gr::vop
