#pragma once

#include <string>

#include "book/display/components/ComponentWithPH.h"

namespace platform {
class ClassSpace;
}

namespace e2e_test {

/** The test component "test.e2e.Jump": a 100 x 100 square that, clicked, has navigation load the
 *  module at its `path`, the way a menu of the content would. */
class Jump : public gr::vop::zerva::ComponentWithPH {
 public:
  static constexpr const char* CLASS_NAME = "test.e2e.Jump";

  static void define(platform::ClassSpace& space);

  Jump();

  void setPath(std::string path) { _path = std::move(path); }

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  void clicked();

  std::string _path;
};

}  // namespace e2e_test
