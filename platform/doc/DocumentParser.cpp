/*
 * Turns the bytes of an SVG document into a Document. parse() runs the steps in an order they
 * depend on: scan() gathers prefixes, ids and definition nodes; parseRootSize() sets the viewport
 * that percentages refer to; parseGradients() fills the map that style parsing is given;
 * parseSymbol() builds the root and then the symbols through parseElement() and parseGeometry();
 * checkUses() comes last, because it needs the finished symbols. Trouble found on the way goes
 * through warn(), and parsing carries on with a fallback or without the bad part.
 */
#include "platform/doc/DocumentParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Diagnostics.h"
#include "platform/doc/ColorSyntax.h"
#include "platform/doc/Length.h"
#include "platform/doc/NumberScanner.h"
#include "platform/doc/StyleParser.h"
#include "platform/doc/TransformSyntax.h"

namespace platform::doc {
namespace {

// Prefixes are recognised by the URI they are bound to, not by their spelling: scan() compares
// these with the values of the xmlns: attributes.
constexpr std::string_view kTvNamespace = "urn:tavrin:module";
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXLinkNamespace = "http://www.w3.org/1999/xlink";

using Kind = Element::Kind;

std::optional<Kind> kindOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"g", Kind::Group},         {"path", Kind::Path},         {"rect", Kind::Rect},   {"circle", Kind::Circle},
      {"ellipse", Kind::Ellipse}, {"line", Kind::Line},         {"polyline", Kind::Polyline},
      {"polygon", Kind::Polygon}, {"text", Kind::Text},         {"image", Kind::Image}, {"use", Kind::Use},
  };
  for (auto& [n, kind] : kKinds) {
    if (n == name) return kind;
  }
  return std::nullopt;
}

/** Elements that hold no drawn content of their own place: definitions (gathered beforehand) and
 *  descriptive elements. */
bool isSkippedQuietly(std::string_view name) {
  return name == "defs" || name == "symbol" || name == "linearGradient" || name == "radialGradient" ||
         name == "metadata" || name == "title" || name == "desc";
}

bool contains(const std::set<std::string, std::less<>>& set, std::string_view value) {
  return set.find(value) != set.end();
}

// Quotes a value from the document for a message, cut after 40 bytes so that a huge attribute does
// not flood the diagnostics.
std::string shown(std::string_view value) {
  constexpr std::size_t kShown = 40;
  std::string text(value.substr(0, kShown));
  if (value.size() > kShown) text += "...";
  return "'" + text + "'";
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && NumberScanner::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && NumberScanner::isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The id in a reference within the document: "#a" gives "a". A lone "#", an empty text or a
// reference to somewhere else gives nothing.
std::optional<std::string_view> localReference(std::string_view href) {
  href = trim(href);
  if (href.size() < 2 || href.front() != '#') return std::nullopt;
  return href.substr(1);
}

/** The outline of a rectangle, with elliptical corners when rx and ry are positive. */
void appendRect(std::vector<PathCommand>& out, const Rectangle& box, double rx, double ry) {
  double x = box.x, y = box.y, w = box.width, h = box.height;
  // A corner needs both radii, so if either is zero the outline is a plain rectangle.
  if (rx <= 0 || ry <= 0) {
    out.push_back(PathCommand::moveTo({x, y}));
    out.push_back(PathCommand::lineTo({x + w, y}));
    out.push_back(PathCommand::lineTo({x + w, y + h}));
    out.push_back(PathCommand::lineTo({x, y + h}));
    out.push_back(PathCommand::close());
    return;
  }
  // The outline starts just after the top left corner and runs clockwise with y pointing down.
  // Each arc is told the point where the line before it ended, so the two must stay equal. A 10 x
  // 6 box at the origin with radii 2 and 1 starts at (2, 0), runs to (8, 0) and curves to (10, 1).
  out.push_back(PathCommand::moveTo({x + rx, y}));
  out.push_back(PathCommand::lineTo({x + w - rx, y}));
  appendArc(out, {x + w - rx, y}, rx, ry, 0, false, true, {x + w, y + ry});
  out.push_back(PathCommand::lineTo({x + w, y + h - ry}));
  appendArc(out, {x + w, y + h - ry}, rx, ry, 0, false, true, {x + w - rx, y + h});
  out.push_back(PathCommand::lineTo({x + rx, y + h}));
  appendArc(out, {x + rx, y + h}, rx, ry, 0, false, true, {x, y + h - ry});
  out.push_back(PathCommand::lineTo({x, y + ry}));
  appendArc(out, {x, y + ry}, rx, ry, 0, false, true, {x + rx, y});
  out.push_back(PathCommand::close());
}

// Four quarter arcs from the rightmost point through the bottom, the left and the top, with y
// pointing down. The end of each arc is the start of the next.
void appendEllipse(std::vector<PathCommand>& out, Point c, double rx, double ry) {
  out.push_back(PathCommand::moveTo({c.x + rx, c.y}));
  appendArc(out, {c.x + rx, c.y}, rx, ry, 0, false, true, {c.x, c.y + ry});
  appendArc(out, {c.x, c.y + ry}, rx, ry, 0, false, true, {c.x - rx, c.y});
  appendArc(out, {c.x - rx, c.y}, rx, ry, 0, false, true, {c.x, c.y - ry});
  appendArc(out, {c.x, c.y - ry}, rx, ry, 0, false, true, {c.x + rx, c.y});
  out.push_back(PathCommand::close());
}

/** What a symbol's own content costs, and the uses in it with the level each stands at (1 for a
 *  direct child). */
struct ContentSurvey {
  std::size_t elements = 0;
  std::size_t pathCommands = 0;
  int depth = 0;
  // The pointers lead into the symbol's own child vectors, so no element may be added or removed
  // while a survey is in use.
  std::vector<std::pair<Element*, int>> uses;
};

// Walks content that parsing has already limited to kMaxDepth levels.
void survey(std::vector<Element>& elements, int depth, ContentSurvey& out) {
  // Visits a parent before its children, which keeps the uses in document order. A use counts here
  // as one element; what it places is added later by checkUses().
  for (auto& element : elements) {
    ++out.elements;
    out.pathCommands += element.path.size();
    out.depth = std::max(out.depth, depth);
    if (element.kind == Kind::Use) out.uses.emplace_back(&element, depth);
    survey(element.children, depth + 1, out);
  }
}

}  // namespace

// The file name is stored first of all because warn() copies it into each diagnostic.
DocumentParser::DocumentParser(std::string_view bytes, std::string fileName) : _bytes(bytes) {
  _doc.file = std::move(fileName);
}

// ---------------------------------------------------------------------------------------------
// Lines and diagnostics

