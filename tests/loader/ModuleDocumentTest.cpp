/*
 * Parses SVG text held in memory, builds a ModuleDocument from it and inspects the tree that
 * createRoot() returns. Symbols become kinds in a class space, uses place instances of them, and
 * numbered groups become the frames of a timeline. The application's class space is global, so the
 * fixture resets it around each test and defines the classes before building the documents that
 * name them. A faulty part is expected to be left out while the rest of the page still builds,
 * whereas a refused root class gives no root.
 */
#include "platform/loader/ModuleDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <typeinfo>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/doc/DocumentParser.h"
#include "platform/loader/DocumentAware.h"
#include "platform/base/Diagnostics.h"
#include "platform/text/TextField.h"

using namespace platform;
using namespace platform::loader;

namespace {

// A clip class that remembers what the document told it.
class Marker : public TimelineClip, public DocumentAware {
 public:
  // The settings come from the symbol and the name from the element that places it, in two
  // separate attribute sets. For a group written in place, the first set is expected to hold the
  // group's own settings. The values are copied into strings so that tests can read them after the
  // build.
  void documentAttributes(const doc::Attributes& symbol, const doc::Attributes& element) override {
    component = std::string(symbol.get("component"));
    params = std::string(symbol.get("params"));
    placedName = std::string(element.get("name"));
  }
  std::string component, params, placedName;
};

// Derives from Object alone and so is no display object. Its name can be found, but
// createDisplayObject() must throw std::invalid_argument, unlike the ClassNotFoundError for an
// unknown name.
class Plain : public Object {};

// A root class that remembers which files it was told of, and how many frames it had by then.
class FileAwareRoot : public TimelineClip, public DocumentAware {
 public:
  void documentAttributes(const doc::Attributes&, const doc::Attributes&) override {}
  void documentFile(const std::filesystem::path& file) override {
    files.push_back(file);
    // Counted during the call, because a look at the finished root could not show whether the
    // frames were there in time.
    framesWhenTold = totalFrames();
  }
  std::vector<std::filesystem::path> files;
  int framesWhenTold = 0;
};

// The two numbered groups at the top level give the page two frames, while the uses outside them
// stand on both. "#Missing" names no symbol, so tests that build this page also cover a use
// without a target. The id test.Artful equals the name of a class defined in SetUp, which links
// that drawing to the class.
const char* kDocument = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768">
  <symbol id="Dot"><circle cx="10" cy="10" r="10" fill="#4F9BDB"/></symbol>
  <symbol id="PHButton" tv:class="test.Marker" tv:component="tavrin.Button" tv:params='{"speed": 2}'>
    <rect width="58" height="58" fill="red"/>
  </symbol>
  <symbol id="Two">
    <g tv:frame="1"><use href="#Dot" tv:name="first"/></g>
    <g tv:frame="2"><use href="#Dot" tv:name="second" x="100"/></g>
  </symbol>
  <symbol id="test.Artful"><rect width="10" height="10" fill="blue"/><rect y="20" width="10" height="10" fill="green"/></symbol>
  <use href="#Two" tv:name="two" x="5" y="6"/>
  <use href="#PHButton" tv:name="ph" transform="translate(40 655) scale(2)"/>
  <use href="#Missing"/>
  <g tv:frame="1"><rect width="10" height="10" tv:name="onlyOne"/></g>
  <g tv:frame="2"><rect width="10" height="10" tv:name="onlyTwo"/></g>
</svg>)svg";

class ModuleDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassSpace::resetForTests();
    app = ClassSpace::application();
    app->define<Marker>("test.Marker");
    app->define<TimelineClip>("test.Artful");
    app->define<Plain>("test.Plain");
    // With nullptr for the space, the module gets a space of its own below the application's, so
    // its symbols do not become application kinds.
    module = ModuleDocument::build(doc::parseDocument(kDocument, "test.svg"), nullptr);
  }
  void TearDown() override {
    module.reset();
    ClassSpace::resetForTests();
  }
  std::shared_ptr<ClassSpace> app;
  std::shared_ptr<ModuleDocument> module;
};

}  // namespace

