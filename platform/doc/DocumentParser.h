#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "platform/doc/Document.h"
#include "platform/doc/PathData.h"

namespace platform::doc {

/** Turns the bytes of one document into a Document; used once, through parseDocument(). */
class DocumentParser {
 public:
  /** Elements nested deeper than this below a symbol or the root are left out. */
  static constexpr int kMaxDepth = 64;
  /** Frame numbers beyond this are clamped. */
  static constexpr int kMaxFrame = 10000;
  /** A symbol whose placed content, expanded through its uses, would hold more elements than this
   *  loses the uses that go beyond it. */
  static constexpr std::size_t kMaxExpandedElements = 250000;
  /** Gradients inherit through at most this many href links. */
  static constexpr std::size_t kMaxGradientLinks = 16;
  /** A gradient keeps its first this many stops. */
  static constexpr std::size_t kMaxGradientStops = 256;
  /** Content expanded through its uses nests at most this many levels of elements below a symbol
   *  or the root; a use that would lead deeper is left out, so that no chain of uses, however
   *  long, is built deeper than this. */
  static constexpr int kMaxNestingDepth = 128;
  /** As kMaxExpandedElements, for the path commands that the expanded content draws. */
  static constexpr std::size_t kMaxExpandedPathCommands = 1'000'000;

  DocumentParser(std::string_view bytes, std::string fileName);

  Document parse();

 private:
  enum class Space { Svg, Tv, XLink, Xml, XmlNs, Foreign };
  struct Name {
    Space space;
    std::string_view local;
  };
  struct FrameSpan {
    int first = 1;
    int last = 1;
  };

  void indexLines();
  void scan(pugi::xml_node root);
  void parseRootSize(pugi::xml_node root);
  void parseGradients();
  Symbol parseSymbol(pugi::xml_node node, bool isRoot);
  std::optional<Element> parseElement(pugi::xml_node node, const Style& parent, int depth, bool timelineChild);
  void parseGroupChildren(pugi::xml_node node, Element& group, int depth);
  bool parseGeometry(pugi::xml_node node, Element& element, int line, const MessageSink& warnHere);
  std::string collectText(pugi::xml_node text, bool preserve, int line);
  std::optional<FrameSpan> parseFrames(std::string_view text, int line);
  void checkUses();

  Name attributeName(std::string_view name) const;
  /** The SVG local name of an element, or nothing for an element of another namespace. */
  std::optional<std::string_view> elementName(pugi::xml_node node) const;
  /** The value of a tv: attribute, or null. */
  const char* tvAttribute(pugi::xml_node node, std::string_view local) const;
  std::string_view hrefOf(pugi::xml_node node) const;

  int lineOf(pugi::xml_node node) const;
  int lineAt(std::ptrdiff_t offset) const;
  void warn(int line, std::string message);

  std::string_view _bytes;
  std::vector<std::size_t> _lineStarts;
  pugi::xml_document _xml;
  Document _doc;
  using PrefixSet = std::set<std::string, std::less<>>;
  PrefixSet _tvPrefixes{"tv"};
  PrefixSet _svgPrefixes{"svg"};
  PrefixSet _xlinkPrefixes{"xlink"};
  std::vector<pugi::xml_node> _symbolNodes;
  std::unordered_set<std::string> _symbolIds;
  std::vector<pugi::xml_node> _gradientNodes;
  double _viewportWidth = 0;
  double _viewportHeight = 0;
};

}  // namespace platform::doc
