/*
 * Checks the keyed props of the application and of a module, and the static manager through which
 * other code reaches the installed props object. The application props split into settings, which
 * refuse every write, and slots, which take values of their own kind. The module props are a clip
 * in the module's document and take their values from there. Many tests tell a key held with a
 * null value from an unknown key by the collected log lines alone, so the number of lines matters
 * as much as the value read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeBookTest.h"
#include "app/props/BrenlowProps.h"
#include "app/props/SWFProps.h"
#include "book/consts/CommonProps.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppPropsManager.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/Value.h"
#include "tests/support/PlainProps.h"

namespace runtimebook {
namespace {

using gr::vop::zerva::AppPropsManager;
using gr::vop::zerva::CommonProps;
using platform::Value;
using tavrin::BrenlowProps;
using tavrin::SWFProps;

// Builds a list value that keeps the order of the texts, for use as an expected or a written
// value.
Value texts(std::vector<std::string> items) {
  Value list = Value::list();
  for (auto& item : items) list.push(Value(item));
  return list;
}

// One key with the value it must read as.
struct KeyCase {
  const char* key;
  Value value;
  // The kind is checked apart from the value, so a color held as a signed number is noticed
  // whatever equality makes of the two.
  Value::Kind kind;
};

// GoogleTest finds this function through the namespace of its argument and names a failing case by
// its key instead of dumping the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.key; }

// Every key of the application props as it reads at start.
const KeyCase kStartValues[] = {
    {"WIDTH", Value(1024), Value::Kind::Int},
    {"HEIGHT", Value(768), Value::Kind::Int},
    {"SWF_HEIGHT", Value(768), Value::Kind::Int},
    {"FRAME_RATE", Value(24), Value::Kind::Int},
    {"COLOR", Value(std::uint32_t{0x4F9BDB}), Value::Kind::Uint},
    {"STAGE_COLOR", Value(std::uint32_t{0xFFFFFF}), Value::Kind::Uint},
    {"LIBRARY", Value("library.so"), Value::Kind::Text},
    {"EXTERNAL_SWF_FOLDER", Value("externalSWF"), Value::Kind::Text},
    {"DEFAULT_SWF_NAME", Value("root.svg"), Value::Kind::Text},
    {"HOME_MENU_PATHS",
     texts({"{Unit 1}/Activity 1", "{Unit 2}/Activity 1", "{Unit 3}/Activity 1", "{Unit 4}/Activity 1",
            "{Unit 5}/Activity 1", "{Unit 6}/Activity 1", "{Unit 7}/Activity 1", "{Unit 8}/Activity 1",
            "{Unit 9}/Activity 1"}),
     Value::Kind::List},
    {"BUTTONBAR_TYPE", Value("tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard"), Value::Kind::Text},
    {"TITLEBAR_RESOLVER_TYPE", Value("tavrin.utils.TitlebarModeResolver"), Value::Kind::Text},
    {"BUTTONBAR_SUBMENU_DISABLED", Value(false), Value::Kind::Bool},
    {"BUTTONBAR_PATHS", Value::list(), Value::Kind::List},
    {"main", Value(), Value::Kind::Null},
    {"os", Value(), Value::Kind::Null},
    {"isDesktop", Value(false), Value::Kind::Bool},
    {"hasTouchscreen", Value(false), Value::Kind::Bool},
    {"stageRef", Value(), Value::Kind::Null},
    {"pathToRoot", Value(), Value::Kind::Null},
    {"currentSWFPath", Value(), Value::Kind::Null},
};

// Runs over the whole table. The order of its entries matters: the first 14, WIDTH to
// BUTTONBAR_PATHS, are the settings and the last 7, from main on, are the slots that can be
// written.
class BrenlowPropsKey : public RuntimeBook, public ::testing::WithParamInterface<KeyCase> {};

// An unset slot such as os reads as null just as an unknown key does; the empty log is what shows
// that the key is held.
TEST_P(BrenlowPropsKey, ReadsItsStartValueInItsKindWithoutALog) {
  BrenlowProps props;
  Value value = props.getProp(GetParam().key);
  EXPECT_EQ(value.kind(), GetParam().kind);
  EXPECT_EQ(value, GetParam().value);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BrenlowPropsKey, ::testing::ValuesIn(kStartValues));

// A fixture of its own, because the cases are bound to the fixture and this test must run on the
// settings only. The slots would accept some of the writes.
class BrenlowPropsSetting : public RuntimeBook, public ::testing::WithParamInterface<KeyCase> {};

// One write is a text and one a number, so a setting is not refused for its kind alone: for WIDTH,
// 800 has the right kind and 1024 must still remain. Each write leaves one line, which makes two.
TEST_P(BrenlowPropsSetting, RefusesWritesWithALogAndKeepsItsValue) {
  BrenlowProps props;
  props.setProp(GetParam().key, Value("changed"));
  props.setProp(GetParam().key, Value(800));
  EXPECT_EQ(props.getProp(GetParam().key), GetParam().value);
  // The quotes are part of the search text, so a search for "HEIGHT" does not match a line that
  // names "SWF_HEIGHT".
  Names refused = linesWith(std::string("\"") + GetParam().key + "\"");
  ASSERT_EQ(refused.size(), 2u);
  // Searching backwards from position 0 can match at the start only, so this tests for a prefix.
  EXPECT_EQ(refused[0].rfind("[BrenlowProps] ", 0), 0u) << refused[0];
}

// The end is the start plus 14, the position of main, so BUTTONBAR_PATHS is the last case. A
// setting added to the table needs this number raised.
INSTANTIATE_TEST_SUITE_P(EverySetting, BrenlowPropsSetting,
                         ::testing::ValuesIn(std::begin(kStartValues), std::begin(kStartValues) + 14));

class BrenlowPropsMissingKey : public RuntimeBook, public ::testing::WithParamInterface<const char*> {};

// Reading an unknown key does not throw. It gives null and leaves exactly one line, which also
// shows that keys are compared with their case.
TEST_P(BrenlowPropsMissingKey, LogsTheKeyAndGivesNoValue) {
  BrenlowProps props;
  EXPECT_TRUE(props.getProp(GetParam()).isNull());
  Names logged = linesWith(std::string("\"") + GetParam() + "\"");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].rfind("[BrenlowProps] ", 0), 0u) << logged[0];
}

// Keys that CommonProps names but the application props do not hold, keys readers ask for that no
// props object declares, and keys that differ from held ones by case only.
INSTANTIATE_TEST_SUITE_P(Keys, BrenlowPropsMissingKey,
                         ::testing::Values(CommonProps::NUM_UNITS, CommonProps::AUDIO, CommonProps::HOME_DISABLED,
                                           CommonProps::KEYBOARD_ENABLED, "GAME_MENU_PATHS", "UNITS_NAMES",
                                           "currentLocale", "MAIN", "width"));

TEST_F(RuntimeBook, BrenlowPropsSlotsKeepWhatIsWrittenInTheirKind) {
  BrenlowProps props;
  auto main = std::make_shared<TestMainApplication>();
  props.setProp(CommonProps::MAIN, Value(main));
  props.setProp(CommonProps::OS, Value("iOS"));
  props.setProp(CommonProps::IS_DESKTOP, Value(true));
  // A flag slot takes the text "true" and stores it as a flag, as the read below shows.
  props.setProp(CommonProps::HAS_TOUCHSCREEN, Value("true"));
  props.setProp(CommonProps::STAGE_REF, Value(stage));
  props.setProp(CommonProps::PATH_TO_ROOT, Value("/home/child"));
  props.setProp(CommonProps::CURRENT_SWF_PATH, Value("externalSWF/root.svg"));

  // Objects are compared by pointer, so the slot must hand back the very object that was written,
  // not a copy.
  EXPECT_EQ(props.getProp("main").asObject(), main);
  EXPECT_EQ(props.getProp("os"), Value("iOS"));
  EXPECT_EQ(props.getProp("isDesktop"), Value(true));
  EXPECT_EQ(props.getProp("hasTouchscreen"), Value(true));
  EXPECT_EQ(props.getProp("stageRef").asObject(), stage);
  EXPECT_EQ(props.getProp("pathToRoot"), Value("/home/child"));
  EXPECT_EQ(props.getProp("currentSWFPath"), Value("externalSWF/root.svg"));
  EXPECT_TRUE(lines.empty()) << lines.front();

  // Null clears a slot; it is not refused as a value of another kind.
  props.setProp(CommonProps::CURRENT_SWF_PATH, Value());
  EXPECT_TRUE(props.getProp("currentSWFPath").isNull());
}

TEST_F(RuntimeBook, BrenlowPropsSlotRefusesAValueOfAnotherKindWithALog) {
  BrenlowProps props;
  props.setProp(CommonProps::HAS_TOUCHSCREEN, Value(true));
  // Only "true" and the like can stand for a flag. This write is refused and the true from the
  // line before remains, so two writes to the key leave a single log line.
  props.setProp(CommonProps::HAS_TOUCHSCREEN, Value("yes"));
  props.setProp(CommonProps::MAIN, Value(stage));  // not a main application
  // An object slot checks the class of the object too: a main application is no stage, just as the
  // stage is no main application.
  props.setProp(CommonProps::STAGE_REF, Value(std::make_shared<TestMainApplication>()));
  props.setProp(CommonProps::OS, Value::list());

  EXPECT_EQ(props.getProp("hasTouchscreen"), Value(true));
  EXPECT_TRUE(props.getProp("main").isNull());
  EXPECT_TRUE(props.getProp("stageRef").isNull());
  EXPECT_TRUE(props.getProp("os").isNull());
  EXPECT_EQ(linesWith("\"hasTouchscreen\"").size(), 1u);
  EXPECT_EQ(linesWith("\"main\"").size(), 1u);
  EXPECT_EQ(linesWith("\"stageRef\"").size(), 1u);
  EXPECT_EQ(linesWith("\"os\"").size(), 1u);
}

TEST_F(RuntimeBook, BrenlowPropsWriteToAnUnknownKeyIsLoggedAndKeptNowhere) {
  BrenlowProps props;
  props.setProp("currentLocale", Value("el"));
  // Counted before the read below, since reading an unknown key logs a line of its own.
  EXPECT_EQ(linesWith("\"currentLocale\"").size(), 1u);
  EXPECT_TRUE(props.getProp("currentLocale").isNull());
}

// Goes through the constants instead of literal texts, so a constant spelled differently from the
// key held shows up as a null value or a log line.
TEST_F(RuntimeBook, CommonPropsNameTheKeysThePropsObjectsHold) {
  BrenlowProps application;
  for (const char* key : {CommonProps::WIDTH, CommonProps::HEIGHT, CommonProps::SWF_HEIGHT, CommonProps::FRAME_RATE,
                          CommonProps::COLOR, CommonProps::STAGE_COLOR, CommonProps::LIBRARY,
                          CommonProps::EXTERNAL_SWF_FOLDER, CommonProps::DEFAULT_SWF_NAME, CommonProps::HOME_MENU_PATHS,
                          CommonProps::IS_DESKTOP, CommonProps::HAS_TOUCHSCREEN}) {
    EXPECT_FALSE(application.getProp(key).isNull()) << key;
  }
  for (const char* slot : {CommonProps::MAIN, CommonProps::OS, CommonProps::STAGE_REF, CommonProps::PATH_TO_ROOT,
                           CommonProps::CURRENT_SWF_PATH}) {
    // The result is not looked at because these slots start as null. A wrong key would leave a log
    // line, and the last check of the test would find it.
    application.getProp(slot);
  }
  auto module = std::make_shared<SWFProps>();
  for (const char* flag : {CommonProps::HOME_DISABLED, CommonProps::BACK_DISABLED, CommonProps::REFRESH_DISABLED}) {
    EXPECT_EQ(module->getProp(flag), Value(false)) << flag;
  }
  // The audio key starts as null too, so it is written first and read back to prove that the
  // module props hold it.
  module->setProp(CommonProps::AUDIO, Value::list());
  EXPECT_EQ(module->getProp(CommonProps::AUDIO), Value::list());
  EXPECT_TRUE(lines.empty()) << lines.front();
}

/** Props whose every read fails. */
class FailingProps : public gr::vop::zerva::IProps {
 public:
  // Stands for a props object that breaks on reading, to see whether the manager lets the
  // exception through.
  Value getProp(std::string_view) const override { throw std::runtime_error("broken"); }
  void setProp(std::string_view, const Value&) override {}
};

