#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/display/components/ComponentWithPH.h"

namespace platform {
class ClassSpace;
}

namespace e2e_test {

/** The test component "test.e2e.Probe": it notes in its journal when it comes to a page (with the
 *  module that holds it), each refresh (with whether a sound was playing at that moment) and its
 *  destruction. Entries read "new LABEL in module N", "refresh LABEL silent|sounding" and
 *  "destroy LABEL"; N counts the distinct module objects seen, from 1. */
class Probe : public gr::vop::zerva::ComponentWithPH {
 public:
  static constexpr const char* CLASS_NAME = "test.e2e.Probe";

  /** Defines the class in the space, before the application's classes. */
  static void define(platform::ClassSpace& space);
  /** Forgets the journal and the modules seen. */
  static void reset();
  static const std::vector<std::string>& journal();

  void setLabel(std::string label) { _label = std::move(label); }

  void refresh() override;
  void destroy() override;

 protected:
  void initWithStage(platform::Event* event = nullptr) override;

 private:
  /** The module's number among the modules seen so far; a new one is numbered next. */
  static int moduleNumber(const std::shared_ptr<platform::Object>& module);

  std::string _label;
  bool _destroyed = false;
};

}  // namespace e2e_test
