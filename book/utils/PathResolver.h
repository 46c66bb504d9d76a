#pragma once

#include <string>
#include <string_view>

namespace gr::vop::zerva {

/** String operations on module URLs and module paths. */
class PathResolver {
 public:
  PathResolver() = delete;

  /** delim, then the text of fullPath from just after the first occurrence of delim up to the next
   *  occurrence (or the end), percent-decoded. Without an occurrence (or with an empty delim): the
   *  whole text, percent-decoded. */
  static std::string getPathWithDelim(std::string_view fullPath, std::string_view delim);
  /** The text of fullPath before the first occurrence of endFolder, percent-decoded; the whole text
   *  when it does not occur. */
  static std::string getPathUntil(std::string_view fullPath, std::string_view endFolder);
  /** The folder number of the second-to-last "/" segment, percent-decoded: the digits and spaces
   *  at the end of the name, each space read as 0. 0 when there is none, when the path has no
   *  folder, or when the number does not fit an int. */
  static int getParentFolderNo(std::string_view fullPath);

  /** Why path may not be read as a file of the content folder `folder`: empty when it is a
   *  relative path whose first segment is folder and which has no ".." segment ("/" and "\"
   *  both separate segments). */
  static std::string whyOutsideFolder(std::string_view path, std::string_view folder);

  /** "%XX" (two hexadecimal digits) becomes that byte; anything else, a stray "%" included, stays
   *  as it is. "+" is not a space. */
  static std::string percentDecode(std::string_view text);
  /** The inverse for module paths: every byte but letters, digits, "/" and "-_.~!*'()" as "%XX". */
  static std::string percentEncode(std::string_view text);
};

}  // namespace gr::vop::zerva