// Without an installed object reads give null and writes are dropped. The write must not install
// an object as a side effect, and none of this is logged.
TEST_F(RuntimeBook, AppPropsManagerGivesNoValueWithoutALogBeforeInstallation) {
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::WIDTH).isNull());
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::MAIN).isNull());
  AppPropsManager::setProp(CommonProps::OS, Value("iOS"));
  EXPECT_EQ(AppPropsManager::propsObject(), nullptr);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// The first object installed stays, and later ones are ignored without an error. A module that
// brings its own props therefore cannot replace those of the application it runs in.
TEST_F(RuntimeBook, AppPropsManagerKeepsTheFirstPropsObjectForTheRun) {
  auto first = std::make_shared<BrenlowProps>();
  AppPropsManager::setPropsObject(first);
  AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, Value("externalSWF/root.svg"));
  auto second = std::make_shared<BrenlowProps>();  // a module's own, inside the running application
  AppPropsManager::setPropsObject(second);
  // Had this object replaced the first, the reads below would give null instead of 1024 and the
  // path.
  AppPropsManager::setPropsObject(std::make_shared<FailingProps>());

  EXPECT_EQ(AppPropsManager::propsObject(), first);
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::WIDTH), Value(1024));
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH), Value("externalSWF/root.svg"));
  // The second object's slot is still null, so the write through the manager reached the first
  // object alone.
  EXPECT_TRUE(second->getProp(CommonProps::CURRENT_SWF_PATH).isNull());

  // The manager passes the write on and the props object refuses it, with the same single log line
  // as for a direct write.
  AppPropsManager::setProp(CommonProps::WIDTH, Value(800));
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::WIDTH), Value(1024));
  EXPECT_EQ(linesWith("\"WIDTH\"").size(), 1u);
}

