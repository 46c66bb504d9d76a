/*
 * Keeps one props object for the whole process and sends reads and writes to it. The typed getters
 * go through getProp, which turns a missing object or a thrown exception into a null value, so
 * they fall back to empty text or 0. An exception from a write reaches the caller.
 */
#include "book/utils/AppPropsManager.h"

#include <utility>

namespace gr::vop::zerva {

// Handed out by reference, so that installing and resetting change the one static, which is built
// on first use.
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

std::string AppPropsManager::getText(std::string_view name) {
  const platform::Value value = getProp(name);
  return value.isText() ? value.asText() : std::string();
}

double AppPropsManager::getNumber(std::string_view name) {
  const platform::Value value = getProp(name);
  return value.isNumeric() ? value.toNumber() : 0;
}

bool AppPropsManager::isSet(const platform::Value& value) {
  if (value.isBool()) return value.asBool();
  return value.isText() && value.asText() == "true";
}

void AppPropsManager::setProp(std::string_view name, const platform::Value& value) {
  if (const auto& props = installed()) props->setProp(name, value);
}

const std::shared_ptr<IProps>& AppPropsManager::propsObject() { return installed(); }

void AppPropsManager::resetForTests() { installed().reset(); }

}  // namespace gr::vop::zerva
