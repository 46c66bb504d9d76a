#include "book/utils/AppPropsManager.h"

#include <utility>

namespace gr::vop::zerva {

std::shared_ptr<IProps>& AppPropsManager::installed() {
  static std::shared_ptr<IProps> props;
  return props;
}

void AppPropsManager::setPropsObject(std::shared_ptr<IProps> props) {
  if (installed()) return;
  installed() = std::move(props);
}

platform::Value AppPropsManager::getProp(std::string_view name) {
  const auto& props = installed();
  if (!props) return {};
  try {
    return props->getProp(name);
  } catch (...) {
    return {};
  }
}

void AppPropsManager::setProp(std::string_view name, const platform::Value& value) {
  if (const auto& props = installed()) props->setProp(name, value);
}

const std::shared_ptr<IProps>& AppPropsManager::propsObject() { return installed(); }

void AppPropsManager::resetForTests() { installed().reset(); }

}  // namespace gr::vop::zerva
