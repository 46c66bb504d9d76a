#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/doc/DocumentParser.h"
#include "platform/doc/PathData.h"
#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using BadInput = testing::DocumentFixture;

// The name ends up in the gtest test name, so it has to be unique and made of letters and digits.
// The message may be just a part of the reported text.
struct BadCase {
  const char* name;
  const char* snippet;
  const char* message;
};

// gtest prints a parameter through this operator; without it a failure would show the raw bytes of
// the struct. It has to stay in the namespace of BadCase to be found.
std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.name; }

// DocumentFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base. Plain testing finds the project's own namespace here, hence
// the leading :: for gtest's.
class BadInputCases : public testing::DocumentFixture, public ::testing::WithParamInterface<BadCase> {};

/** The faulty snippet sits on line 3 between two good rects. */
TEST_P(BadInputCases, ReportsFileAndLineAndLoadsTheRest) {
  auto document = parseBody(std::string(R"svg(<rect id="before" width="1" height="1"/>)svg") + "\n" + GetParam().snippet +
                            "\n" + R"svg(<rect id="after" width="1" height="1"/>)svg");
  EXPECT_TRUE(hasDiagnostic(document, 3, GetParam().message));
  EXPECT_NE(find(document.root.children, "before"), nullptr);
  EXPECT_NE(find(document.root.children, "after"), nullptr);
  // Checks each diagnostic and not just the expected one, since a snippet may hold two faults:
  // BadStop has both a bad offset and a bad colour.
  for (auto& diagnostic : document.diagnostics) {
    EXPECT_EQ(diagnostic.file, "page.svg");
    EXPECT_GT(diagnostic.line, 0) << diagnostic.message;
  }
}

