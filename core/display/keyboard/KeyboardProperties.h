#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Object.h"

namespace gr::vop {

/** A keyboard layout: labels and characters of each key on the two layers, by key index (key ID
 *  minus 1), and the IDs of the special keys. */
class KeyboardProperties : public platform::Object {
 public:
  static constexpr int DEFAULT = 1;
  static constexpr int ALTERNATIVE = 2;

  ~KeyboardProperties() override = default;

  /** The label on the given layer, or "" beyond the label lists. */
  std::string getLabelForMultiFunctionKey(int index, int function) const;
  /** The character on the given layer, or none (also beyond the lists). */
  std::optional<std::string> getCharForKey(int index, int function) const;
  /** The ID of a special key by its KeyID name, or 0. */
  int keyIndex(const std::string& name) const;

  std::vector<std::string> defaultLabels;
  std::vector<std::string> alternativeLabels;
  std::vector<std::optional<std::string>> defaultChars;
  std::vector<std::optional<std::string>> alternativeChars;
  std::map<std::string, int> keyIndeces;

 protected:
  KeyboardProperties() = default;
  /** Fills the tables from the letters of both layers and the special keys that follow them. */
  void fill(const std::vector<std::string>& letters, const std::vector<std::string>& symbols);
};

}  // namespace gr::vop