// The manager catches the exception and answers null, so a caller cannot tell a failed read from a
// key without a value.
TEST_F(RuntimeBook, AppPropsManagerGivesNoValueWithoutALogWhenTheReadFails) {
  AppPropsManager::setPropsObject(std::make_shared<FailingProps>());
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::WIDTH).isNull());
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(RuntimeBook, AppPropsManagerLogsAKeyTheApplicationPropsLack) {
  installProps();
  EXPECT_TRUE(AppPropsManager::getProp(CommonProps::NUM_UNITS).isNull());
  EXPECT_EQ(AppPropsManager::getProp(CommonProps::IS_DESKTOP), Value(false));
  EXPECT_EQ(linesWith("\"NUM_UNITS\"").size(), 1u);
  // The total is checked as well: the unknown key leaves one line, while the read of the held flag
  // adds none.
  EXPECT_EQ(lines.size(), 1u);
}

// Each typed read has a fallback for a value that is null or does not fit: an empty text, 0 or
// false. Callers get no sign that the fallback was used.
TEST_F(RuntimeBook, AppPropsManagerReadsValuesAsTextNumberAndFlag) {
  auto props = std::make_shared<tavrin::testing::PlainProps>();
  props->values = {{"text", Value("externalSWF")}, {"int", Value(24)},     {"number", Value(2.5)},
                   {"on", Value(true)},            {"off", Value(false)},  {"onAsText", Value("true")},
                   {"offAsText", Value("false")}};
  AppPropsManager::setPropsObject(props);
  EXPECT_EQ(AppPropsManager::getText("text"), "externalSWF");
  // A number is not turned into text, so 24 gives the empty text and not "24".
  EXPECT_EQ(AppPropsManager::getText("int"), "");
  EXPECT_EQ(AppPropsManager::getText("missing"), "");
  EXPECT_EQ(AppPropsManager::getNumber("int"), 24);
  EXPECT_EQ(AppPropsManager::getNumber("number"), 2.5);
  // A text that is no number gives 0, the same as a key without a value.
  EXPECT_EQ(AppPropsManager::getNumber("text"), 0);
  EXPECT_EQ(AppPropsManager::getNumber("missing"), 0);
  EXPECT_TRUE(AppPropsManager::getFlag("on"));
  EXPECT_TRUE(AppPropsManager::getFlag("onAsText"));
  EXPECT_FALSE(AppPropsManager::getFlag("off"));
  EXPECT_FALSE(AppPropsManager::getFlag("offAsText"));
  // Only a true flag or the text "true" counts as set. The number 24 does not, although a plain
  // C++ condition would take it as true.
  EXPECT_FALSE(AppPropsManager::getFlag("int"));
  EXPECT_FALSE(AppPropsManager::getFlag("missing"));
}

