#pragma once

#include <string>

namespace gr::vop {

/** A text-input target of the on-screen keyboard. Takes characters and erasures only while FOCUSED. */
class ITFManager {
 public:
  static constexpr int DEFAULT = 1;
  static constexpr int FOCUSED = 2;
  static constexpr int DISABLED = 3;

  virtual ~ITFManager() = default;

  virtual int state() const = 0;
  virtual void setState(int value) = 0;
  /** One character (UTF-8) typed on the keyboard. */
  virtual void updateWithChar(const std::string& c) = 0;
  virtual void eraseChar() = 0;
};

}  // namespace gr::vop