TEST_F(ModuleDocumentTest, RootIsATimelineOfItsFramesWithPlacedInstances) {
  auto root = std::dynamic_pointer_cast<TimelineClip>(module->createRoot());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->totalFrames(), 2);
  auto two = std::dynamic_pointer_cast<TimelineClip>(root->getChildByName("two"));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->x(), 5);
  EXPECT_EQ(two->y(), 6);
  EXPECT_TRUE(root->getChildByName("onlyOne"));
  EXPECT_FALSE(root->getChildByName("onlyTwo"));
  // Changing the frame swaps the children of the numbered groups. The pointer in two was taken
  // before the change, so the last comparison shows that the same instance stays and is not made
  // anew.
  root->gotoAndStop(2);
  EXPECT_FALSE(root->getChildByName("onlyOne"));
  EXPECT_TRUE(root->getChildByName("onlyTwo"));
  EXPECT_EQ(root->getChildByName("two"), two);  // lives on every frame
}

TEST_F(ModuleDocumentTest, RootIsToldItsDocumentFileOnceItHasItsFrames) {
  app->define<FileAwareRoot>("test.FileAwareRoot");
  std::string text = kDocument;
  // The first "<svg " opens the root element, so the class lands on the root. The tv prefix may
  // stand before its xmlns declaration because both are in the same tag.
  text.replace(text.find("<svg "), 5, "<svg tv:class=\"test.FileAwareRoot\" ");
  // The file need not exist, since the text is already in memory. Braces and spaces in the path
  // must come through unchanged.
  auto document = ModuleDocument::build(doc::parseDocument(text, "/app/externalSWF/{Unit 1}/Activity 2/root.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<FileAwareRoot>(document->createRoot());
  ASSERT_TRUE(root);
  ASSERT_EQ(root->files.size(), 1u);
  EXPECT_EQ(root->files[0], std::filesystem::path("/app/externalSWF/{Unit 1}/Activity 2/root.svg"));
  EXPECT_EQ(root->framesWhenTold, 2);
}

TEST_F(ModuleDocumentTest, SymbolsAreKindsOfTheModuleSpaceBelowTheApplication) {
  EXPECT_TRUE(module->space()->find("Dot"));
  EXPECT_FALSE(app->find("Dot"));
  auto dot = std::dynamic_pointer_cast<DisplayObject>(module->space()->create("Dot"));
  ASSERT_TRUE(dot);
  // The circle has a radius of 10, so it is 20 wide when measured in its own coordinates.
  EXPECT_EQ(dot->getBounds(dot.get()).width, 20);
  // No C++ class is defined for Dot, so the space has to be asked whether the object is of that
  // kind.
  EXPECT_TRUE(module->space()->isA(*dot, "Dot"));
}

TEST_F(ModuleDocumentTest, ClassedSymbolIsCreatedAsItsClassAndReadsItsAttributes) {
  auto root = std::dynamic_pointer_cast<TimelineClip>(module->createRoot());
  auto ph = std::dynamic_pointer_cast<Marker>(root->getChildByName("ph"));
  ASSERT_TRUE(ph);
  EXPECT_EQ(ph->component, "tavrin.Button");
  EXPECT_EQ(ph->params, R"({"speed": 2})");
  EXPECT_EQ(ph->placedName, "ph");
  // In translate(40 655) scale(2) the scale acts first, so the position stays (40, 655). The other
  // order would give (80, 1310).
  EXPECT_DOUBLE_EQ(ph->x(), 40);
  EXPECT_DOUBLE_EQ(ph->y(), 655);
  EXPECT_DOUBLE_EQ(ph->scaleX(), 2);
  EXPECT_EQ(ph->numChildren(), 1);
}

// A group with a class of its own is a kind written in place: it reads its settings as the same
// settings on a symbol are read, so a placeholder or a props clip may be drawn either way.
TEST_F(ModuleDocumentTest, ClassedGroupReadsItsSettingsAsASymbolDoes) {
  const char* text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768">
    <g tv:class="test.Marker" tv:name="inline" tv:component="tavrin.Button" tv:params='{"speed": 2}' transform="translate(40 655)">
      <rect width="58" height="58" fill="red"/>
    </g>
  </svg>)svg";
  auto m = ModuleDocument::build(doc::parseDocument(text, "inline.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<TimelineClip>(m->createRoot());
  ASSERT_TRUE(root);
  auto inlineMarker = std::dynamic_pointer_cast<Marker>(root->getChildByName("inline"));
  ASSERT_TRUE(inlineMarker);
  // Takes the marker placed by the fixture's document, whose symbol has the same component and
  // params as the group above. The temporary root is released after this statement, while placed
  // keeps the marker itself alive.
  auto placed = std::dynamic_pointer_cast<Marker>(std::dynamic_pointer_cast<TimelineClip>(module->createRoot())->getChildByName("ph"));
  ASSERT_TRUE(placed);
  EXPECT_EQ(inlineMarker->component, placed->component);
  EXPECT_EQ(inlineMarker->params, placed->params);
  EXPECT_DOUBLE_EQ(inlineMarker->x(), 40);
  EXPECT_EQ(inlineMarker->numChildren(), 1);
}

TEST_F(ModuleDocumentTest, ClassCreatedByNameGetsItsLinkedArtwork) {
  // The application's space knows test.Artful only as a TimelineClip. The two children come from
  // the two rectangles of the symbol with that id in the fixture's module.
  auto made = std::dynamic_pointer_cast<TimelineClip>(createDisplayObject(*app, "test.Artful"));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->numChildren(), 2);
  EXPECT_THROW(createDisplayObject(*app, "test.Nothing"), ClassNotFoundError);
  EXPECT_THROW(createDisplayObject(*app, "test.Plain"), std::invalid_argument);
}

TEST_F(ModuleDocumentTest, MissingClassLeavesTheRestOfThePage) {
  ClassSpace::resetForTests();  // test.Marker is gone now
  // Builds the page again, because the fixture's module was made while test.Marker was still
  // defined.
  auto m = ModuleDocument::build(doc::parseDocument(kDocument, "test.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<TimelineClip>(m->createRoot());
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->getChildByName("ph"));
  EXPECT_TRUE(root->getChildByName("two"));
}

TEST_F(ModuleDocumentTest, ModuleLivesWhileItsInstancesDo) {
  // A weak pointer watches the module without keeping it alive. Once the fixture's reference is
  // dropped, the root alone must hold it, and releasing the root must free it, so the two may not
  // own each other in a cycle.
  std::weak_ptr<ModuleDocument> watch = module;
  auto root = module->createRoot();
  module.reset();
  EXPECT_FALSE(watch.expired());
  root.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(ModuleDocumentTest, TextElementsBecomeFieldsWithTheirBaselineAtThePosition) {
  const char* text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768">
    <text x="100" y="200" font-size="30" fill="#4F9BDB" tv:name="unit" tv:type="dynamic">Ενότητα 1</text>
    <g transform="translate(50 0)"><text x="0" y="100" font-size="20" tv:name="moved">A</text></g>
  </svg>)svg";
  auto m = ModuleDocument::build(doc::parseDocument(text, "text.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<Container>(m->createRoot());
  auto field = std::dynamic_pointer_cast<TextField>(root->getChildByName("unit"));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "Ενότητα 1");
  // Seven Greek letters, a space and a digit make 9 characters, although each of the letters takes
  // two bytes in UTF-8.
  EXPECT_EQ(field->length(), 9);
  EXPECT_EQ(field->type(), TextFieldType::Dynamic);
  // The text sits 2 inside the edges of its field. The baseline is therefore y + 2 + ascent, and
  // the field's x is 100 - 2 = 98.
  double baseline = field->y() + 2 + field->getLineMetrics(0).ascent;
  EXPECT_NEAR(baseline, 200, 0.5);
  EXPECT_NEAR(field->x(), 98, 0.5);
}

TEST_F(ModuleDocumentTest, ImagesOutsideTheDocumentFolderAreRefused) {
  const char* text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
    <image href="../secret.png" width="10" height="10"/>
    <image href="/etc/passwd" width="10" height="10"/>
  </svg>)svg";
  std::vector<std::string> lines;
  setReporter([&](std::string_view line) { lines.emplace_back(line); });
  auto m = ModuleDocument::build(doc::parseDocument(text, "images.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<Container>(m->createRoot());
  // The reporter refers to the local lines, so it must be removed before the test returns. Doing
  // so ahead of the first ASSERT matters, as a failed ASSERT leaves the function at once.
  setReporter(nullptr);
  // Both elements keep their place in the tree; what is refused is the picture. The loop is not
  // turned here, so the reports must come from building the page or its root.
  ASSERT_EQ(root->numChildren(), 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("images.svg:2: the image \"../secret.png\""), std::string::npos);
}

namespace {

// One faulty page: body is placed on the second line of the document, and message is what the
// report must say right after the file name and line.
struct ClassFault {
  const char* name;
  const char* body;
  const char* message;
};

// Lets GoogleTest print a case by its name; without it the struct would be shown as raw bytes
// holding pointer values.
std::ostream& operator<<(std::ostream& out, const ClassFault& fault) { return out << fault.name; }

class ClassNamingAKind : public ModuleDocumentTest, public ::testing::WithParamInterface<ClassFault> {};

}  // namespace

// Each would create its symbols inside themselves without end.
TEST_P(ClassNamingAKind, IsReportedWithItsLineAndLeavesTheRestOfThePage) {
  std::vector<std::string> lines;
  setReporter([&](std::string_view line) { lines.emplace_back(line); });
  // Both documents define their kinds in the application's space, as kept modules do.
  auto other = ModuleDocument::build(
      doc::parseDocument(R"svg(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="Other"/></svg>)svg", "other.svg"), app);
  std::string text = std::string(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module">)svg") +
                     "\n" + GetParam().body + "\n" + R"svg(<rect width="1" height="1" tv:name="after"/></svg>)svg";
  auto m = ModuleDocument::build(doc::parseDocument(text, "kinds.svg"), app);
  auto root = std::dynamic_pointer_cast<Container>(m->createRoot());
  setReporter(nullptr);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->getChildByName("after"));
  EXPECT_FALSE(root->getChildByName("placed"));
  bool reported = false;
  // Searching backwards from position 0 can match only at the start of the line. The results are
  // gathered over all lines because the expected report need not be the first.
  for (const auto& line : lines) reported |= line.rfind(std::string("kinds.svg:2: ") + GetParam().message, 0) == 0;
  EXPECT_TRUE(reported) << (lines.empty() ? std::string("nothing reported") : lines.front());
}

// In each case tv:class names a kind drawn in a document where a defined class is needed: the
// symbol itself, two symbols naming each other, another symbol named at the use, and Other from
// the second document built in the test. In the cycle, the expected report names B, the class that
// A asks for.
INSTANTIATE_TEST_SUITE_P(
    ModuleDocument, ClassNamingAKind,
    ::testing::Values(
        ClassFault{"ItsOwnSymbol", R"svg(<symbol id="A" tv:class="A"/><use href="#A" tv:name="placed"/>)svg",
                   "\"A\" is a kind drawn in a document"},
        ClassFault{"ACycleOfSymbols",
                   R"svg(<symbol id="A" tv:class="B"/><symbol id="B" tv:class="A"/><use href="#A" tv:name="placed"/>)svg",
                   "\"B\" is a kind drawn in a document"},
        ClassFault{"AnotherSymbolAtTheUse",
                   R"svg(<symbol id="A"><rect width="1" height="1"/></symbol><symbol id="B"/><use href="#B" tv:class="A" tv:name="placed"/>)svg",
                   "\"A\" is a kind drawn in a document"},
        ClassFault{"AKindOfAnotherDocument", R"svg(<symbol id="B"/><use href="#B" tv:class="Other" tv:name="placed"/>)svg",
                   "\"Other\" is a kind drawn in a document"}),
    [](const ::testing::TestParamInfo<ClassFault>& info) { return std::string(info.param.name); });

TEST_F(ModuleDocumentTest, ClassRulesLeaveOutWhatTheyDoNotAllowAndReportIt) {
  // The class does exist, so its refusal must come from the rules and not from a failed lookup.
  app->define<TimelineClip>("test.Shell");
  const char* text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module">
  <symbol id="PH" tv:class="test.Marker"/>
  <symbol id="Box"><rect width="1" height="1"/></symbol>
  <use href="#PH" tv:name="allowed"/>
  <use href="#Box" tv:class="test.Shell" tv:name="refused"/>
  <g tv:class="test.Shell" tv:name="group"><rect width="1" height="1"/></g>
</svg>)svg";
  std::vector<std::string> lines;
  setReporter([&](std::string_view line) { lines.emplace_back(line); });
  // The second list lets test.Marker be placed. test.Shell is in neither list, so it is refused
  // both as a placed class and as a root.
  ClassRules rules{{"test.FileAwareRoot"}, {"test.Marker"}};
  auto m = ModuleDocument::build(doc::parseDocument(text, "rules.svg"), nullptr, rules);
  auto root = std::dynamic_pointer_cast<Container>(m->createRoot());
  // "<svg" is 4 characters long, so replacing nothing at position 4 inserts the class into the
  // root's own tag.
  std::string shellRoot = std::string(text).replace(4, 0, " tv:class=\"test.Shell\"");
  auto refusedRoot = ModuleDocument::build(doc::parseDocument(shellRoot, "shell.svg"), nullptr, rules)->createRoot();
  setReporter(nullptr);
  ASSERT_TRUE(root);
  EXPECT_TRUE(std::dynamic_pointer_cast<Marker>(root->getChildByName("allowed")));
  EXPECT_FALSE(root->getChildByName("refused"));
  // A refused group keeps its drawing as a plain group.
  auto group = root->getChildByName("group");
  ASSERT_TRUE(group);
  // typeid asks for the exact type. A cast to Container would also accept a TimelineClip, which is
  // what test.Shell makes.
  EXPECT_EQ(typeid(*group), typeid(Container));
  EXPECT_FALSE(refusedRoot);
  EXPECT_EQ(lines, (std::vector<std::string>{"rules.svg:5: the class \"test.Shell\" cannot be placed in a module",
                                             "rules.svg:6: the class \"test.Shell\" cannot be placed in a module",
                                             "shell.svg:1: the class \"test.Shell\" cannot be a module's root"}));
}

TEST_F(ModuleDocumentTest, ArtworkLinkedWithoutRulesStillBuildsItsClassedParts) {
  const char* text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module">
  <symbol id="test.Keyboard"><use href="#Key" tv:class="test.Marker" tv:name="key"/></symbol>
  <symbol id="Key"><rect width="5" height="5"/></symbol>
</svg>)svg";
  app->define<TimelineClip>("test.Keyboard");
  // Built in the application's space and without rules, so test.Marker may be placed though no
  // list names it. "#Key" is used before its symbol appears, so lookup must not depend on the
  // order in the file.
  auto artwork = ModuleDocument::build(doc::parseDocument(text, "library.svg"), app);
  // Only the class name is given here; the key inside must come from the linked symbol.
  auto keyboard = std::dynamic_pointer_cast<Container>(createDisplayObject(*app, "test.Keyboard"));
  ASSERT_TRUE(keyboard);
  EXPECT_TRUE(std::dynamic_pointer_cast<Marker>(keyboard->getChildByName("key")));
}

TEST_F(ModuleDocumentTest, AChainOfThousandsOfUsesBuildsWithoutExhaustingTheStack) {
  std::string text = R"svg(<svg xmlns="http://www.w3.org/2000/svg">)svg";
  // Symbol C0 uses C1, C1 uses C2, and so on to C15000, which holds the rectangle. The elements
  // themselves are nested only a few levels deep, so the depth arises when the uses are followed,
  // not when the text is parsed.
  constexpr int kLength = 15000;
  for (int i = 0; i < kLength; ++i) {
    text += "<symbol id=\"C" + std::to_string(i) + "\"><use href=\"#C" + std::to_string(i + 1) + "\"/></symbol>";
  }
  text += "<symbol id=\"C" + std::to_string(kLength) + "\"><rect width=\"1\" height=\"1\"/></symbol>";
  text += R"svg(<use href="#C0" tv:name="top" xmlns:tv="urn:tavrin:module"/></svg>)svg";
  // Swallows whatever is reported when the chain is cut, as this test looks at the depth alone.
  setReporter([](std::string_view) {});
  auto m = ModuleDocument::build(doc::parseDocument(text, "chain.svg"), nullptr);
  auto root = std::dynamic_pointer_cast<Container>(m->createRoot());
  setReporter(nullptr);
  ASSERT_TRUE(root);
  int depth = 0;
  // Follows the first child down and counts the levels that have children. The bare pointers stay
  // valid because root keeps the whole tree alive during the walk.
  for (auto* at = root.get(); at && at->numChildren() > 0; at = dynamic_cast<Container*>(at->getChildAt(0).get())) ++depth;
  EXPECT_LE(depth, doc::DocumentParser::kMaxNestingDepth);
}
