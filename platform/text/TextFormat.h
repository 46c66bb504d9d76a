#pragma once

#include <optional>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

/** How a run of text looks. An unset attribute leaves the text's own as it is when the format is
 *  applied; sizes, indent, margins and leading are in pixels of the field's space. Alignment,
 *  indent, margins and leading belong to the whole field: they are read from its first character. */
struct TextFormat {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<unsigned> color;  ///< 0xRRGGBB
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<TextAlign> align;
  std::optional<double> indent;
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
  std::optional<double> leading;

  /** The book's look for text nobody formatted: "Andika" 12, black, left, no indent or margins. */
  static TextFormat defaults();

  /** This format with every attribute that `over` sets taken from `over`. */
  TextFormat merged(const TextFormat& over) const;
  /** The attributes this format and `other` share; the others unset. */
  TextFormat common(const TextFormat& other) const;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace platform
