/*
 * Checks the stroke and guide declarations of a document and appends a diagnostic for each rule
 * broken. run goes over the document's symbols, picks them out by component and hands them to
 * checkStroke or checkGuide, which do not depend on each other. A guide passes through a chain of
 * tests in which the later ones rely on the earlier, ending with a trial sampling by the path
 * parser.
 */
#include "tools/content-builder/TracingChecks.h"

#include <string>
#include <string_view>

#include "core/display/path/ShapePathParser.h"
#include "platform/display/Shape.h"
#include "platform/loader/ShapeBuilder.h"
#include "tools/content-builder/DeclarationFamily.h"
#include "tools/content-builder/Declarations.h"

namespace tavrin::content {
namespace {

using platform::doc::Diagnostic;
using platform::doc::Document;
using platform::doc::Element;
using platform::doc::PathCommand;
using platform::doc::Symbol;

/** The step at which tracing samples its guides, and the fewest points a traceable guide gives. */
constexpr int kSpotsDistance = 10;
// The message in checkGuide spells this number out as text, so the two change together.
constexpr std::size_t kMinSpots = 4;

// An absent attribute gives an empty view, which callers read as no component. Otherwise the view
// points at the symbol's own string and must not outlive it.
std::string_view componentOf(const Symbol& symbol) {
  const std::string* component = symbol.tv.find("component");
  return component ? std::string_view(*component) : std::string_view();
}

std::string_view familyComponent(std::string_view family) {
  const DeclarationFamily* found = findFamily(family);
  return found ? found->component : std::string_view();
}

class TracingCheck {
 public:
  TracingCheck(const Document& document, std::vector<Diagnostic>& out) : _doc(document), _out(out) {}

  void run() {
    for (const auto& [id, symbol] : _doc.symbols) {
      const std::string_view component = componentOf(symbol);
      // Without this, a symbol with no component would match a family that findFamily does not
      // know, since familyComponent gives an empty name for that too.
      if (component.empty()) continue;
      if (component == familyComponent("Segment")) checkStroke(symbol);
      if (component == familyComponent("Path")) checkGuide(symbol);
    }
  }

 private:
  void error(int line, std::string message) { _out.push_back(Diagnostic{_doc.file, line, std::move(message)}); }

  /** The component of the declaration kind the element places, or nothing. */
  std::string_view placedComponent(const Element& element) const {
    const Symbol* symbol = placedSymbol(_doc, element);
    return symbol ? componentOf(*symbol) : std::string_view();
  }

  void checkStroke(const Symbol& stroke) {
    // The first child has to be plain drawing or a placement whose symbol has no component; a
    // marker or guide in first place is reported.
    if (stroke.children.empty() || !placedComponent(stroke.children.front()).empty()) {
      error(stroke.line, "the stroke " + inQuotes(stroke.id) +
                             " holds no stroke area as its first child; its paint would show nowhere");
    }
    int markers = 0, guides = 0;
    for (const Element& child : stroke.children) {
      const std::string_view component = placedComponent(child);
      if (component == familyComponent("Indicator")) ++markers;
      if (component == familyComponent("Path")) ++guides;
    }
    if (guides == 0) error(stroke.line, "the stroke " + inQuotes(stroke.id) + " holds no guide declaration");
    // Exactly two, so a third marker is reported just like a missing one.
    if (markers != 2) {
      error(stroke.line, "the stroke " + inQuotes(stroke.id) + " holds " + counted(static_cast<std::size_t>(markers), "marker", "markers") +
                             "; a stroke needs two, its start and its end");
    }
  }

  void checkGuide(const Symbol& guide) {
    if (guide.children.empty() || guide.children.front().kind == Element::Kind::Use ||
        guide.children.front().kind == Element::Kind::Group || guide.children.front().kind == Element::Kind::Text ||
        guide.children.front().kind == Element::Kind::Image) {
      error(guide.line, "the guide " + inQuotes(guide.id) + " holds no drawn path as its first child");
      return;
    }
    const Element& shape = guide.children.front();
    // The tests go on after this error, so a moved shape with a cubic curve gives two diagnostics.
    if (!(shape.transform == platform::Matrix{})) {
      error(shape.line, "the guide shape of " + inQuotes(guide.id) +
                            " has a transform of its own; it would be traced where it is not drawn");
    }
    for (const PathCommand& command : shape.path) {
      if (command.type == PathCommand::Type::MoveTo || command.type == PathCommand::Type::LineTo ||
          command.type == PathCommand::Type::QuadTo) {
        continue;
      }
      error(shape.line, "the guide shape of " + inQuotes(guide.id) + " draws " +
                            (command.type == PathCommand::Type::Close ? "a close-path" : "a cubic curve or an arc") +
                            "; tracing follows only moves, straight lines and quadratic curves");
      // Stops at the first such command: the path gives one diagnostic, and the sampling below
      // sees just the three kinds of command let through.
      return;
    }
    // The first child alone is drawn, so further children of the guide add no points. An empty
    // path passes the loop above and is left to the count here.
    platform::Shape drawn;
    platform::loader::drawElement(drawn.graphics(), shape, _doc);
    const std::size_t spots = gr::vop::ShapePathParser(drawn, gr::vop::Spot(), kSpotsDistance).getSpots().size();
    if (spots < kMinSpots) {
      error(shape.line, "the guide of " + inQuotes(guide.id) + " samples to " + counted(spots, "point", "points") + "; a stroke needs at least 4 to be traced");
    }
  }

  const Document& _doc;
  std::vector<Diagnostic>& _out;
};

}  // namespace

void checkTracing(const Document& document, std::vector<Diagnostic>& out) { TracingCheck(document, out).run(); }

}  // namespace tavrin::content