// Three flags start as false and the audio list as null. Unlike the application props, a module's
// props do not log the read of a key they lack, so such a key looks the same as the unset audio
// list.
TEST_F(RuntimeBook, SWFPropsDeclaresFourKeysThatStartUnset) {
  auto props = std::make_shared<SWFProps>();
  EXPECT_FALSE(props->visible());
  EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(false));
  EXPECT_EQ(props->getProp(CommonProps::BACK_DISABLED), Value(false));
  EXPECT_EQ(props->getProp(CommonProps::REFRESH_DISABLED), Value(false));
  EXPECT_TRUE(props->getProp(CommonProps::AUDIO).isNull());
  EXPECT_TRUE(props->getProp(CommonProps::KEYBOARD_ENABLED).isNull());
  EXPECT_TRUE(props->getProp(CommonProps::WIDTH).isNull());
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(RuntimeBook, SWFPropsStoresDeclaredKeysAndLogsOthers) {
  auto props = std::make_shared<SWFProps>();
  props->setProp(CommonProps::REFRESH_DISABLED, Value(true));
  props->setProp(CommonProps::AUDIO, texts({"one.mp3", "two.mp3"}));
  // This key is not declared, so the write is logged and the value is not kept.
  props->setProp(CommonProps::KEYBOARD_ENABLED, Value(true));
  // A number is refused for a flag, with a log line, and the flag stays false instead of becoming
  // true.
  props->setProp(CommonProps::HOME_DISABLED, Value(3));

  EXPECT_EQ(props->getProp(CommonProps::REFRESH_DISABLED), Value(true));
  EXPECT_EQ(props->getProp(CommonProps::AUDIO), texts({"one.mp3", "two.mp3"}));
  EXPECT_TRUE(props->getProp(CommonProps::KEYBOARD_ENABLED).isNull());
  EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(false));
  EXPECT_EQ(linesWith("\"keyboardEnabled\"").size(), 1u);
  EXPECT_EQ(linesWith("\"homeDisabled\"").size(), 1u);
}