void DocumentParser::indexLines() {
  _lineStarts.push_back(0);
  const char* data = _bytes.data();
  const char* end = data + _bytes.size();
  for (const char* p = data; p < end;) {
    auto* newline = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
    if (!newline) break;
    _lineStarts.push_back(std::size_t(newline - data) + 1);
    p = newline + 1;
  }
}

int DocumentParser::lineAt(std::ptrdiff_t offset) const {
  if (offset < 0) return 0;
  auto it = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), std::size_t(offset));
  return int(it - _lineStarts.begin());
}

int DocumentParser::lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }

// Sends the problem out at once and also keeps it in the document, so both show the same problems
// in the same order.
void DocumentParser::warn(int line, std::string message) {
  Diagnostic diagnostic{_doc.file, line, std::move(message)};
  platform::report(diagnostic.toString());
  _doc.diagnostics.push_back(std::move(diagnostic));
}

// ---------------------------------------------------------------------------------------------
// Names

DocumentParser::Name DocumentParser::attributeName(std::string_view name) const {
  // Splits a name at its first colon and sorts it by what the prefix is bound to. A name without a
  // prefix counts as SVG, except for xmlns itself. The prefix sets are filled by scan(); before
  // that, a tv attribute would come out as Foreign.
  std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {name == "xmlns" ? Space::XmlNs : Space::Svg, name};
  std::string_view prefix = name.substr(0, colon), local = name.substr(colon + 1);
  if (prefix == "xmlns") return {Space::XmlNs, local};
  if (prefix == "xml") return {Space::Xml, local};
  if (contains(_tvPrefixes, prefix)) return {Space::Tv, local};
  if (contains(_xlinkPrefixes, prefix)) return {Space::XLink, local};
  if (contains(_svgPrefixes, prefix)) return {Space::Svg, local};
  return {Space::Foreign, local};
}

// The name without its prefix, or nothing when the prefix is not bound to SVG. Callers take
// nothing to mean an element from another vocabulary. The view points into the node's own name and
// lives as long as the XML tree.
std::optional<std::string_view> DocumentParser::elementName(pugi::xml_node node) const {
  std::string_view name = node.name();
  std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return name;
  if (contains(_svgPrefixes, name.substr(0, colon))) return name.substr(colon + 1);
  return std::nullopt;
}

// Null means that the attribute is absent, while an empty value gives an empty string. The
// difference matters to parseSymbol(), where an empty tv:frame still makes the symbol a timeline.
const char* DocumentParser::tvAttribute(pugi::xml_node node, std::string_view local) const {
  for (auto attribute : node.attributes()) {
    Name name = attributeName(attribute.name());
    if (name.space == Space::Tv && name.local == local) return attribute.value();
  }
  return nullptr;
}

