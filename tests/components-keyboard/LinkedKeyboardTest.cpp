// The keyboard made by name with the component library's artwork: the drawing gives the keys, their
// classes, order and places, the call button, the labels and their drawn sizes, and the height.
#include <filesystem>
#include <typeindex>
#include <typeinfo>

#include "KeyboardTestSupport.h"
#include "app/display/KeyboardClasses.h"
#include "core/CoreClasses.h"
#include "core/display/DisplayComponentClasses.h"
#include "core/display/keyboard/LetterKey.h"
#include "core/display/keyboard/SimpleKey.h"
#include "core/enum/ButtonState.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin::testing {
namespace {

using gr::vop::KeyboardCallButton;
using gr::vop::KeyWithLabel;
using gr::vop::LetterKey;
using gr::vop::MultiFunctionKey;
using gr::vop::SimpleKey;

/** The keyboard's classes in a fresh application space, with or without the library's artwork. */
class LinkedKeyboardBase : public KeyboardTest {
 protected:
  // Whatever the keyboard is made from has to be in place before the last step, because
  // KeyboardTest::SetUp activates the manager, which makes the keyboard. Classes defined or
  // artwork loaded after that would come too late for it.
  void setUpClasses(bool withArtwork) {
    // Clears what an earlier test left in the shared class space, so that UnlinkedKeyboard runs
    // without artwork even after a LinkedKeyboard test.
    platform::ClassSpace::resetForTests();
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::defineDisplayComponentClasses(space);
    registerKeyboardClasses(space);
    if (withArtwork) {
      artwork = platform::loader::ModuleDocument::load(std::filesystem::path(TAVRIN_SOURCE_DIR) / "library/library.svg",
                                                       platform::ClassSpace::application());
    }
    KeyboardTest::SetUp();
  }
  // Takes things down in the reverse order: the keyboard first, then the artwork it was made with,
  // then the class space.
  void TearDown() override {
    KeyboardTest::TearDown();
    artwork.reset();
    platform::ClassSpace::resetForTests();
  }

  // Precondition: the key has a label, so its ID is 1 to 34 or 37. The cast result is not checked
  // for null.
  std::shared_ptr<platform::TextField> labelField(int id) const {
    return std::dynamic_pointer_cast<KeyWithLabel>(keyboard()->keyWithID(id))->getFirstChildOfType<platform::TextField>();
  }
  // A format without a size reads as 0, which fails a comparison instead of throwing.
  double labelSize(int id) const { return labelField(id)->defaultTextFormat().size.value_or(0); }

  std::shared_ptr<platform::loader::ModuleDocument> artwork;
};

class LinkedKeyboard : public LinkedKeyboardBase {
 protected:
  void SetUp() override { setUpClasses(true); }
};

class UnlinkedKeyboard : public LinkedKeyboardBase {
 protected:
  void SetUp() override { setUpClasses(false); }
};

// The type is the exact class of the key: it is compared with the object's typeid, so a base or
// derived class does not pass.
struct PlacedKey {
  int id;
  std::type_index type;
  double x, y, width;
};

/** Where the keys stand on the keyboard: 11 columns of 92 points, rows of 60, from 8 by 8. */
std::vector<PlacedKey> placedKeys() {
  std::vector<PlacedKey> keys;
  // Integer division gives the row and the remainder the column. Key 13 has i = 12, so column 1
  // and row 1, at 100 by 68; key 32 has i = 31, so column 9 and row 2, at 836 by 128.
  for (int i = 0; i < 32; ++i) keys.push_back({i + 1, typeid(LetterKey), 8.0 + i % 11 * 92, 8.0 + i / 11 * 60, 84});
  keys.push_back({33, typeid(MultiFunctionKey), 8, 188, 84});
  keys.push_back({34, typeid(MultiFunctionKey), 100, 188, 84});
  // Backspace fills the last column of the third row, 8 + 10 * 92 = 928, beside key 32. Its ID
  // still comes after the two keys of the row below, so IDs do not simply follow the places.
  keys.push_back({35, typeid(SimpleKey), 928, 128, 84});
  // Wide keys span whole columns less the gap of 8: space takes five, 5 * 92 - 8 = 452, and enter
  // two, 2 * 92 - 8 = 176.
  keys.push_back({36, typeid(SimpleKey), 192, 188, 452});
  keys.push_back({37, typeid(KeyWithLabel), 652, 188, 84});
  keys.push_back({38, typeid(SimpleKey), 744, 188, 176});
  return keys;
}

TEST_F(LinkedKeyboard, DrawingGivesTheKeysInLayoutOrderWithTheirClassesAndPlaces) {
  ASSERT_NE(keyboard()->classInfo(), nullptr);
  EXPECT_EQ(keyboard()->classInfo()->name(), "gr.vop.display.keyboard.VirtualKeyboard");
  ASSERT_NE(keyboard()->getChildByName("panel"), nullptr);
  ASSERT_EQ(keyboard()->keys().size(), 38u);
  for (const auto& expected : placedKeys()) {
    const auto& key = keyboard()->keys().at(static_cast<std::size_t>(expected.id - 1));
    // The reference cast throws if the object is not a Key, and typeid on the reference gives the
    // object's real class.
    auto& object = dynamic_cast<gr::vop::Key&>(*key);
    EXPECT_EQ(key->ID(), expected.id);
    EXPECT_EQ(std::type_index(typeid(object)), expected.type) << expected.id;
    EXPECT_DOUBLE_EQ(object.x(), expected.x) << expected.id;
    EXPECT_DOUBLE_EQ(object.y(), expected.y) << expected.id;
    EXPECT_NEAR(object.width(), expected.width, 4) << expected.id;
    EXPECT_EQ(object.totalFrames(), 2) << expected.id;
  }
}

TEST_F(LinkedKeyboard, KeysRestOnFrameOneWhileTheStageRuns) {
  // Keys have two frames, so one that played on its own would show frame 2 during these steps.
  showKeyboard();
  for (int frame = 0; frame < 5; ++frame) {
    now += 40;
    at(now);
    for (const auto& key : keyboard()->keys()) {
      EXPECT_EQ(dynamic_cast<gr::vop::Key&>(*key).currentFrame(), 1) << key->ID() << " after frame " << frame;
    }
  }
}

TEST_F(LinkedKeyboard, HoldsOneDrawnCallButtonThatFollowsTheShowing) {
  auto button = keyboard()->callButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parent(), keyboard().get());
  EXPECT_EQ(button->totalFrames(), 3);
  EXPECT_EQ(button->state(), gr::vop::ButtonState::UP);
  showKeyboard();
  EXPECT_EQ(button->state(), gr::vop::ButtonState::DOWN);
  EXPECT_EQ(button->currentFrame(), 2);
  // The button's place is relative to the keyboard, so the keyboard's y is added to reach stage
  // coordinates. It is read after the slide, since the keyboard moves when shown.
  tap(button->x() + 40, keyboard()->y() + button->y() + 26);
  now += 1000;
  at(now);
  EXPECT_FALSE(keyboard()->isShown());
  EXPECT_EQ(button->currentFrame(), 1);
}

