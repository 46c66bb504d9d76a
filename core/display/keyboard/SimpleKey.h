#pragma once

#include "core/display/keyboard/IKey.h"
#include "core/display/keyboard/Key.h"

namespace gr::vop {

/** A key that types the layout's character for its index on the current layer. */
class SimpleKey : public Key, public IKey {
 public:
  SimpleKey();
  SimpleKey(double width, double height, const std::string& caption = {});

  void activate() override { Key::activate(); }
  void deactivate() override { Key::deactivate(); }

  int ID() const override { return _ID; }
  void setID(int id) override { _ID = id; }
  std::optional<std::string> getChar() const override;
};

}  // namespace gr::vop
