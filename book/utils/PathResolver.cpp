/*
 * Cuts, checks and converts module paths, without any state. The functions that take a path apart
 * search the raw text and decode only the piece they return or read, so an encoded slash ("%2F")
 * does not split a segment. whyOutsideFolder decodes nothing: it judges the path exactly as given.
 */
#include "book/utils/PathResolver.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace gr::vop::zerva {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Keeps empty pieces: "a//b" gives "a", "" and "b", and an empty text gives one empty piece. The
// views point into text, which must outlive them.
std::vector<std::string_view> splitAtSlash(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
}

}  // namespace

std::string PathResolver::getPathWithDelim(std::string_view fullPath, std::string_view delim) {
  std::size_t first = delim.empty() ? std::string_view::npos : fullPath.find(delim);
  if (first == std::string_view::npos) return percentDecode(fullPath);
  std::size_t start = first + delim.size();
  std::size_t next = fullPath.find(delim, start);
  // With delim "content/", "x/content/a%20b/content/c" has its first match at 2, so start is 10
  // and the piece is "a%20b/"; the result is "content/a b/".
  std::string_view between = fullPath.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
  return std::string(delim) + percentDecode(between);
}

std::string PathResolver::getPathUntil(std::string_view fullPath, std::string_view endFolder) {
  // "app/content/home" with endFolder "content" gives "app/". An empty endFolder gives an empty
  // text, while one that is not found leaves npos and so the whole text.
  std::size_t first = endFolder.empty() ? 0 : fullPath.find(endFolder);
  return percentDecode(fullPath.substr(0, first));
}

int PathResolver::getParentFolderNo(std::string_view fullPath) {
  std::vector<std::string_view> pieces = splitAtSlash(fullPath);
  if (pieces.size() < 2) return 0;
  // For "content/Page 12/a.svg" the name is "Page 12" and its tail " 12", read as 0, 1, 12. A
  // space inside the digits counts as well: "1 2" gives 102.
  std::string name = percentDecode(pieces[pieces.size() - 2]);
  std::size_t start = name.size();
  while (start > 0 && ((name[start - 1] >= '0' && name[start - 1] <= '9') || name[start - 1] == ' ')) --start;
  std::int64_t number = 0;
  for (std::size_t i = start; i < name.size(); ++i) {
    number = number * 10 + (name[i] == ' ' ? 0 : name[i] - '0');
    // Checked after each digit, so number never grows past ten times INT_MAX plus 9 and the 64-bit
    // sum cannot overflow.
    if (number > INT_MAX) return 0;
  }
  return static_cast<int>(number);
}

std::string PathResolver::whyOutsideFolder(std::string_view path, std::string_view folder) {
  const std::string quoted = "\"" + std::string(path) + "\"";
  if (path.empty()) return "an empty path";
  if (path.find('\0') != std::string_view::npos) return quoted + " holds a NUL character";
  if (path.front() == '/' || path.front() == '\\') return quoted + " is an absolute path";
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find_first_of("/\\", start);
    segments.push_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (std::string_view segment : segments) {
    // Compares whole segments: "a..b" passes, but "content/a/../b" is refused although it would
    // end inside the folder.
    if (segment == "..") return quoted + " leads outside the content folder";
  }
  // The first segment must equal the folder exactly, so "content2/a" does not lie in "content".
  if (folder.empty() || segments.front() != folder) return quoted + " does not lie in the content folder \"" + std::string(folder) + "\"";
  return {};
}

std::string PathResolver::percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text, so a trailing "%4" is copied as it stands. "%41" gives
    // 4 * 16 + 1 = 65, "A". Decoded bytes are not read again: "%2541" becomes "%41".
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

std::string PathResolver::percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kKept = "/-_.~!*'()";
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 kKept.find(c) != std::string_view::npos;
    if (plain) {
      encoded.push_back(c);
    } else {
      // Where char is signed, a byte from 0x80 up would be negative and index outside kHex. As
      // unsigned, 0xE9 splits into 14 and 9 and gives "%E9".
      auto byte = static_cast<unsigned char>(c);
      encoded.push_back('%');
      encoded.push_back(kHex[byte >> 4]);
      encoded.push_back(kHex[byte & 0xF]);
    }
  }
  return encoded;
}

}  // namespace gr::vop::zerva