TEST_F(LinkedKeyboard, DrawnLabelsShowTheLayoutOnBothLayers) {
  const auto& layout = *keyboard()->properties();
  for (int id = 1; id <= 34; ++id) {
    EXPECT_EQ(labelField(id)->name(), "label") << id;
    EXPECT_EQ(label(id), layout.defaultLabels.at(static_cast<std::size_t>(id - 1))) << id;
  }
  showKeyboard();
  tapKey(FN);
  for (int id = 1; id <= 34; ++id) {
    EXPECT_EQ(label(id), layout.alternativeLabels.at(static_cast<std::size_t>(id - 1))) << id;
  }
}

TEST_F(LinkedKeyboard, DrawnKeysTypeIntoTheFocusedTarget) {
  FakeTarget target;
  focus(target);
  // Types γ, ά, τ, α, space and a period; the backspace then takes the period off again.
  for (int id : {4, 2, 24, 1, 36, 37}) tapKey(id);
  tapKey(BACKSPACE);
  EXPECT_EQ(target.text, "γάτα ");
}

struct HeldLabel {
  int id;
  int drawnSize;
};

TEST_F(LinkedKeyboard, HeldKeyShowsFrameTwoAndItsLabelAtNinetyPercent) {
  const HeldLabel cases[] = {{1, 26}, {32, 26}, {SHIFT, 22}, {FN, 22}, {37, 30}};
  showKeyboard();
  for (const auto& c : cases) {
    auto key = std::dynamic_pointer_cast<KeyWithLabel>(keyboard()->keyWithID(c.id));
    ASSERT_NE(key, nullptr) << c.id;
    EXPECT_EQ(key->drawnFontSize(), c.drawnSize) << c.id;
    // Taken before the press to check that both frames share one text field. A second field on
    // frame 2 would not carry the text and size set on the first.
    const auto field = labelField(c.id);
    press(c.id);
    EXPECT_EQ(key->currentFrame(), 2) << c.id;
    EXPECT_EQ(labelField(c.id), field) << c.id;
    // A label drawn at 26 shrinks to 23.4 while held, one at 22 to 19.8 and one at 30 to 27.
    EXPECT_DOUBLE_EQ(labelSize(c.id), c.drawnSize * 0.9) << c.id;
    release(c.id);
    EXPECT_EQ(key->currentFrame(), 1) << c.id;
    EXPECT_DOUBLE_EQ(labelSize(c.id), c.drawnSize) << c.id;
    // The layer and case keys flip on a press: put them back.
    if (c.id == SHIFT || c.id == FN) tapKey(c.id);
  }
}

TEST_F(LinkedKeyboard, HeldKeyWithoutLabelShowsFrameTwo) {
  showKeyboard();
  for (int id : {BACKSPACE, 36, 38}) {
    auto held = key(id);
    press(id);
    EXPECT_EQ(held->currentFrame(), 2) << id;
    release(id);
    EXPECT_EQ(held->currentFrame(), 1) << id;
  }
}

TEST_F(LinkedKeyboard, RestsItsDrawnHeightAboveTheBottomWhenShown) {
  EXPECT_DOUBLE_EQ(keyboard()->drawnHeight(), 248);
  // Hidden, the keyboard starts at the stage's bottom edge, 768. Shown, it stands at 768 - 248 =
  // 520; the 248 is four rows of 60 and the margin of 8.
  EXPECT_DOUBLE_EQ(keyboard()->defaultY(), 768);
  EXPECT_DOUBLE_EQ(keyboard()->activeY(), 768 - keyboard()->drawnHeight());
  showKeyboard();
  EXPECT_DOUBLE_EQ(keyboard()->y(), keyboard()->activeY());
}

// The missing panel shows that no drawing was used, while the key count, the labels and the height
// still match the drawn keyboard. Code that relies on these works either way.
TEST_F(UnlinkedKeyboard, ClassWithoutArtworkIsDrawnInCode) {
  EXPECT_EQ(keyboard()->getChildByName("panel"), nullptr);
  ASSERT_EQ(keyboard()->keys().size(), 38u);
  EXPECT_NE(keyboard()->callButton(), nullptr);
  EXPECT_EQ(label(1), "α");
  EXPECT_DOUBLE_EQ(keyboard()->activeY(), 768 - 248);
}

}  // namespace
}  // namespace tavrin::testing