// Sizes are told apart by how they fail: a finite value beyond the limit is clamped, as 1e9 to
// 1e6, a negative one is called negative, and NaN or 1e400, which overflows a double, is a bad
// number. The lambda at the end takes the test name from the case.
INSTANTIATE_TEST_SUITE_P(
    DocumentParser, BadInputCases,
    ::testing::Values(
        BadCase{"UnknownElement", R"svg(<blink><rect/></blink>)svg", "unknown element <blink> skipped"},
        BadCase{"UnsupportedElement", R"svg(<clipPath id="c"/>)svg", "unknown element <clipPath>"},
        BadCase{"BadPath", R"svg(<path id="p" d="M0 0 L10 10 L20"/>)svg", "path data: missing a number after 'L'"},
        BadCase{"MissingSymbol", R"svg(<use href="#Nowhere"/>)svg", "missing symbol 'Nowhere'"},
        BadCase{"UseWithoutHref", R"svg(<use/>)svg", "<use> without href"},
        BadCase{"ExternalUse", R"svg(<use href="other.svg#x"/>)svg", "only symbols of this document"},
        BadCase{"CyclicUses",
                R"svg(<symbol id="A"><use href="#B"/></symbol><symbol id="B"><g><use href="#A"/></g></symbol><use href="#A"/>)svg",
                "cyclic use of symbol 'A' inside symbol 'B'"},
        BadCase{"SelfUse", R"svg(<symbol id="Self"><use href="#Self"/></symbol>)svg", "cyclic use of symbol 'Self'"},
        BadCase{"NegativeWidth", R"svg(<rect width="-5" height="3"/>)svg", "negative width"},
        BadCase{"HugeWidth", R"svg(<rect width="1e9" height="3"/>)svg", "width '1e9' clamped to 1e6"},
        BadCase{"NaNRadius", R"svg(<circle r="NaN"/>)svg", "bad r 'NaN'"},
        BadCase{"InfiniteRadius", R"svg(<circle r="1e400"/>)svg", "bad r '1e400'"},
        BadCase{"NegativeRadius", R"svg(<circle r="-1"/>)svg", "negative r"},
        BadCase{"HugeRadius", R"svg(<ellipse rx="2e6" ry="1"/>)svg", "rx '2e6' clamped"},
        BadCase{"NegativeImage", R"svg(<image href="a.png" width="10" height="-1"/>)svg", "negative height"},
        BadCase{"FrameBeyondLimit", R"svg(<symbol id="T"><rect tv:frames="1-20000"/></symbol>)svg", "beyond 10000"},
        BadCase{"FrameZero", R"svg(<symbol id="T"><g tv:frame="0"/></symbol>)svg", "below 1"},
        BadCase{"FrameNotANumber", R"svg(<symbol id="T"><rect tv:frames="two"/></symbol>)svg", "bad frame number 'two'"},
        BadCase{"FramesBackwards", R"svg(<symbol id="T"><rect tv:frames="4-2"/></symbol>)svg", "runs backwards"},
        BadCase{"FramesOutsideATimeline", R"svg(<g><rect tv:frames="2"/></g>)svg", "tv:frames ignored"},
        BadCase{"BadColour", R"svg(<rect fill="#12" width="1" height="1"/>)svg", "bad value '#12' for fill"},
        BadCase{"MissingGradient", R"svg(<rect fill="url(#none)" width="1" height="1"/>)svg", "missing gradient"},
        BadCase{"BadTransform", R"svg(<g transform="rotate(1,2)"/>)svg", "bad transform 'rotate(1,2)'"},
        BadCase{"NegativeStrokeWidth", R"svg(<path stroke-width="-2" d="M0 0"/>)svg", "negative stroke-width"},
        BadCase{"BadOpacity", R"svg(<g opacity="half"/>)svg", "bad value 'half' for opacity"},
        BadCase{"DuplicateSymbol", R"svg(<symbol id="D"/><symbol id="D"/>)svg", "symbol id 'D' defined again"},
        BadCase{"SymbolWithoutId", R"svg(<symbol/>)svg", "<symbol> without an id"},
        BadCase{"GradientCycle", R"svg(<linearGradient id="g1" href="#g2"/><linearGradient id="g2" href="#g1"/>)svg",
                "refers back to itself"},
        BadCase{"GradientMissingHref", R"svg(<linearGradient id="g3" href="#g4"/>)svg", "missing gradient '#g4'"},
        BadCase{"BadStop", R"svg(<linearGradient id="g5"><stop offset="x" stop-color="nope"/></linearGradient>)svg",
                "bad stop offset 'x'"},
        BadCase{"HugeArc", R"svg(<path d="M0 0 A1e7 1 0 0 1 10 0"/>)svg", "arc radius beyond 1e6"},
        BadCase{"OddPoints", R"svg(<polygon points="0 0 10 10 20"/>)svg", "bad points"},
        BadCase{"BadCoordinate", R"svg(<rect x="left" width="1" height="1"/>)svg", "bad x 'left'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(BadInput, ABadPathKeepsTheCommandsBeforeTheError) {
  auto document = parseBody(R"svg(<path id="p" d="M0 0 L10 10 L20"/>)svg");
  // M0 0 and L10 10 remain; L20 lacks its second number and is dropped whole.
  EXPECT_EQ(find(document, "p")->path.size(), 2u);
}

TEST_F(BadInput, ACycleBreaksOnlyTheUseThatClosesIt) {
  auto document = parseBody(R"svg(<symbol id="A"><use id="toB" href="#B"/></symbol>
<symbol id="B"><use id="toA" href="#A"/><use id="toC" href="#C"/></symbol>
<symbol id="C"/>
<use id="root" href="#A"/>)svg");
  EXPECT_FALSE(find(document, "root")->broken);
  EXPECT_FALSE(find(document, "toB")->broken);
  EXPECT_TRUE(find(document, "toA")->broken);
  EXPECT_FALSE(find(document, "toC")->broken);
  EXPECT_TRUE(hasDiagnostic(document, 3, "cyclic use of symbol 'A'"));
}

TEST_F(BadInput, AMissingSymbolMarksTheUseBroken) {
  auto document = parseBody(R"svg(<use id="u" href="#Nowhere"/>)svg");
  EXPECT_TRUE(find(document, "u")->broken);
}

TEST_F(BadInput, AbsurdSizesAreDroppedOrClamped) {
  auto document = parseBody(R"svg(<rect id="neg" width="-5" height="3"/>
<rect id="huge" width="1e9" height="3"/>
<symbol id="T"><rect id="late" tv:frames="9000-20000" width="1" height="1"/></symbol>
<path id="wide" stroke-width="5e7" d="M0 0"/>)svg");
  // A negative size drops the whole rect, while a size that is too large keeps it at the limit.
  EXPECT_EQ(find(document, "neg"), nullptr);
  EXPECT_DOUBLE_EQ(find(document, "huge")->primitive.box.width, 1e6);
  EXPECT_EQ(find(document, "late")->lastFrame, 10000);
  // The symbol's length follows the clamped last frame, not the 20000 in the text.
  EXPECT_EQ(document.findSymbol("T")->totalFrames, 10000);
  EXPECT_DOUBLE_EQ(find(document, "wide")->style.strokeWidth, 1e6);
}

TEST_F(BadInput, MalformedXmlReportsItsLineAndKeepsWhatCameBefore) {
  auto document = parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<symbol id="A"><rect width="1" height="1"/></symbol>
<rect id="r" width="10" height="10"/>
<g id="open">
  <rect width="1" height="1"></g>
<rect id="lost"/>
</svg>)svg",
                                "broken.svg");
  EXPECT_TRUE(hasDiagnostic(document, 5, "XML error"));
  EXPECT_NE(document.findSymbol("A"), nullptr);
  EXPECT_NE(find(document, "r"), nullptr);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(document.diagnostics.front().toString().rfind("broken.svg:5: XML error", 0), 0u)
      << document.diagnostics.front().toString();
}

TEST_F(BadInput, EveryDiagnosticIsReportedAsOneLine) {
  auto document = parseBody(R"svg(<blink/>
<path d="M0 0 L"/>
<use href="#Nowhere"/>)svg");
  ASSERT_EQ(document.diagnostics.size(), 3u);
  std::vector<std::string> expected;
  for (auto& diagnostic : document.diagnostics) expected.push_back(diagnostic.toString());
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(reported[0], "page.svg:2: unknown element <blink> skipped");
}

TEST_F(BadInput, DeepNestingIsCutOffWithoutExhaustingTheStack) {
  std::string body;
  constexpr int kLevels = 100000;
  for (int i = 0; i < kLevels; ++i) body += "<g>";
  body += R"svg(<symbol id="Deep"/>)svg";
  for (int i = 0; i < kLevels; ++i) body += "</g>";
  body += "\n" R"svg(<rect id="after" width="1" height="1"/>)svg";
  auto document = parseBody(body);
  EXPECT_TRUE(hasDiagnostic(document, 2, "nested deeper than"));
  EXPECT_NE(find(document.root.children, "after"), nullptr);
}

TEST_F(BadInput, DeepTspansAreCutOff) {
  std::string body = R"svg(<text id="t">a)svg";
  for (int i = 0; i < 1000; ++i) body += "<tspan>b";
  for (int i = 0; i < 1000; ++i) body += "</tspan>";
  body += "</text>";
  auto document = parseBody(body);
  EXPECT_TRUE(hasDiagnostic(document, 2, "tspans nested deeper"));
  // Text in nested tspans is joined into the text element, one b for each level. Comparing just
  // the start leaves the exact cut-off depth open.
  EXPECT_EQ(find(document, "t")->text.substr(0, 3), "abb");
}

TEST_F(BadInput, ExponentialUsesAreCutOff) {
  // Each level places the next ten times: 10^9 elements if expanded in full.
  std::string body;
  for (int level = 0; level < 9; ++level) {
    body += "<symbol id=\"L" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) body += "<use href=\"#L" + std::to_string(level + 1) + "\"/>";
    body += "</symbol>\n";
  }
  body += R"svg(<symbol id="L9"><rect width="1" height="1"/></symbol>)svg" "\n" R"svg(<use id="top" href="#L0"/>)svg";
  auto document = parseBody(body);
  bool cut = false;
  for (auto& diagnostic : document.diagnostics) cut |= diagnostic.message.find("would create more than") != std::string::npos;
  EXPECT_TRUE(cut);

  // Expanding whatever is not broken stays within bounds.
  std::function<std::size_t(const std::vector<Element>&)> expand = [&](const std::vector<Element>& elements) {
    // Each element counts as 1 plus its children, and a use that is not broken adds its symbol's
    // content again each time. The flag is tested before findSymbol is dereferenced, as a broken
    // use may name a symbol that does not exist.
    std::size_t count = 0;
    for (auto& element : elements) {
      ++count;
      count += expand(element.children);
      if (element.kind == Element::Kind::Use && !element.broken) count += expand(document.findSymbol(element.href)->children);
    }
    return count;
  };
  EXPECT_LE(expand(document.root.children), 250001u);
}

TEST_F(BadInput, ARootThatIsNotSvgGivesAnEmptyDocument) {
  auto document = parseDocument("<html>\n<body/></html>", "x.svg");
  EXPECT_TRUE(hasDiagnostic(document, 1, "not <svg>"));
  EXPECT_TRUE(document.root.children.empty());
}

TEST_F(BadInput, EmptyInputIsAnXmlError) {
  auto document = parseDocument("", "empty.svg");
  // A single diagnostic is expected, so the lack of an svg root must not be reported on top of the
  // XML error.
  ASSERT_EQ(document.diagnostics.size(), 1u);
  EXPECT_EQ(document.diagnostics[0].file, "empty.svg");
  EXPECT_NE(document.diagnostics[0].message.find("XML error"), std::string::npos);
}

TEST_F(BadInput, BinaryGarbageDoesNotCrash) {
  std::string bytes;
  // 7919 is 239 modulo 256, an odd number, so every 256 steps pass through all byte values and the
  // 4096 bytes hold each one 16 times. The input is the same on every run.
  for (int i = 0; i < 4096; ++i) bytes += char((i * 7919) & 0xFF);
  auto document = parseDocument(bytes, "garbage.svg");
  EXPECT_FALSE(document.diagnostics.empty());
}

using DocumentBudget = testing::DocumentFixture;

// The levels that building the content would nest, through every use that is not broken.
int expandedDepth(const Document& document, const std::vector<Element>& elements) {
  // An empty list is 0 levels deep and a leaf is 1. A use is a level of its own with the symbol's
  // content below it. The recursion relies on the parser having broken every cycle.
  int deepest = 0;
  for (auto& element : elements) {
    int below = expandedDepth(document, element.children);
    if (element.kind == Element::Kind::Use && !element.broken) {
      below = std::max(below, expandedDepth(document, document.findSymbol(element.href)->children));
    }
    deepest = std::max(deepest, 1 + below);
  }
  return deepest;
}

// A chain of symbols, each placing the next; the last draws a rect.
std::string useChain(int length) {
  std::string body;
  for (int i = 0; i < length; ++i) {
    // C0 places C1 and so on, so each reference points forward to a symbol that is defined later.
    body += "<symbol id=\"C" + std::to_string(i) + "\"><use href=\"#C" + std::to_string(i + 1) + "\"/></symbol>";
  }
  body += "<symbol id=\"C" + std::to_string(length) + "\"><rect width=\"1\" height=\"1\"/></symbol>\n";
  return body + R"svg(<use id="top" href="#C0"/>)svg";
}

TEST_F(DocumentBudget, AChainOfUsesIsCutAtTheNestingLimitAndAShortOneStaysWhole) {
  auto shortChain = parseBody(useChain(50));
  // gtest evaluates the streamed front() only when the check fails, which is when the list has an
  // entry.
  EXPECT_TRUE(shortChain.diagnostics.empty()) << shortChain.diagnostics.front().toString();
  // top is 1 level, the uses in C0 to C49 add 50, and the rect in C50 makes 52.
  EXPECT_EQ(expandedDepth(shortChain, shortChain.root.children), 52);

  // Uncut, this chain would be 15002 levels deep.
  auto longChain = parseBody(useChain(15000));
  bool cut = false;
  for (auto& diagnostic : longChain.diagnostics) cut |= diagnostic.message.find("nest more than 128 levels") != std::string::npos;
  EXPECT_TRUE(cut);
  EXPECT_LE(expandedDepth(longChain, longChain.root.children), DocumentParser::kMaxNestingDepth);
}

TEST_F(DocumentBudget, NestedGroupsCountTowardsTheNestingLimit) {
  std::string groups;
  for (int i = 0; i < 60; ++i) groups += "<g>";
  std::string closing;
  for (int i = 0; i < 60; ++i) closing += "</g>";
  // Each symbol is 61 levels deep on its own: B placing C is 122 deep, A placing B would be 183.
  auto document = parseBody("<symbol id=\"A\">" + groups + "<use id=\"toB\" href=\"#B\"/>" + closing + "</symbol>" +
                            "<symbol id=\"B\">" + groups + "<use id=\"toC\" href=\"#C\"/>" + closing + "</symbol>" +
                            "<symbol id=\"C\">" + groups + "<rect/>" + closing + "</symbol>\n<use href=\"#A\"/>");
  // The use that would pass the limit is broken, not the one further down that still fits. Placing
  // A from the root then gives 1 + 61 = 62 levels.
  EXPECT_TRUE(find(document, "toB")->broken);
  EXPECT_FALSE(find(document, "toC")->broken);
  EXPECT_LE(expandedDepth(document, document.root.children), DocumentParser::kMaxNestingDepth);
}

TEST_F(DocumentBudget, OverlongPathsPointListsAndGradientsKeepTheirFirstPartAndSaySo) {
  std::string d = "M0 0";
  std::string points;
  // With its M the path has 501 commands too many, and the polyline 500 points too many; both are
  // held to kMaxPathCommands.
  for (std::size_t i = 0; i < kMaxPathCommands + 500; ++i) {
    d += " L1 1";
    points += "1 1 ";
  }
  std::string stops;
  for (std::size_t i = 0; i < DocumentParser::kMaxGradientStops + 10; ++i) stops += "<stop offset=\"0.5\"/>";
  auto document = parseBody("<path id=\"p\" d=\"" + d + "\"/>\n<polyline id=\"l\" points=\"" + points +
                            "\"/>\n<linearGradient id=\"g\">" + stops + "</linearGradient>");
  EXPECT_EQ(find(document, "p")->path.size(), kMaxPathCommands);
  // The messages spell the limits out as numbers, so a changed constant needs a changed text here
  // too.
  EXPECT_TRUE(hasDiagnostic(document, 2, "more than 100000 commands"));
  EXPECT_EQ(find(document, "l")->primitive.points.size(), kMaxPathCommands);
  EXPECT_TRUE(hasDiagnostic(document, 3, "more than 100000 points"));
  EXPECT_EQ(document.findGradient("g")->stops.size(), DocumentParser::kMaxGradientStops);
  EXPECT_TRUE(hasDiagnostic(document, 4, "more than 256 stops"));
}

TEST_F(DocumentBudget, UsesThatWouldDrawTooManyPathCommandsAreCutOff) {
  std::string d = "M0 0";
  // With the M this makes 100000 commands, the most a single path may keep, so the path is not
  // shortened. Twenty uses would draw 2000000; ten of them fill the 1000000 exactly and the other
  // ten are marked broken.
  for (int i = 0; i < 99999; ++i) d += " L1 1";
  std::string uses;
  for (int i = 0; i < 20; ++i) uses += "<use href=\"#Big\"/>";
  auto document = parseBody("<symbol id=\"Big\"><path d=\"" + d + "\"/></symbol>\n" + uses);
  std::size_t drawn = 0, broken = 0;
  for (auto& use : document.root.children) {
    if (use.broken) ++broken;
    else drawn += document.findSymbol("Big")->children[0].path.size();
  }
  EXPECT_EQ(broken, 10u);
  EXPECT_LE(drawn, DocumentParser::kMaxExpandedPathCommands);
  EXPECT_TRUE(hasDiagnostic(document, 3, "would draw more than 1000000 path commands"));
}

}  // namespace
}  // namespace platform::doc