// Accepts href with an XLink prefix or with none; if an element has both, the one written first
// wins. An empty result covers both a missing and an empty href.
std::string_view DocumentParser::hrefOf(pugi::xml_node node) const {
  for (auto attribute : node.attributes()) {
    Name name = attributeName(attribute.name());
    if ((name.space == Space::XLink || name.space == Space::Svg) && name.local == "href") return attribute.value();
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// The whole document

Document DocumentParser::parse() {
  // Lines must be indexed before the XML is loaded, because a load error is already reported with
  // its line.
  indexLines();
  // pugixml drops text nodes of pure white space by default. They are kept here for collectText(),
  // where the space between two tspans separates words. In return, loops over children must check
  // the node type.
  auto result = _xml.load_buffer(_bytes.data(), _bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                pugi::encoding_auto);
  // An error does not end the work: pugixml leaves the tree it built up to that point, and what is
  // there still loads.
  if (!result) {
    warn(lineAt(result.offset), std::string("XML error: ") + result.description());
  }
  pugi::xml_node root = _xml.document_element();
  // Without any element there is nothing to build; hasRoot is still false at this point.
  if (!root) return std::move(_doc);

  // The scan has to come before the root's name is judged, since a root written as svg:svg is
  // known only once its prefix is.
  scan(root);
  auto rootName = elementName(root);
  if (!rootName || *rootName != "svg") {
    warn(lineOf(root), "the root element is <" + std::string(root.name()) + ">, not <svg>");
    return std::move(_doc);
  }
  _doc.hasRoot = true;
  parseRootSize(root);
  // Gradients need the viewport for their percentages, and the style parsers of the symbols are
  // given the finished gradient map.
  parseGradients();

  _doc.root = parseSymbol(root, true);
  // scan() let through only nodes with an id that is not empty and not yet taken, so no symbol is
  // lost to a clash of keys here.
  for (auto node : _symbolNodes) {
    Symbol symbol = parseSymbol(node, false);
    // The id is copied before the symbol is moved, so that the map key and the stored symbol both
    // have it.
    std::string id = symbol.id;
    _doc.symbols.emplace(std::move(id), std::move(symbol));
  }
  checkUses();
  return std::move(_doc);
}

/** Gathers namespace prefixes, symbols and gradients from the whole tree, in document order. */
void DocumentParser::scan(pugi::xml_node root) {
  // Gradient ids are needed here just to find duplicates, whereas symbol ids are kept in a member
  // because parseGeometry() looks up the targets of uses. Linear and radial gradients share one
  // set of ids; a symbol and a gradient may have the same id.
  std::unordered_set<std::string> gradientIds;
  // Walks the tree by its child, sibling and parent links instead of by recursion, so the depth of
  // the document costs no call stack.
  pugi::xml_node node = root;
  int depth = 0;
  while (node) {
    if (node.type() == pugi::node_element) {
      for (auto attribute : node.attributes()) {
        std::string_view name = attribute.name();
        // The default xmlns is passed over, as names without a prefix count as SVG anyway.
        if (name.substr(0, 6) != "xmlns:") continue;
        std::string prefix(name.substr(6));
        std::string_view uri = attribute.value();
        if (uri == kTvNamespace) _tvPrefixes.insert(prefix);
        if (uri == kSvgNamespace) _svgPrefixes.insert(prefix);
        if (uri == kXLinkNamespace) _xlinkPrefixes.insert(prefix);
      }
      // The element's own xmlns: attributes were read just above, so an element that declares the
      // prefix it is written with is recognised too.
      auto local = elementName(node);
      if (local && (*local == "symbol" || *local == "linearGradient" || *local == "radialGradient")) {
        bool isSymbol = *local == "symbol";
        std::string id = node.attribute("id").value();
        auto& seen = isSymbol ? _symbolIds : gradientIds;
        if (id.empty()) {
          warn(lineOf(node), "<" + std::string(*local) + "> without an id skipped");
        } else if (!seen.insert(id).second) {
          warn(lineOf(node), std::string(isSymbol ? "symbol" : "gradient") + " id " + shown(id) +
                                 " defined again; the first definition is kept");
        } else {
          (isSymbol ? _symbolNodes : _gradientNodes).push_back(node);
        }
      }
    }
    // Content below kMaxDepth is not entered, so definitions that lie deeper are not gathered.
    if (node.type() == pugi::node_element && node.first_child() && depth < kMaxDepth) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // Climbs to the nearest ancestor that has a further sibling. The test for the root comes
    // first, so the walk does not leave the root for nodes beside it.
    while (node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    // Reached when the climb has ended at the root, and also when the root has no children.
    if (node == root) break;
    node = node.next_sibling();
  }
}

void DocumentParser::parseRootSize(pugi::xml_node root) {
  int line = lineOf(root);
  Rectangle viewBox;
  bool hasViewBox = false;
  if (auto attribute = root.attribute("viewBox")) {
    NumberScanner scanner(attribute.value());
    double v[4];
    bool ok = true;
    scanner.skipSpaces();
    // The loop stops at the first number that cannot be read and leaves the later places of v
    // unset. They are not looked at, because the test of ok below comes first.
    for (int i = 0; i < 4 && ok; ++i) {
      if (i > 0) scanner.skipSeparator();
      auto value = scanner.number();
      ok = value.has_value();
      if (ok) v[i] = *value;
    }
    scanner.skipSpaces();
    if (!ok || !scanner.atEnd()) {
      warn(line, "bad viewBox " + shown(attribute.value()) + " ignored");
    } else if (v[2] <= 0 || v[3] <= 0 || v[2] > kMaxSize || v[3] > kMaxSize) {
      warn(line, "viewBox of absurd size " + shown(attribute.value()) + " ignored");
    } else {
      // Both sizes are above zero from here on, which the divisions for sx and sy rely on.
      viewBox = {v[0], v[1], v[2], v[3]};
      hasViewBox = true;
    }
  }
  // One rule for width and height: a missing, bad, negative or percentage value falls back to the
  // viewBox's size, which is 0 without a usable viewBox. With a viewBox 200 wide, a width of 50%
  // therefore gives 200.
  auto size = [&](const char* name, double fromViewBox) {
    auto attribute = root.attribute(name);
    if (!attribute) return fromViewBox;
    auto length = Length::parse(attribute.value());
    if (!length) {
      warn(line, std::string("bad ") + name + " " + shown(attribute.value()) + " ignored");
      return fromViewBox;
    }
    if (length->percent) return fromViewBox;
    if (length->value < 0) {
      warn(line, std::string("negative ") + name + " " + shown(attribute.value()) + " ignored");
      return fromViewBox;
    }
    if (length->value > kMaxSize) {
      warn(line, std::string(name) + " " + shown(attribute.value()) + " clamped to 1e6");
      return kMaxSize;
    }
    return length->value;
  };
  _doc.width = size("width", viewBox.width);
  _doc.height = size("height", viewBox.height);
  _doc.viewBox = viewBox;
  // Content is written in viewBox units, so its percentages refer to the viewBox and not to the
  // pixel size: with a width of 400 and a viewBox 200 wide, x="50%" means 100.
  _viewportWidth = hasViewBox ? viewBox.width : _doc.width;
  _viewportHeight = hasViewBox ? viewBox.height : _doc.height;
  if (!hasViewBox) return;

  // preserveAspectRatio: none, or an alignment with meet (the default) or slice.
  std::string_view aspect = trim(root.attribute("preserveAspectRatio").as_string("xMidYMid meet"));
  double sx = _doc.width / viewBox.width, sy = _doc.height / viewBox.height;
  if (aspect.substr(0, 4) == "none") {
    // The rightmost matrix acts first: the viewBox's corner is moved to the origin, then stretched
    // on each axis by itself to fill the area.
    _doc.viewTransform = Matrix::scaling(sx, sy) * Matrix::translation(-viewBox.x, -viewBox.y);
    return;
  }
  bool slice = aspect.find("slice") != std::string_view::npos;
  // The smaller scale shows the whole viewBox, the larger one covers the whole area. For a 100 x
  // 100 viewBox in a 200 x 100 area the scales are 2 and 1: meet takes 1, slice takes 2.
  double scale = slice ? std::max(sx, sy) : std::min(sx, sy);
  // The room left on each axis, negative where slice overflows. In that example meet leaves 100
  // across, so centring shifts by 50, and slice leaves -100 down, so it shifts by -50.
  double freeX = _doc.width - viewBox.width * scale, freeY = _doc.height - viewBox.height * scale;
  auto align = [&](std::string_view minName, std::string_view maxName, double free) {
    if (aspect.find(minName) != std::string_view::npos) return 0.0;
    if (aspect.find(maxName) != std::string_view::npos) return free;
    // Centring is also the fallback for an alignment that names neither end.
    return free / 2;
  };
  double tx = align("xMin", "xMax", freeX), ty = align("YMin", "YMax", freeY);
  _doc.viewTransform =
      Matrix::translation(tx, ty) * Matrix::scaling(scale, scale) * Matrix::translation(-viewBox.x, -viewBox.y);
}

// ---------------------------------------------------------------------------------------------
// Gradients

void DocumentParser::parseGradients() {
  // The keys are views of attribute values held by the XML tree. Ids are unique here, since scan()
  // dropped later duplicates.
  std::unordered_map<std::string_view, pugi::xml_node> byId;
  for (auto node : _gradientNodes) byId.emplace(node.attribute("id").value(), node);

  for (auto node : _gradientNodes) {
    int line = lineOf(node);
    Gradient gradient;
    gradient.id = node.attribute("id").value();
    gradient.line = line;
    // The name is sure to be there: scan() collected a node only after elementName() had
    // recognised it, and prefixes are not removed afterwards.
    gradient.type = *elementName(node) == "radialGradient" ? Gradient::Type::Radial : Gradient::Type::Linear;

    // The href chain, this gradient first; a cycle or a missing link ends it.
    std::vector<pugi::xml_node> chain{node};
    // Follows each href to the next gradient. When a link is missing, repeated or one too many, a
    // warning is given and the part of the chain found so far is still used.
    for (pugi::xml_node at = node;;) {
      std::string_view href = hrefOf(at);
      if (href.empty()) break;
      auto ref = localReference(href);
      auto it = ref ? byId.find(*ref) : byId.end();
      if (it == byId.end()) {
        warn(lineOf(at), "gradient refers to missing gradient " + shown(href));
        break;
      }
      // The chain counts the gradient itself as its first entry. The limit also keeps the linear
      // search for a cycle below short.
      if (chain.size() == kMaxGradientLinks) {
        warn(lineOf(at), "gradient href chain longer than " + std::to_string(kMaxGradientLinks) + " links cut");
        break;
      }
      if (std::find(chain.begin(), chain.end(), it->second) != chain.end()) {
        warn(lineOf(at), "gradient " + shown(at.attribute("id").value()) + " refers back to itself through " +
                             shown(href));
        break;
      }
      chain.push_back(it->second);
      at = it->second;
    }
    // Looks along the chain for an attribute; the gradient nearest to the start wins. If the value
    // found there is bad, the callers fall back to a default and do not search further along.
    auto inherited = [&](const char* name) -> pugi::xml_attribute {
      for (auto link : chain) {
        if (auto attribute = link.attribute(name)) return attribute;
      }
      return {};
    };

    if (auto units = inherited("gradientUnits")) {
      std::string_view value = units.value();
      if (value == "userSpaceOnUse") gradient.units = Gradient::Units::UserSpaceOnUse;
      else if (value != "objectBoundingBox") warn(line, "bad gradientUnits " + shown(value) + " ignored");
    }
    if (auto spread = inherited("spreadMethod")) {
      std::string_view value = spread.value();
      if (value == "reflect") gradient.spread = Gradient::Spread::Reflect;
      else if (value == "repeat") gradient.spread = Gradient::Spread::Repeat;
      else if (value != "pad") warn(line, "bad spreadMethod " + shown(value) + " ignored");
    }
    if (auto transform = inherited("gradientTransform")) {
      if (auto matrix = parseTransform(transform.value())) gradient.transform = *matrix;
      else warn(line, "bad gradientTransform " + shown(transform.value()) + " ignored");
    }

    // The units may come from the chain, so they must be settled before a coordinate is read.
    bool userSpace = gradient.units == Gradient::Units::UserSpaceOnUse;
    // The length that percentages of a radius refer to, as SVG defines it: a 70 x 10 viewport
    // gives sqrt((4900 + 100) / 2) = 50.
    double diagonal = std::sqrt((_viewportWidth * _viewportWidth + _viewportHeight * _viewportHeight) / 2);
    // A coordinate: fractions of the box in bounding-box units, else pixels with percentages of the viewport.
    auto coordinate = [&](const char* name, double fallbackFraction, double reference) {
      // Defaults are fractions and need scaling in user space: the default x2 of 1 stays 1 in box
      // units, but becomes 200 in a viewport 200 wide.
      double fallback = userSpace ? fallbackFraction * reference : fallbackFraction;
      auto attribute = inherited(name);
      if (!attribute) return fallback;
      auto length = Length::parse(attribute.value());
      if (!length) {
        warn(line, std::string("bad ") + name + " " + shown(attribute.value()) + " ignored");
        return fallback;
      }
      if (!length->percent) return length->value;
      // In box units a percentage is just a fraction, so 50% gives 0.5 and no reference length is
      // involved.
      return userSpace ? length->resolve(reference) : length->value / 100;
    };
    if (gradient.type == Gradient::Type::Linear) {
      gradient.x1 = coordinate("x1", 0, _viewportWidth);
      gradient.y1 = coordinate("y1", 0, _viewportHeight);
      gradient.x2 = coordinate("x2", 1, _viewportWidth);
      gradient.y2 = coordinate("y2", 0, _viewportHeight);
    } else {
      gradient.cx = coordinate("cx", 0.5, _viewportWidth);
      gradient.cy = coordinate("cy", 0.5, _viewportHeight);
      gradient.r = coordinate("r", 0.5, diagonal);
      // The focus falls back to the centre, not to one half, so cx and cy must be read before it.
      gradient.fx = inherited("fx") ? coordinate("fx", 0.5, _viewportWidth) : gradient.cx;
      gradient.fy = inherited("fy") ? coordinate("fy", 0.5, _viewportHeight) : gradient.cy;
      if (gradient.r < 0) {
        warn(line, "negative gradient radius ignored");
        gradient.r = 0;
      } else if (gradient.r > kMaxSize) {
        warn(line, "gradient radius clamped to 1e6");
        gradient.r = kMaxSize;
      }
    }

    // Stops: this gradient's own, else those of the first gradient along the chain that has any.
    for (auto link : chain) {
      for (auto child : link.children()) {
        if (child.type() != pugi::node_element) continue;
        auto name = elementName(child);
        if (!name || *name != "stop") continue;
        int stopLine = lineOf(child);
        // The break leaves just the loop over this gradient's children. The loop over the chain
        // then ends too, because there are stops by now.
        if (gradient.stops.size() == kMaxGradientStops) {
          warn(stopLine, "gradient with more than " + std::to_string(kMaxGradientStops) +
                             " stops; the rest are left out");
          break;
        }
        std::string_view offsetText, colorText, opacityText;
        for (auto attribute : child.attributes()) {
          std::string_view stopAttribute = attribute.name();
          if (stopAttribute == "offset") offsetText = attribute.value();
          else if (stopAttribute == "stop-color") colorText = attribute.value();
          else if (stopAttribute == "stop-opacity") opacityText = attribute.value();
        }
        // The style attribute is read after the plain attributes, so its declarations override
        // them, as CSS asks.
        StyleParser::forEachDeclaration(child.attribute("style").value(),
                                        [&](std::string_view property, std::string_view value) {
                                          if (property == "stop-color") colorText = value;
                                          else if (property == "stop-opacity") opacityText = value;
                                        });
        Gradient::Stop stop;
        if (!offsetText.empty()) {
          std::string_view text = trim(offsetText);
          bool percent = !text.empty() && text.back() == '%';
          auto value = parseNumber(percent ? text.substr(0, text.size() - 1) : text);
          // Both notations end up as a fraction: 25% and 0.25 give the same offset.
          if (value) stop.offset = percent ? *value / 100 : *value;
          else warn(stopLine, "bad stop offset " + shown(offsetText) + " taken as 0");
        }
        stop.offset = std::clamp(stop.offset, 0.0, 1.0);
        // Offsets must not run backwards, so a stop at 0.4 after one at 0.6 is moved to 0.6.
        if (!gradient.stops.empty()) stop.offset = std::max(stop.offset, gradient.stops.back().offset);
        stop.color = {0x000000, 1};
        if (!colorText.empty()) {
          if (auto color = parseColor(colorText)) stop.color = *color;
          else warn(stopLine, "bad stop-color " + shown(colorText) + " taken as black");
        }
        if (!opacityText.empty()) {
          std::string_view text = trim(opacityText);
          bool percent = !text.empty() && text.back() == '%';
          auto value = parseNumber(percent ? text.substr(0, text.size() - 1) : text);
          // The opacity multiplies the alpha that the colour brought along: rgba(0, 0, 0, 0.5)
          // with an opacity of 0.5 ends at 0.25.
          if (value) stop.color.alpha *= std::clamp(percent ? *value / 100 : *value, 0.0, 1.0);
          else warn(stopLine, "bad stop-opacity " + shown(opacityText) + " ignored");
        }
        gradient.stops.push_back(stop);
      }
      // Stops are taken from one gradient as a set and are not mixed along the chain.
      if (!gradient.stops.empty()) break;
    }
    std::string id = gradient.id;
    _doc.gradients.emplace(std::move(id), std::move(gradient));
  }
}

// ---------------------------------------------------------------------------------------------
// Symbols and timelines

std::optional<DocumentParser::FrameSpan> DocumentParser::parseFrames(std::string_view text, int line) {
  // Accepts a single frame such as "5" or a span such as "2-7", with spaces around the parts.
  // Nothing is returned for other text, and the callers then treat the frame as not given.
  NumberScanner scanner(text);
  scanner.skipSpaces();
  auto first = scanner.number();
  // A single frame is a span that ends where it starts.
  std::optional<double> last = first;
  scanner.skipSpaces();
  if (first && scanner.consume('-')) {
    scanner.skipSpaces();
    last = scanner.number();
    scanner.skipSpaces();
  }
  // Missing numbers are ruled out first, so that the tests for whole numbers can read both values.
  if (!first || !last || !scanner.atEnd() || *first != std::floor(*first) || *last != std::floor(*last)) {
    warn(line, "bad frame number " + shown(text) + " ignored");
    return std::nullopt;
  }
  // The limits are checked while the number is still a double, because converting one that does
  // not fit an int is undefined. "0-3" becomes 1 to 3.
  auto clampFrame = [&](double frame) {
    if (frame < 1) {
      warn(line, "frame number " + shown(text) + " below 1 taken as 1");
      return 1;
    }
    if (frame > kMaxFrame) {
      warn(line, "frame number " + shown(text) + " beyond " + std::to_string(kMaxFrame) + " clamped");
      return kMaxFrame;
    }
    return int(frame);
  };
  FrameSpan span{clampFrame(*first), clampFrame(*last)};
  // After this, first is not above last, which code that walks the span can count on: "7-3"
  // becomes 3 to 7.
  if (span.first > span.last) {
    warn(line, "frame span " + shown(text) + " runs backwards; taken the other way round");
    std::swap(span.first, span.last);
  }
  return span;
}

// Builds one symbol, or the root, in four passes: its own attributes, the test for a timeline, its
// children, and last the spans of children that named no frame. The first two passes must be
// finished before a child is parsed, since children inherit the style and are read differently on
// a timeline.
Symbol DocumentParser::parseSymbol(pugi::xml_node node, bool isRoot) {
  Symbol symbol;
  symbol.line = lineOf(node);
  if (!isRoot) symbol.id = node.attribute("id").value();
  // The line is captured by value, so messages point at the symbol even when they come from deep
  // inside the style parser.
  MessageSink warnHere = [this, line = symbol.line](std::string_view message) { warn(line, std::string(message)); };

  // The symbol's own settings and the style its content starts from.
  Style initial;
  Presentation presentation = Presentation::inheriting(initial);
  StyleParser styles(presentation, initial, _doc.gradients, warnHere);
  const char* css = nullptr;
  std::vector<Attributes::Entry> tv;
  for (auto attribute : node.attributes()) {
    Name name = attributeName(attribute.name());
    if (name.space == Space::Tv) {
      // The class is taken out into its own field; the other tv attributes are kept under their
      // names without the prefix.
      if (name.local == "class") symbol.className = attribute.value();
      else tv.emplace_back(std::string(name.local), attribute.value());
    } else if (name.space == Space::Svg) {
      if (name.local == "style") css = attribute.value();
      else styles.apply(name.local, attribute.value());
    }
  }
  // Style declarations are applied after the whole list of attributes, so they win wherever the
  // style attribute stands in the tag.
  if (css) styles.applyDeclarations(css);
  symbol.tv = Attributes::fromEntries(std::move(tv));
  const Style& base = presentation.style;

  // A timeline has frame groups, or children that say which frames they live on.
  for (auto child : node.children()) {
    if (child.type() != pugi::node_element || !elementName(child)) continue;
    // Either attribute on a single direct child is enough, and even a value that turns out to be
    // bad counts.
    if (tvAttribute(child, "frame") || tvAttribute(child, "frames")) symbol.isTimeline = true;
  }

  // Frames are counted from 1, so 0 is free to mark a child that named none. The mark is replaced
  // at the end, when the length of the timeline is known.
  constexpr int kEveryFrame = 0;
  int highest = 1;
  // Adds a parsed child with its span. The span passed in comes from the surrounding frame group;
  // a valid tv:frames or else tv:frame on the child itself replaces it, while a bad value leaves
  // it standing. If both attributes are there, tv:frame is not looked at.
  auto place = [&](Element element, pugi::xml_node source, FrameSpan span, bool spanGiven) {
    if (symbol.isTimeline) {
      if (const char* frames = tvAttribute(source, "frames")) {
        if (auto own = parseFrames(frames, element.line)) {
          span = *own;
          spanGiven = true;
        }
      } else if (const char* frame = tvAttribute(source, "frame")) {
        if (auto own = parseFrames(frame, element.line)) {
          span = *own;
          spanGiven = true;
        }
      }
    }
    if (spanGiven) {
      element.firstFrame = span.first;
      element.lastFrame = span.last;
      highest = std::max(highest, span.last);
    } else {
      element.firstFrame = element.lastFrame = kEveryFrame;
    }
    // The order is the child's place among the kept children of the whole symbol, counted on
    // across frame groups.
    element.order = int(symbol.children.size());
    symbol.children.push_back(std::move(element));
  };

  for (auto child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    auto name = elementName(child);
    // Only a direct g child with tv:frame is a frame group. A g with just tv:frames is an ordinary
    // element that lives on those frames.
    const char* frameText = symbol.isTimeline && name && *name == "g" ? tvAttribute(child, "frame") : nullptr;
    if (!frameText) {
      if (auto element = parseElement(child, base, 1, symbol.isTimeline)) {
        place(std::move(*element), child, {}, false);
      }
      continue;
    }

    // A frame: its children live on it unless they say otherwise; its own transform, opacity and
    // style pass on to them.
    int line = lineOf(child);
    auto frame = parseFrames(frameText, line);
    // The group counts towards the length even when it is empty, so an empty g with tv:frame="10"
    // makes the timeline ten frames long.
    if (frame) highest = std::max(highest, frame->last);
    MessageSink warnFrame = [this, line](std::string_view message) { warn(line, std::string(message)); };
    Presentation framePresentation = Presentation::inheriting(base);
    StyleParser frameStyles(framePresentation, base, _doc.gradients, warnFrame);
    Matrix frameTransform;
    const char* frameCss = nullptr;
    for (auto attribute : child.attributes()) {
      Name attr = this->attributeName(attribute.name());
      if (attr.space != Space::Svg) continue;
      if (attr.local == "transform") {
        if (auto matrix = parseTransform(attribute.value())) frameTransform = *matrix;
        else warn(line, "bad transform " + shown(attribute.value()) + " ignored");
      } else if (attr.local == "style") {
        frameCss = attribute.value();
      } else {
        frameStyles.apply(attr.local, attribute.value());
      }
    }
    if (frameCss) frameStyles.applyDeclarations(frameCss);
    // The frame group itself does not become an element: its children join the symbol directly.
    // They are parsed at level 2, where they stand in the document, and may name frames of their
    // own.
    for (auto grandchild : child.children()) {
      if (grandchild.type() != pugi::node_element) continue;
      auto element = parseElement(grandchild, framePresentation.style, 2, true);
      if (!element) continue;
      // With the group gone, its transform has to go into each child. It stands on the left, so
      // the child's own transform acts first, as it would inside a real group.
      element->transform = frameTransform * element->transform;
      // Opacity is not part of the inherited style, so it is multiplied in by hand: 0.5 on the
      // group and 0.5 on the child give 0.25.
      element->opacity *= framePresentation.opacity;
      element->displayed = element->displayed && framePresentation.displayed;
      // When the group's number was bad, the children are placed as if no frame had been given and
      // live on every frame.
      place(std::move(*element), grandchild, frame.value_or(FrameSpan{}), frame.has_value());
    }
  }

  symbol.totalFrames = highest;
  // The last frame is known only now that all children are placed. In a timeline that reaches
  // frame 5 an unmarked child gets 1 to 5; outside a timeline it gets frame 1 alone.
  for (auto& element : symbol.children) {
    if (element.firstFrame == kEveryFrame) {
      element.firstFrame = 1;
      element.lastFrame = symbol.isTimeline ? highest : 1;
    }
  }
  return symbol;
}

// ---------------------------------------------------------------------------------------------
// Elements

std::optional<Element> DocumentParser::parseElement(pugi::xml_node node, const Style& parent, int depth,
                                                    bool timelineChild) {
  // An empty result tells the caller to place nothing. Definitions, descriptive elements and
  // elements of other vocabularies are passed over in silence; an unknown SVG element and one
  // nested too deep give a warning.
  auto name = elementName(node);
  if (!name || isSkippedQuietly(*name)) return std::nullopt;
  int line = lineOf(node);
  auto kind = kindOf(*name);
  if (!kind) {
    warn(line, "unknown element <" + std::string(*name) + "> skipped");
    return std::nullopt;
  }
  // This bounds the recursion between parseElement() and parseGroupChildren(), and with it that of
  // survey() later.
  if (depth > kMaxDepth) {
    warn(line, "elements nested deeper than " + std::to_string(kMaxDepth) + " levels skipped");
    return std::nullopt;
  }

  Element element;
  element.kind = *kind;
  element.line = line;
  MessageSink warnHere = [this, line](std::string_view message) { warn(line, std::string(message)); };
  // Starts from what the parent hands down; the element's own attributes are then applied on top.
  Presentation presentation = Presentation::inheriting(parent);
  StyleParser styles(presentation, parent, _doc.gradients, warnHere);
  const char* css = nullptr;
  std::vector<Attributes::Entry> tv;
  for (auto attribute : node.attributes()) {
    Name attr = this->attributeName(attribute.name());
    switch (attr.space) {
      case Space::Tv:
        if (attr.local == "class") {
          element.className = attribute.value();
        } else if (attr.local == "frame" || attr.local == "frames") {
          // The value is not stored here. For a child of a timeline, place() in parseSymbol()
          // reads it from the node; elsewhere nothing would, hence the warning.
          if (!timelineChild) {
            warn(line, "tv:" + std::string(attr.local) +
                           " ignored: only a timeline's children and frames have frames");
          }
        } else {
          tv.emplace_back(std::string(attr.local), attribute.value());
        }
        break;
      case Space::Svg:
        if (attr.local == "id") {
          element.id = attribute.value();
        } else if (attr.local == "style") {
          css = attribute.value();
        } else if (attr.local == "transform") {
          if (auto matrix = parseTransform(attribute.value())) element.transform = *matrix;
          else warn(line, "bad transform " + shown(attribute.value()) + " ignored");
        } else {
          styles.apply(attr.local, attribute.value());
        }
        break;
      // XLink names end up here as well; the href among them is fetched by parseGeometry() through
      // hrefOf().
      default:
        break;
    }
  }
  // Held back until the attributes are done, so that style declarations override them whatever the
  // order in the tag.
  if (css) styles.applyDeclarations(css);
  element.tv = Attributes::fromEntries(std::move(tv));
  // The style must be in place before the group's children are parsed, because they inherit from
  // it. Opacity, display and blend mode are stored beside it and so do not reach the children
  // through it.
  element.style = presentation.style;
  element.opacity = presentation.opacity;
  element.displayed = presentation.displayed;
  element.blendMode = presentation.blendMode;

  // Runs after the attributes, since a use adds its position to the transform read from them.
  if (!parseGeometry(node, element, line, warnHere)) return std::nullopt;
  if (element.kind == Kind::Group) parseGroupChildren(node, element, depth);
  return element;
}

// The children inherit the group's style. They are not timeline children, so a frame attribute on
// one of them is ignored with a warning.
void DocumentParser::parseGroupChildren(pugi::xml_node node, Element& group, int depth) {
  for (auto child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (auto element = parseElement(child, group.style, depth + 1, false)) {
      // Counted over the children that were kept, so skipped ones leave no gap.
      element->order = int(group.children.size());
      group.children.push_back(std::move(*element));
    }
  }
}

/** Reads the element's geometry into its primitive and path; false when the element must be left out. */
bool DocumentParser::parseGeometry(pugi::xml_node node, Element& element, int line, const MessageSink& warnHere) {
  // The reference for a percentage that belongs to neither axis, here the radius of a circle; a 70
  // x 10 viewport gives 50.
  double diagonal = std::sqrt((_viewportWidth * _viewportWidth + _viewportHeight * _viewportHeight) / 2);
  auto coordinate = [&](const char* name, double reference) {
    auto attribute = node.attribute(name);
    if (!attribute) return 0.0;
    // Text positions may be lists; the first value places the text.
    std::string_view text = attribute.value();
    if (element.kind == Kind::Text) {
      // The search for the end starts after leading white space, so " 10 20" is cut to " 10". With
      // no separator after the first value, the whole text stays.
      std::size_t end = text.find_first_of(", \t\n\r", text.find_first_not_of(" \t\n\r"));
      text = text.substr(0, end);
    }
    auto length = Length::parse(text);
    if (!length) {
      warn(line, std::string("bad ") + name + " " + shown(attribute.value()) + " taken as 0");
      return 0.0;
    }
    // The reference is the viewport length that a percentage stands for, so each caller passes the
    // one that fits its axis.
    return length->resolve(reference);
  };
  // A size: absent is `absent`, negative leaves the element out, beyond 1e6 is clamped.
  bool dropped = false;
  // A negative size cannot stop the function from inside the lambda. It sets dropped instead, and
  // the cases that call this must test the flag before they build a path.
  auto size = [&](const char* name, double reference, double absent) {
    if (!node.attribute(name)) return absent;
    double value = coordinate(name, reference);
    if (value < 0) {
      warn(line, std::string("negative ") + name + " " + shown(node.attribute(name).value()) + "; <" +
                     node.name() + "> skipped");
      dropped = true;
      return 0.0;
    }
    if (value > kMaxSize) {
      warn(line, std::string(name) + " " + shown(node.attribute(name).value()) + " clamped to 1e6");
      return kMaxSize;
    }
    return value;
  };
  // A corner radius or an ellipse radius where "auto" (absent or negative) follows the other one.
  auto radius = [&](const char* name, double reference) -> std::optional<double> {
    // Nothing means "follow the other radius", which differs from a radius of 0 that was written
    // out.
    if (!node.attribute(name)) return std::nullopt;
    double value = coordinate(name, reference);
    if (value < 0) {
      warn(line, std::string("negative ") + name + " " + shown(node.attribute(name).value()) + " ignored");
      return std::nullopt;
    }
    if (value > kMaxSize) {
      warn(line, std::string(name) + " " + shown(node.attribute(name).value()) + " clamped to 1e6");
      return kMaxSize;
    }
    return value;
  };
  auto& primitive = element.primitive;

  switch (element.kind) {
    case Kind::Group:
      return true;
    case Kind::Path:
      // Problems inside the path data are reported on the element's line through warnHere.
      element.path = parsePathData(node.attribute("d").value(), warnHere);
      return true;
    case Kind::Rect: {
      primitive.box = {coordinate("x", _viewportWidth), coordinate("y", _viewportHeight),
                       size("width", _viewportWidth, 0), size("height", _viewportHeight, 0)};
      if (dropped) return false;
      auto rx = radius("rx", _viewportWidth), ry = radius("ry", _viewportHeight);
      // A missing radius takes the other one, and each is then capped at half its side so that
      // opposite corners do not overlap. A 10 x 40 box with just ry="8" gets rx 5 and ry 8.
      primitive.rx = std::min(rx.value_or(ry.value_or(0)), primitive.box.width / 2);
      primitive.ry = std::min(ry.value_or(rx.value_or(0)), primitive.box.height / 2);
      // A rectangle without area stays in the document with its attributes, but has no path.
      if (!primitive.box.isEmpty()) appendRect(element.path, primitive.box, primitive.rx, primitive.ry);
      return true;
    }
    case Kind::Circle:
    case Kind::Ellipse: {
      primitive.centre = {coordinate("cx", _viewportWidth), coordinate("cy", _viewportHeight)};
      if (element.kind == Kind::Circle) {
        // A circle is kept as an ellipse with equal radii. Without r the radius is 0, so the
        // element stays but draws nothing.
        primitive.rx = primitive.ry = size("r", diagonal, 0);
      } else {
        auto rx = radius("rx", _viewportWidth), ry = radius("ry", _viewportHeight);
        // As for a rectangle, one missing radius follows the other, and if both are missing they
        // are 0. There is no box to cap them here.
        primitive.rx = rx.value_or(ry.value_or(0));
        primitive.ry = ry.value_or(rx.value_or(0));
      }
      if (dropped) return false;
      if (primitive.rx > 0 && primitive.ry > 0) appendEllipse(element.path, primitive.centre, primitive.rx, primitive.ry);
      return true;
    }
    case Kind::Line: {
      Point from{coordinate("x1", _viewportWidth), coordinate("y1", _viewportHeight)};
      Point to{coordinate("x2", _viewportWidth), coordinate("y2", _viewportHeight)};
      primitive.points = {from, to};
      element.path = {PathCommand::moveTo(from), PathCommand::lineTo(to)};
      return true;
    }
    case Kind::Polyline:
    case Kind::Polygon: {
      std::string_view text = node.attribute("points").value();
      NumberScanner scanner(text);
      scanner.skipSpaces();
      while (!scanner.atEnd()) {
        auto x = scanner.number();
        if (x) scanner.skipSeparator();
        // y is read only after a good x, so the scanner stays at the place that is reported.
        auto y = x ? scanner.number() : std::nullopt;
        // An x without its y also ends the list: "0,0 10" keeps the one point (0, 0) and warns.
        if (!x || !y) {
          warn(line, "bad points at character " + std::to_string(scanner.position() + 1) +
                         "; the points before it are kept");
          break;
        }
        if (primitive.points.size() == kMaxPathCommands) {
          warn(line, "more than " + std::to_string(kMaxPathCommands) + " points; the rest are left out");
          break;
        }
        primitive.points.push_back({*x, *y});
        scanner.skipSeparator();
      }
      for (std::size_t i = 0; i < primitive.points.size(); ++i) {
        element.path.push_back(i == 0 ? PathCommand::moveTo(primitive.points[i])
                                      : PathCommand::lineTo(primitive.points[i]));
      }
      // Closing the outline is the one difference between the two kinds. Without points there is
      // nothing to close.
      if (element.kind == Kind::Polygon && !element.path.empty()) element.path.push_back(PathCommand::close());
      return true;
    }
    case Kind::Text: {
      element.textPosition = {coordinate("x", _viewportWidth), coordinate("y", _viewportHeight)};
      std::string_view space = node.attribute("xml:space").value();
      // The white space rule is taken from the text element itself and holds for the tspans inside
      // it too.
      element.text = collectText(node, space == "preserve", line);
      return true;
    }
    case Kind::Image:
      primitive.box = {coordinate("x", _viewportWidth), coordinate("y", _viewportHeight),
                       size("width", _viewportWidth, 0), size("height", _viewportHeight, 0)};
      if (dropped) return false;
      element.href = std::string(trim(hrefOf(node)));
      // An image without a reference is still kept, unlike one with a negative size.
      if (element.href.empty()) warn(line, "<image> without href");
      return true;
    case Kind::Use: {
      // The position stands on the right, so it is applied before the element's own transform:
      // x="10" under scale(2) lands at 20.
      element.transform = element.transform * Matrix::translation(coordinate("x", _viewportWidth),
                                                                  coordinate("y", _viewportHeight));
      std::string_view href = hrefOf(node);
      auto ref = localReference(href);
      if (!ref) {
        warn(line, href.empty() ? std::string("<use> without href")
                                : "<use> of " + shown(href) + ": only symbols of this document can be placed");
        // A broken use stays in the tree, marked so that checkUses() passes over it.
        element.broken = true;
        return true;
      }
      element.href = std::string(*ref);
      // The ids come from scan(), so a use may stand before the symbol it names. After this, a use
      // that is not broken names a known symbol, and the lookups in checkUses() rely on that.
      if (!_symbolIds.count(element.href)) {
        warn(line, "<use> of missing symbol " + shown(element.href));
        element.broken = true;
      }
      return true;
    }
  }
  return true;
}

// Joins the text of the element and its nested tspans in document order, then treats white space
// once over the whole. It works with a list of pending nodes instead of recursion.
std::string DocumentParser::collectText(pugi::xml_node text, bool preserve, int line) {
  std::string raw;
  struct Pending {
    pugi::xml_node node;
    int depth;
  };
  std::vector<Pending> pending;
  // Children in document order: push in reverse.
  auto pushChildren = [&](pugi::xml_node node, int depth) {
    std::size_t mark = pending.size();
    for (auto child : node.children()) pending.push_back({child, depth});
    // The last entry is taken first, so the new children are turned round. Those below the mark
    // are siblings still waiting and must keep their places.
    std::reverse(pending.begin() + std::ptrdiff_t(mark), pending.end());
  };
  pushChildren(text, 1);
  bool tooDeep = false;
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      raw += node.value();
    } else if (node.type() == pugi::node_element) {
      auto name = elementName(node);
      if (!name) continue;
      if (*name != "tspan") {
        warn(lineOf(node), "unknown element <" + std::string(*name) + "> in text skipped");
      } else if (depth >= kMaxDepth) {
        // Only noted here, so that a text gives one such warning however many tspans are cut.
        tooDeep = true;
      } else {
        pushChildren(node, depth + 1);
      }
    }
  }
  if (tooDeep) warn(line, "tspans nested deeper than " + std::to_string(kMaxDepth) + " levels skipped");

  std::string result;
  result.reserve(raw.size());
  // Without preserve, a run of white space becomes one space and a leading run vanishes: "\n a  b
  // " gives "a b". The joined text is used, so a run that crosses from one tspan to the next
  // shrinks as well. With preserve, each such character becomes a space.
  for (char c : raw) {
    bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!space) {
      result += c;
    } else if (preserve) {
      result += ' ';
    } else if (!result.empty() && result.back() != ' ') {
      result += ' ';
    }
  }
  // Runs were already reduced to one space, so at most one is left to remove at the end.
  if (!preserve && !result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

// ---------------------------------------------------------------------------------------------
// Uses between symbols

/** Breaks every use that would close a cycle of symbols, or make a symbol's expanded content
 *  absurdly large or deep, so that a consumer can expand any use that is not broken. */
void DocumentParser::checkUses() {
  // Symbols are handled by number from here on: the root is 0 and the others follow in the order
  // of the map.
  std::vector<Symbol*> symbols{&_doc.root};
  std::unordered_map<std::string_view, std::size_t> index;
  for (auto& [id, symbol] : _doc.symbols) {
    index.emplace(id, symbols.size());
    symbols.push_back(&symbol);
  }
  std::size_t n = symbols.size();
  std::vector<ContentSurvey> own(n);
  // The surveys point into the element trees, so from here on just the broken flags of the
  // elements may change.
  for (std::size_t i = 0; i < n; ++i) survey(symbols[i]->children, 1, own[i]);
  // The cost of each symbol once expanded through its uses, known when it is done.
  struct Expanded {
    std::size_t elements = 0;
    std::size_t pathCommands = 0;
    int depth = 0;
  };
  std::vector<Expanded> expanded(n);
  auto nameOf = [&](std::size_t i) { return i == 0 ? std::string("the root") : "symbol " + shown(symbols[i]->id); };

  // Open means that the symbol is on the stack and its uses are still being followed; Done means
  // that its expanded cost is known.
  enum class Mark { Unvisited, Open, Done };
  std::vector<Mark> marks(n, Mark::Unvisited);
  struct Frame {
    std::size_t symbol;
    // The next use to follow, so that work on a symbol resumes where it stopped once a symbol it
    // uses is done.
    std::size_t next;
  };
  std::vector<Frame> stack;
  // Starts from each symbol in turn and not just from the root, so symbols that the root does not
  // reach are checked too.
  for (std::size_t start = 0; start < n; ++start) {
    if (marks[start] != Mark::Unvisited) continue;
    marks[start] = Mark::Open;
    stack.push_back({start, 0});
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.next < own[frame.symbol].uses.size()) {
        // The counter moves on before a new entry is pushed. The push may move the stack's
        // storage, so frame must not be used after it.
        Element* use = own[frame.symbol].uses[frame.next++].first;
        if (use->broken) continue;
        std::size_t target = index.at(use->href);
        // An open target is already being expanded further down the stack, so this use would close
        // a cycle. If the root uses A, A uses B and B uses A, the use inside B is the one that is
        // broken.
        if (marks[target] == Mark::Open) {
          use->broken = true;
          warn(use->line, "cyclic use of symbol " + shown(use->href) + " inside " + nameOf(frame.symbol) +
                              "; the instance is left out");
        } else if (marks[target] == Mark::Unvisited) {
          marks[target] = Mark::Open;
          stack.push_back({target, 0});
        }
        continue;
      }
      // Every symbol this one uses is done: its expanded cost is known.
      std::size_t current = frame.symbol;
      // Begins with the symbol's own content; what its uses bring in is added below.
      Expanded total{own[current].elements, own[current].pathCommands, own[current].depth};
      for (const auto& [placed, placedLevel] : own[current].uses) {
        Element* use = placed;
        int level = placedLevel;
        // Uses that closed a cycle were marked while the stack was worked through, so they are
        // left out of the cost.
        if (use->broken) continue;
        // The target is done by now: each use that is not broken was followed before this point,
        // and the entry was filled then.
        const Expanded& more = expanded[index.at(use->href)];
        auto leaveOut = [&](const std::string& why) {
          use->broken = true;
          warn(use->line, "placing symbol " + shown(use->href) + " inside " + nameOf(current) + " would " + why +
                              "; the instance is left out");
        };
        // Limits are tested before adding, and uses are taken in document order. A use that does
        // not fit is left out, while a smaller one after it may still be kept. A symbol of 3
        // elements placed twice adds 6 to the total, besides the two uses themselves.
        if (total.elements + more.elements > kMaxExpandedElements) {
          leaveOut("create more than " + std::to_string(kMaxExpandedElements) + " objects");
        } else if (level + more.depth > kMaxNestingDepth) {
          leaveOut("nest more than " + std::to_string(kMaxNestingDepth) + " levels deep");
        } else if (total.pathCommands + more.pathCommands > kMaxExpandedPathCommands) {
          leaveOut("draw more than " + std::to_string(kMaxExpandedPathCommands) + " path commands");
        } else {
          total.elements += more.elements;
          total.pathCommands += more.pathCommands;
          total.depth = std::max(total.depth, level + more.depth);
        }
      }
      // The total covers just the uses that were kept, and symbols that place this one build on
      // it.
      expanded[current] = total;
      marks[current] = Mark::Done;
      stack.pop_back();
    }
  }
}

}  // namespace platform::doc