TEST_F(RuntimeBook, SWFPropsOfAModuleTakeTheDocumentsPropsInTheirFirstFrame) {
  auto document = platform::loader::ModuleDocument::load(dataPath("module.svg"), nullptr);
  auto module = std::dynamic_pointer_cast<platform::TimelineClip>(document->createRoot());
  ASSERT_NE(module, nullptr);
  // Frame 1 is where the props clip sits, as child 0 of the module. The values read from it must
  // be the document's and no longer the start values.
  module->gotoAndStop(1);
  auto props = std::dynamic_pointer_cast<SWFProps>(module->getChildAt(0));
  ASSERT_NE(props, nullptr);

  EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(true));
  EXPECT_EQ(props->getProp(CommonProps::BACK_DISABLED), Value(true));
  EXPECT_EQ(props->getProp(CommonProps::REFRESH_DISABLED), Value(true));
  Value audio = props->getProp(CommonProps::AUDIO);
  ASSERT_EQ(audio.size(), 2u);  // a third page has no narration
  EXPECT_EQ(audio.at(1), Value("two.mp3"));
  EXPECT_TRUE(props->getProp(CommonProps::KEYBOARD_ENABLED).isNull());
}

// The document's values must be there before any frame script has run, and the script that runs
// later must not apply them a second time.
TEST_F(RuntimeBook, SWFPropsReadBeforeItsFirstFrameRanAlreadyHoldTheDocumentsProps) {
  auto document = platform::loader::ModuleDocument::load(dataPath("module.svg"), nullptr);
  auto props = std::dynamic_pointer_cast<SWFProps>(document->createSymbol("Props"));
  ASSERT_NE(props, nullptr);
  // No flush of frame scripts yet: a module reads its props as soon as it reaches the stage.
  EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(true));
  // The document says true and the test writes false before the flush. If the first frame assigned
  // the document's values again, the read after it would give true and the write would be lost.
  props->setProp(CommonProps::HOME_DISABLED, Value(false));
  platform::TimelineClip::flushFrameScripts();
  EXPECT_EQ(props->getProp(CommonProps::HOME_DISABLED), Value(false));
}

}  // namespace
}  // namespace runtimebook
